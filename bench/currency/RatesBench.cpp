// The rates file's reader on the bank's seven-day file beside its floor, the conversion of an
// answer of its observations service (26 series, 7 days) into that layout beside its floor, and
// the store's part of opening the currency screen: the refresh, the parse of the installed file
// and the four cross rates.
#include "currency/logic/ObservationsText.h"
#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesText.h"
#include "currency/logic/RatesUpdate.h"
#include "platform/core/Calendar.h"
#include "platform/core/Folders.h"
#include "platform/core/SystemServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using mx::platform::DateTime;

const DateTime kNow{2014, 4, 2, 15, 10, 30, 0, 0};

std::string ReadSource(const std::filesystem::path& relative) {
  std::ifstream in(std::filesystem::path(MX_SOURCE_DIR) / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& SevenDayFile() {
  static const std::string file = ReadSource("data/exchange_eng.csv");
  return file;
}

const std::string& ServiceAnswer() {
  static const std::string answer = ReadSource("tests/currency/fixtures/boc-valet-fx-daily-2025-12.json");
  return answer;
}

void ParseSevenDayFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mx::currency::ParseRatesText(SevenDayFile(), kNow));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SevenDayFile().size()));
}
BENCHMARK(ParseSevenDayFile);

std::string_view TrimmedSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The reader's floor: the file's lines cut at their ends and its fields at their commas, the seven
// dates read by position, each code widened into its key of both tables and every entry read
// with std::from_chars: the least the reader does to return what it returns (the same tables).
mx::currency::RatesText FloorRatesText(std::string_view file) {
  mx::currency::RatesText result;
  std::array<DateTime, mx::currency::kRateColumns> dates{};
  int number = 0;
  for (std::size_t start = 0; start < file.size();) {
    const std::size_t end = std::min(file.find('\n', start), file.size());
    std::string_view line = file.substr(start, end - start);
    start = end + 1;
    ++number;
    if (number < 7 || (number > 8 && number < 12)) continue;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::array<std::string_view, 9> fields{};
    std::size_t count = 0;
    for (std::size_t at = 0; count < fields.size();) {
      const std::size_t comma = std::min(line.find(',', at), line.size());
      fields[count++] = TrimmedSpaces(line.substr(at, comma - at));
      if (comma == line.size()) break;
      at = comma + 1;
    }
    if (number == 7) {
      for (std::size_t column = 0; column + 2 < count; ++column) {
        const std::string_view date = fields[column + 2];
        int parts[3] = {};
        std::from_chars(date.data(), date.data() + 4, parts[0]);
        std::from_chars(date.data() + 5, date.data() + 7, parts[1]);
        std::from_chars(date.data() + 8, date.data() + 10, parts[2]);
        dates[column] = mx::platform::MidnightOf(parts[0], parts[1], parts[2]);
      }
      continue;
    }
    std::u16string code(fields[1].begin(), fields[1].end());
    std::array<double, mx::currency::kRateColumns>& week = result.weeks[code];
    for (std::size_t column = 0; column < week.size(); ++column) {
      const std::string_view entry = fields[column + 2];
      std::from_chars(entry.data(), entry.data() + entry.size(), week[column]);
    }
    result.rates.insert_or_assign(std::move(code), week.back());
  }
  result.rates.insert_or_assign(u"CAD", 1.0);
  result.weeks[u"CAD"].fill(1.0);
  result.date = dates.back();
  return result;
}

void FloorSevenDayFile(benchmark::State& state) {
  const mx::currency::RatesText read = mx::currency::ParseRatesText(SevenDayFile(), kNow);
  const mx::currency::RatesText floor = FloorRatesText(SevenDayFile());
  if (floor.rates != read.rates || floor.weeks != read.weeks) {
    state.SkipWithError("the floor read other rates");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(FloorRatesText(SevenDayFile()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SevenDayFile().size()));
}
BENCHMARK(FloorSevenDayFile);

// What a fallback download does with the answer before the user's copy is replaced: the JSON read
// and written as a seven-day file, then that file read as any download is before it is accepted.
void ConvertServiceAnswer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mx::currency::SevenDayTextOfObservations(ServiceAnswer()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ServiceAnswer().size()));
}
BENCHMARK(ConvertServiceAnswer);

