// The rates file's reader on the bank's seven-day file beside the conversion of an answer of its
// observations service (26 series, 7 days) into that layout, and the store's part of opening the
// currency screen: the refresh, the parse of the installed file and the four cross rates.
#include "currency/logic/ObservationsText.h"
#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesText.h"
#include "currency/logic/RatesUpdate.h"
#include "platform/core/Calendar.h"
#include "platform/core/Folders.h"
#include "platform/core/SystemServices.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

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

// What a fallback download does with the answer before the user's copy is replaced: the JSON read
// and written as a seven-day file, then that file read as any download is before it is accepted.
void ConvertServiceAnswer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mx::currency::SevenDayTextOfObservations(ServiceAnswer()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ServiceAnswer().size()));
}
BENCHMARK(ConvertServiceAnswer);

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
