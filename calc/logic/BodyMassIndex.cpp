#include "calc/logic/BodyMassIndex.h"

#include <cmath>

#include "calc/logic/ResultText.h"
#include "platform/core/CNumber.h"

namespace mx::calc {

namespace {

using enum BmiClass;

// A class starts at its lower bound (included); below the last bound the class is severe thinness.
struct ClassBound {
  double lower;
  BmiClass bmiClass;
};

constexpr ClassBound kWhoScale[] = {
    {40, ObeseClassThree}, {35, ObeseClassTwo}, {30, ObeseClassOne}, {25, Overweight},
    {18.5, Normal},        {17, MildThinness},  {16, ModerateThinness},
};

constexpr ClassBound kAsianScale[] = {
    {30, ObeseClassTwo}, {25, ObeseClassOne}, {23, Overweight}, {18.5, Normal}, {17, MildThinness}, {16, ModerateThinness},
};

template <std::size_t N>
BmiClass ClassOn(const ClassBound (&scale)[N], double index) {
  for (const ClassBound& bound : scale) {
    if (index >= bound.lower) return bound.bmiClass;
  }
  return SevereThinness;
}

bool IsPositive(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

Outcome<BmiResult, BmiField> CalculateBmi(const BmiInput& input) {
  if (!IsPositive(input.weight)) return Refuse(BmiField::Weight);
  if (!IsPositive(input.height)) return Refuse(BmiField::Height);
  const double weight = input.units == BodyUnits::Imperial ? 703 * input.weight : input.weight;
  const double index = weight / std::pow(input.height, 2);
  if (!std::isfinite(index)) return Refuse(std::isfinite(weight) ? BmiField::Height : BmiField::Weight);

  const std::string shown = platform::FormatFixed(index, 1);
  // Every bound has one decimal, so the shown text read back orders exactly against it.
  const double shownIndex = platform::ReadLeadingNumber(shown).value;
  return BmiResult{Widened(shown), ClassOn(kWhoScale, shownIndex), ClassOn(kAsianScale, shownIndex)};
}

}  // namespace mx::calc