// The conversion's floor: the answer's strings found by their quotes in one pass, a name that a
// colon follows taken as a member's, the series found by their codes, each one's description and
// values by date kept as views, then the same seven-day text written: the least the conversion
// does, without its checks that the answer is well-formed JSON and its values numbers.
std::string FloorSevenDayText(std::string_view answer) {
  struct Series {
    std::string_view code;
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> rates;  // date, value
  };
  std::vector<Series> series;
  series.reserve(32);
  Series* current = nullptr;
  std::string_view member;  // the member whose value comes next
  std::string_view date;
  for (std::size_t at = answer.find('"'); at != std::string_view::npos;) {
    const std::size_t close = answer.find('"', at + 1);
    if (close == std::string_view::npos) break;
    const std::string_view text = answer.substr(at + 1, close - at - 1);
    std::size_t next = close + 1;
    while (next < answer.size() && answer[next] == ' ') ++next;
    if (next < answer.size() && answer[next] == ':') {
      member = text;
      if (text.size() == 8 && text.substr(0, 2) == "FX" && text.substr(5) == "CAD") {
        const std::string_view code = text.substr(2, 3);
        current = nullptr;
        for (Series& s : series) {
          if (s.code == code) current = &s;
        }
        if (!current) current = &series.emplace_back(Series{code, {}, {}});
      }
    } else if (member == "d") {
      date = text;
    } else if (member == "v" && current) {
      current->rates.emplace_back(date, text);
    } else if (member == "description" && current) {
      current->name = text.substr(0, text.find(" to Canadian dollar"));
    }
    at = answer.find('"', close + 1);
  }
  std::sort(series.begin(), series.end(), [](const Series& a, const Series& b) { return a.code < b.code; });
  const auto usDollar = std::find_if(series.begin(), series.end(), [](const Series& s) { return s.code == "USD"; });
  if (usDollar == series.end()) return {};
  const std::size_t first = usDollar->rates.size() > 7 ? usDollar->rates.size() - 7 : 0;
  std::string text;
  text.reserve(64 * (series.size() + 12));
  text += "# Daily exchange rates of the Bank of Canada in Canadian dollars per unit of each currency,\n"
          "# from its observations service, in the layout of its former seven-day rate summary.\n"
          "# The rates are nominal quotations - neither buying nor selling rates - and are intended for\n"
          "# reference purposes. Rates available from financial institutions will differ.\n"
          "# NA: no rate that day.\n"
          "#\n"
          "Date (<y>-<m>-<d>), ISO4217";
  for (std::size_t i = first; i < usDollar->rates.size(); ++i) (text += ", ") += usDollar->rates[i].first;
  text += '\n';
  const auto line = [&](const Series& s) {
    ((((text += s.name.empty() ? s.code : s.name) += ", ") += s.code));
    for (std::size_t i = first; i < usDollar->rates.size(); ++i) {
      // Days come in order and every series has each: the same place holds the same day.
      (text += ',') += i < s.rates.size() ? s.rates[i].second : std::string_view("NA");
    }
    text += '\n';
  };
  line(*usDollar);
  text += "#\n#\n#\n";
  for (const Series& s : series) {
    if (&s != &*usDollar) line(s);
  }
  return text;
}

void FloorConvertServiceAnswer(benchmark::State& state) {
  if (FloorSevenDayText(ServiceAnswer()) != mx::currency::SevenDayTextOfObservations(ServiceAnswer())) {
    state.SkipWithError("the floor wrote another text");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(FloorSevenDayText(ServiceAnswer()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ServiceAnswer().size()));
}
BENCHMARK(FloorConvertServiceAnswer);

void ConvertAndAcceptServiceAnswer(benchmark::State& state) {
  for (auto _ : state) {
    const std::optional<std::string> text = mx::currency::SevenDayTextOfObservations(ServiceAnswer());
    benchmark::DoNotOptimize(mx::currency::AcceptedRates(*text, kNow));
  }
}
BENCHMARK(ConvertAndAcceptServiceAnswer);

// An answer of the service for that many business days of the 26 series, days in order: how the
// conversion grows with the days an answer holds (7, 70, 700).
std::string AnswerOfDays(int days) {
  static constexpr const char* kCodes[] = {"USD", "EUR", "JPY", "GBP", "CHF", "AUD", "NZD", "HKD", "CNY",
                                           "INR", "IDR", "KRW", "MXN", "NOK", "PEN", "RUB", "SAR", "SEK",
                                           "SGD", "ZAR", "TRY", "TWD", "VND", "BRL", "MYR", "THB"};
  std::string answer = "{\"observations\":[";
  for (int day = 0; day < days; ++day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::year{2000} / 1 / 3} + std::chrono::days{day}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    answer += day ? ",{\"d\":\"" : "{\"d\":\"";
    answer += text;
    answer += "\"";
    for (const char* code : kCodes) {
      answer += ",\"FX";
      answer += code;
      answer += "CAD\":{\"v\":\"1.";
      answer += std::to_string(1000 + day % 9000);
      answer += "\"}";
    }
    answer += "}";
  }
  answer += "]}";
  return answer;
}

void ConvertServiceAnswerOfDays(benchmark::State& state) {
  const std::string answer = AnswerOfDays(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::optional<std::string> text = mx::currency::SevenDayTextOfObservations(answer);
    if (!text) {
      state.SkipWithError("the answer was not converted");
      break;
    }
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
}
BENCHMARK(ConvertServiceAnswerOfDays)->Arg(7)->Arg(70)->Arg(700);

class BenchFolders : public mx::platform::Folders {
 public:
  explicit BenchFolders(std::filesystem::path root) : root_(std::move(root)) {}
  std::filesystem::path ApplicationData(bool create) override {
    if (create) std::filesystem::create_directories(root_ / "data");
    return root_ / "data";
  }
  std::filesystem::path ProgramFolder() override { return std::filesystem::path(MX_SOURCE_DIR) / "data"; }

 private:
  std::filesystem::path root_;
};

class StillClock : public mx::platform::Clock {
 public:
  DateTime LocalNow() override { return kNow; }
};

// The store's part of the currency screen's opening, on a user's copy that is up to date.
void OpenStore(benchmark::State& state) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("mx-currency-bench-" + std::to_string(getpid()));
  BenchFolders folders(root);
  StillClock clock;
  mx::platform::ScopedCoreServices services({.folders = &folders, .clock = &clock});
  mx::currency::RatesStore().Refresh();
  for (auto _ : state) {
    mx::currency::RatesStore store;
    store.Refresh();
    if (store.Load() != mx::currency::RatesLoad::Loaded) state.SkipWithError("the rates file did not load");
    for (const char16_t* target : {u"CAD", u"HKD", u"EUR", u"CNY"}) benchmark::DoNotOptimize(store.CrossRate(u"USD", target));
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(OpenStore);

}  // namespace

BENCHMARK_MAIN();
