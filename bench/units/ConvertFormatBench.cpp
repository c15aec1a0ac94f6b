// Convert + FormatResult, the work of one conversion on the unit screen, beside floors that do
// the same arithmetic and write the result into the same string type with std::to_chars, the
// quickest correct number text there is: its shortest form, "%.14f" (fixed, 14 digits) with the
// zeros trimmed, the program's unlimited form, and that form with "," between groups of three
// integer digits, the grouped one. Their times swing with where the code lies; compare them by
// instructions as well (valgrind --tool=callgrind).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "platform/core/LocaleInfo.h"
#include "platform/core/Services.h"
#include "shared/numbers/NumberText.h"
#include "units/UnitCategory.h"

namespace {

constexpr double kValues[] = {12.5, 1234.5678, 0.001, 98765.4321, 3.14159, 100, 2.5e-3, 4.2e7};
constexpr int kLength = 2, kMile = 4, kFoot = 6;

class EnglishLocale final : public mx::platform::LocaleInfo {
 public:
  mx::platform::LocaleNumberValues UserNumberValues() override { return {}; }
  std::u16string LongDate(const mx::platform::DateTime& date) override { return mx::platform::EnglishLongDate(date); }
};

// Miles to feet with the factors out of the optimiser's sight, then the text as `format` writes
// it, widened into a std::u16string as FormatResult returns it.
template <class Format>
void Floor(benchmark::State& state, Format format) {
  double fromFactor = 1609.344, toFactor = 0.3048;
  benchmark::DoNotOptimize(fromFactor);
  benchmark::DoNotOptimize(toFactor);
  char text[400];
  std::size_t i = 0;
  for (auto _ : state) {
    double value = kValues[i++ % std::size(kValues)];
    benchmark::DoNotOptimize(value);
    const double result = value * fromFactor / toFactor;
    const char* end = format(text, text + sizeof text, result);
    std::u16string widened(static_cast<const char*>(text), end);
    benchmark::DoNotOptimize(widened);
  }
}

void FloorShortest(benchmark::State& state) {
  Floor(state, [](char* first, char* last, double value) { return std::to_chars(first, last, value).ptr; });
}

void FloorFixed14Trimmed(benchmark::State& state) {
  Floor(state, [](char* first, char* last, double value) {
    char* end = std::to_chars(first, last, value, std::chars_format::fixed, 14).ptr;
    while (end > first && end[-1] == '0') --end;
    return static_cast<const char*>(end);
  });
}

// Out of line, so that callgrind counts its instructions a call beside FormatResult's.
[[gnu::noinline]] std::u16string GroupedFixed14(double value) {
  char text[400];
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 14).ptr;
  while (end > text && end[-1] == '0') --end;
  const char* const digits = text + (text[0] == '-' ? 1 : 0);
  const char* const point = std::find(digits, static_cast<const char*>(end), '.');
  const auto integers = static_cast<std::size_t>(point - digits);
  const std::size_t separators = integers > 0 ? (integers - 1) / 3 : 0;
  std::u16string grouped(static_cast<std::size_t>(end - text) + separators, u'\0');
  char16_t* out = std::copy(static_cast<const char*>(text), digits, grouped.data());
  for (std::size_t d = 0; d < integers; ++d) {
    if (d > 0 && (integers - d) % 3 == 0) *out++ = u',';
    *out++ = static_cast<char16_t>(digits[d]);
  }
  std::copy(point, static_cast<const char*>(end), out);
  return grouped;
}

void FloorFixed14Grouped(benchmark::State& state) {
  double fromFactor = 1609.344, toFactor = 0.3048;
  benchmark::DoNotOptimize(fromFactor);
  benchmark::DoNotOptimize(toFactor);
  std::size_t i = 0;
  for (auto _ : state) {
    double value = kValues[i++ % std::size(kValues)];
    benchmark::DoNotOptimize(value);
    std::u16string grouped = GroupedFixed14(value * fromFactor / toFactor);
    benchmark::DoNotOptimize(grouped);
  }
}

void ConvertAndFormat(benchmark::State& state) {
  EnglishLocale english;
  mx::platform::Core().locale = &english;
  const mx::DisplayOptions options{.deciSize = 0, .groupDigits = state.range(0) != 0};
  const std::unique_ptr<mx::units::UnitCategory> length = mx::units::CreateUnitCategory(kLength);
  std::size_t i = 0;
  for (auto _ : state) {
    double value = kValues[i++ % std::size(kValues)];
    benchmark::DoNotOptimize(value);
    std::u16string text = mx::FormatResult(length->Convert(value, kMile, kFoot), options);
    benchmark::DoNotOptimize(text);
  }
  mx::platform::Core().locale = nullptr;
}

BENCHMARK(FloorShortest);
BENCHMARK(FloorFixed14Trimmed);
BENCHMARK(FloorFixed14Grouped);
BENCHMARK(ConvertAndFormat)->ArgName("grouping")->Arg(0)->Arg(1);

}  // namespace
