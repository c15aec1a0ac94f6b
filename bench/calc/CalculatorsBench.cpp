// Each calculator's computation as its Calculate command runs it, from the values read from the
// fields to the result texts, and the working-day move for a short and for the longest count:
// the two must take the same time, the move being independent of the count.
#include <benchmark/benchmark.h>

#include "calc/logic/Antenna.h"
#include "calc/logic/AreaVolume.h"
#include "calc/logic/BodyMassIndex.h"
#include "calc/logic/Circle.h"
#include "calc/logic/Dates.h"
#include "calc/logic/Electrical.h"
#include "calc/logic/NumberBase.h"
#include "calc/logic/PackagePrice.h"
#include "calc/logic/Sexagesimal.h"
#include "calc/logic/Tip.h"
#include "calc/logic/TransferTime.h"
#include "calc/logic/WeatherIndex.h"

namespace {

using namespace mx::calc;
using mx::platform::MidnightOf;

constexpr int kFourPlaces = 2;

void WorkingDayMove(benchmark::State& state) {
  DateMove move{MidnightOf(1601, 1, 6), false, true, 0, 0, static_cast<std::int32_t>(state.range(0))};
  for (auto _ : state) {
    benchmark::DoNotOptimize(move);
    auto moved = MoveDate(move);
    benchmark::DoNotOptimize(moved);
  }
}
BENCHMARK(WorkingDayMove)->ArgName("days")->Arg(10)->Arg(2000000);

void DateMoveByYearsMonthsDays(benchmark::State& state) {
  DateMove move{MidnightOf(2012, 2, 29), true, false, 11, 13, 4000};
  for (auto _ : state) {
    benchmark::DoNotOptimize(move);
    auto moved = MoveDate(move);
    benchmark::DoNotOptimize(moved);
  }
}
BENCHMARK(DateMoveByYearsMonthsDays);

void DaysBetweenDates(benchmark::State& state) {
  auto from = MidnightOf(1900, 1, 1), to = MidnightOf(2100, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from);
    auto text = DaysBetweenText(from, to);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DaysBetweenDates);

void Circle(benchmark::State& state) {
  CircleInput input{2, 30, 3, AngleUnit::Degree};
  const auto formula = static_cast<CircleFormula>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto value = CalculateCircle(formula, input);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(Circle)->ArgName("formula")->DenseRange(0, kCircleFormulaCount - 1);

void AreaVolume(benchmark::State& state) {
  AreaVolumeInput input{2, 3, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    double value = CalculateAreaVolume(AreaVolumeFormula::PrismSurfaceArea, input);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(AreaVolume);

void Electrical(benchmark::State& state) {
  ElectricalInput input{100, 12, 4, 0.5};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto result = CalculateElectrical(ElectricalFormula::AmperesFromWattsOhms, input);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(Electrical);

void Windchill(benchmark::State& state) {
  WindchillInput input{0, TemperatureUnit::Fahrenheit, 20, WindUnit::MilesPerHour};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto text = CalculateWindchill(input);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(Windchill);

void Humidex(benchmark::State& state) {
  HumidexInput input{86, TemperatureUnit::Fahrenheit, 70};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto text = CalculateHumidex(input);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(Humidex);

void BodyMassIndex(benchmark::State& state) {
  BmiInput input{72, 1.75, BodyUnits::Metric};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto result = CalculateBmi(input);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BodyMassIndex);

void Tip(benchmark::State& state) {
  TipInput input{100, 90, 15, 2, true};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto amounts = CalculateTip(input);
    auto message = TipMessage(u"Total to pay: %.02f\r\nTip amount: %.02f\r\nAmount per person: %.02f", *amounts);
    benchmark::DoNotOptimize(message);
  }
}
BENCHMARK(Tip);

void TransferTimes(benchmark::State& state) {
  double size = 700;
  for (auto _ : state) {
    benchmark::DoNotOptimize(size);
    auto rows = CalculateTransferTimes(size, FileSizeUnit::Megabytes, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(TransferTimes)->ArgName("deciSize")->Arg(0)->Arg(kFourPlaces);

void Antenna(benchmark::State& state) {
  double frequency = 14.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frequency);
    auto length = CalculateAntenna(frequency, kInitialWavelengthFraction);
    auto label = AntennaLabel(*length, u"10.04552112676056");
    benchmark::DoNotOptimize(label);
  }
}
BENCHMARK(Antenna);

void NumberBaseConvert(benchmark::State& state) {
  const mx::platform::LocaleNumberValues locale;
  const bool grouped = state.range(0) != 0;
  for (auto _ : state) {
    auto texts = ConvertNumberBase(NumberBase::Decimal, u"-1", grouped, locale);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(NumberBaseConvert)->ArgName("grouping")->Arg(0)->Arg(1);

void DecimalToSexagesimalConvert(benchmark::State& state) {
  double x = 30.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    auto texts = DecimalToSexagesimal(x, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(DecimalToSexagesimalConvert)->ArgName("deciSize")->Arg(0)->Arg(kFourPlaces);

void SexagesimalToDecimalConvert(benchmark::State& state) {
  SexagesimalInput input{45, 45, 45};
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto text = SexagesimalToDecimal(input);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(SexagesimalToDecimalConvert);

void PackageComparison(benchmark::State& state) {
  const mx::platform::LocaleNumberValues locale;
  PackageInput input{{2.99, 3}, {12345, 1}};
  const bool grouped = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto prices = CalculatePackagePrices(input, grouped, locale);
    benchmark::DoNotOptimize(prices);
  }
}
BENCHMARK(PackageComparison)->ArgName("grouping")->Arg(0)->Arg(1);

}  // namespace
