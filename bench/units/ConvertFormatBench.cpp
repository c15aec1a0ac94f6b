// Convert + FormatResult, the work of one conversion on the unit screen, beside the floor: a bare
// multiply and divide, snprintf("%.14f") and the trimming of zeros.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/LocaleInfo.h"
#include "platform/core/Services.h"
#include "shared/numbers/NumberText.h"
#include "shared/settings/SettingsStore.h"
#include "units/UnitCategory.h"

namespace {

constexpr double kValues[] = {12.5, 1234.5678, 0.001, 98765.4321, 3.14159, 100, 2.5e-3, 4.2e7};
constexpr int kLength = 2, kMile = 4, kFoot = 6;

class EnglishLocale final : public mx::platform::LocaleInfo {
 public:
  mx::platform::LocaleNumberValues UserNumberValues() override { return {}; }
  std::u16string LongDate(const mx::platform::DateTime& date) override { return mx::platform::EnglishLongDate(date); }
};

void Floor(benchmark::State& state) {
  double fromFactor = 1609.344, toFactor = 0.3048;
  benchmark::DoNotOptimize(fromFactor);
  benchmark::DoNotOptimize(toFactor);
  char text[400];
  std::size_t i = 0;
  for (auto _ : state) {
    double value = kValues[i++ % std::size(kValues)];
    benchmark::DoNotOptimize(value);
    const double result = value * fromFactor / toFactor;
    int length = std::snprintf(text, sizeof text, "%.14f", result);
    while (length > 0 && text[length - 1] == '0') --length;
    benchmark::DoNotOptimize(length);
    benchmark::DoNotOptimize(text);
  }
}

void ConvertAndFormat(benchmark::State& state) {
  EnglishLocale english;
  mx::platform::Core().locale = &english;
  mx::Settings().DeciSize = 0;
  mx::Settings().GroupDigits = state.range(0) != 0;
  const std::unique_ptr<mx::units::UnitCategory> length = mx::units::CreateUnitCategory(kLength);
  std::size_t i = 0;
  for (auto _ : state) {
    double value = kValues[i++ % std::size(kValues)];
    benchmark::DoNotOptimize(value);
    std::u16string text = mx::FormatResult(length->Convert(value, kMile, kFoot));
    benchmark::DoNotOptimize(text);
  }
  mx::platform::Core().locale = nullptr;
}

BENCHMARK(Floor);
BENCHMARK(ConvertAndFormat)->ArgName("grouping")->Arg(0)->Arg(1);

}  // namespace
