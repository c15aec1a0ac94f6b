// Writes an answer of the bank's observations service (its JSON or CSV form) as a rates file in
// the seven-day layout, with the conversion a download applies to such an answer, so that the
// rates file delivered with the program is the one a download of the same answer would give.
//
//   mx_seven_day_rates <answer> <rates file>

#include "currency/logic/ObservationsText.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mx_seven_day_rates <answer> <rates file>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mx_seven_day_rates: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string answer{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<std::string> rates = mx::currency::SevenDayTextOfObservations(answer);
  if (!rates) {
    std::fprintf(stderr, "mx_seven_day_rates: %s is no answer with a US dollar rate\n", argv[1]);
    return 1;
  }
  // Written beside the target and renamed over it, so a failed write leaves the old file.
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << *rates;
    if (!out.flush()) {
      std::fprintf(stderr, "mx_seven_day_rates: cannot write %s\n", temporary.c_str());
      std::remove(temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "mx_seven_day_rates: cannot replace %s\n", argv[2]);
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
