#include "calc/logic/Sixties.h"

#include <cmath>

#include "calc/logic/ResultText.h"
#include "platform/core/CNumber.h"

namespace mx::calc {

SixtiesText CarriedSixties(std::int64_t whole, std::int64_t minutes, double seconds, int deciSize) {
  constexpr std::int64_t kSixty = 60;
  std::string text = DeciSizeText(seconds, deciSize);
  if (std::fabs(platform::ReadLeadingNumber(text).value) < kSixty) return {whole, minutes, std::move(text)};

  const bool negative = std::signbit(seconds);
  const std::int64_t step = negative ? -1 : 1;
  minutes += step;
  if (minutes == step * kSixty) {
    minutes = 0;
    whole += step;
  }
  return {whole, minutes, DeciSizeText(negative ? -0.0 : 0.0, deciSize)};
}

}  // namespace mx::calc
