#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/logic/AreaVolume.h"
#include "calc/logic/Circle.h"
#include "calc/logic/Electrical.h"
#include "shared/numbers/NumberText.h"

namespace mx::calc {
namespace {

using enum CircleFormula;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const platform::LocaleNumberValues kEnglish;

CircleInput Angle(double x, AngleUnit unit = AngleUnit::Degree) { return {0, x, 0, unit}; }

TEST(CircleTest, EvaluatesEachFormulaInTheOrderWritten) {
  struct Row {
    const char* name;
    CircleFormula formula;
    CircleInput input;
    double value;
  };
  const Row rows[] = {
      {"circumference", Circumference, {1, 0, 0}, 6.283185307179586},
      {"area", Area, {2, 0, 0}, 12.566370614359172},
      {"arc length in degrees", ArcLength, {2, 90, 0}, 3.141592653589793},
      {"arc length in radians", ArcLength, {2, 1.5, 0, AngleUnit::Radian}, 3},
      {"degrees to radians", DegreeRadian, Angle(180), 3.141592653589793},
      {"radians to degrees", DegreeRadian, Angle(3.141592653589793, AngleUnit::Radian), 180},
      {"sin of 30 degrees", Sin, Angle(30), 0.49999999999999994},
      {"cos of 0", Cos, Angle(0), 1},
      {"tan just below the pole", Tan, Angle(89.999), 57295.779507212894},
      {"sec of 0", Sec, Angle(0), 1},
      {"a degree angle just inside the bound", Sin, Angle(15068), std::sin(262.98621169050557)},
      {"a radian angle just inside the bound", Sin, Angle(262.9, AngleUnit::Radian), std::sin(262.9)},
      {"cylinder volume", CylinderVolume, {2, 0, 3}, 37.69911184307752},
      {"cylinder surface", CylinderSurfaceArea, {2, 0, 3}, 62.83185307179586},
      {"cone volume", ConeVolume, {2, 0, 3}, 12.566370614359172},
      {"sphere volume", SphereVolume, {2, 0, 0}, 33.510321638291124},
      {"sphere surface", SphereSurfaceArea, {2, 0, 0}, 50.26548245743669},
      {"a negative radius as it is", Circumference, {-1, 0, 0}, -6.283185307179586},
      {"an infinite radius", Area, {kInfinity, 0, 0}, kInfinity},
  };
  for (const Row& row : rows) {
    const auto value = CalculateCircle(row.formula, row.input);
    ASSERT_TRUE(value) << row.name;
    EXPECT_EQ(*value, row.value) << row.name;
  }
}

TEST(CircleTest, TheScreensExamplesShowAsWritten) {
  EXPECT_EQ(FormatResult(*CalculateCircle(Circumference, {1, 0, 0}), 2, false, kEnglish), u"6.2832");
  EXPECT_EQ(FormatResult(*CalculateCircle(Sin, Angle(30)), 0, false, kEnglish), u"0.5");
}

TEST(CircleTest, RefusesTheAngleAtPolesAndBeyondTheBound) {
  struct Row {
    CircleFormula formula;
    double x;
    AngleUnit unit;
  };
  constexpr AngleUnit kDegree = AngleUnit::Degree, kRadian = AngleUnit::Radian;
  const Row rows[] = {
      {Tan, 90, kDegree},   {Tan, 270, kDegree},  {Tan, -90, kDegree},   {Tan, 450, kDegree},   {Tan, -270, kDegree},
      {Tan, 8190, kDegree}, {Sec, 90, kDegree},   {Sec, -90, kDegree},   {Sec, 450, kDegree},   {Sec, -270, kDegree},
      {Cosec, 0, kDegree},  {Cosec, -0.0, kDegree}, {Cosec, 180, kDegree}, {Cosec, 360, kDegree}, {Cosec, -180, kDegree},
      {Cot, 0, kDegree},    {Cot, 180, kDegree},  {Cot, 360, kDegree},   {Cot, -180, kDegree},  {Cosec, 0, kRadian},
      {Cot, 0, kRadian},    {Cot, -0.0, kRadian},
      // The radian values of ±90° and ±270° are tan's and sec's poles whatever their sign.
      {Tan, 1.5707963267948966, kRadian}, {Tan, -1.5707963267948966, kRadian}, {Tan, 4.71238898038469, kRadian},
      {Tan, -4.71238898038469, kRadian},  {Sec, -1.5707963267948966, kRadian}, {Sec, 4.71238898038469, kRadian},
      {Sin, 263, kRadian},  {Cos, -263, kRadian}, {Sin, 15069, kDegree}, {Sin, -15069, kDegree},
      {Sin, kInfinity, kRadian}, {Cos, -kInfinity, kDegree},
  };
  for (const Row& row : rows) {
    const auto value = CalculateCircle(row.formula, {1, row.x, 1, row.unit});
    ASSERT_TRUE(value.Refused()) << static_cast<int>(row.formula) << " of " << row.x;
    EXPECT_EQ(value.refusal(), Refuse(CircleField::Angle));
  }
  // Near a pole but not on it, and the poles of the other functions.
  EXPECT_TRUE(CalculateCircle(Tan, Angle(90.00000000000001)));
  EXPECT_TRUE(CalculateCircle(Sec, Angle(180)));
  EXPECT_TRUE(CalculateCircle(Cosec, Angle(90)));
  EXPECT_TRUE(CalculateCircle(Tan, Angle(180)));
}

// cot = cos ÷ sin is 0 at 90° + k·180°, where tan has its poles; it has its own poles only at
// k·180° (above).
TEST(CircleTest, CotIsZeroAtTheRightAnglesOfEitherSign) {
  struct Row {
    double x;
    AngleUnit unit;
  };
  const Row rows[] = {
      {90, AngleUnit::Degree},  {270, AngleUnit::Degree}, {-90, AngleUnit::Degree},
      {450, AngleUnit::Degree}, {-630, AngleUnit::Degree}, {1.5707963267948966, AngleUnit::Radian},
      {-1.5707963267948966, AngleUnit::Radian}, {4.71238898038469, AngleUnit::Radian},
      {-4.71238898038469, AngleUnit::Radian},
  };
  for (const Row& row : rows) {
    const auto value = CalculateCircle(Cot, Angle(row.x, row.unit));
    ASSERT_TRUE(value) << row.x;
    EXPECT_EQ(*value, 0) << row.x;
    EXPECT_FALSE(std::signbit(*value)) << row.x;
  }
  // Beside the right angle it is 1 ÷ tan as before.
  EXPECT_EQ(*CalculateCircle(Cot, Angle(89.999)), 1 / std::tan((89.999 * 3.141592653589793) / 180));
}

TEST(CircleTest, FieldsFollowTheFormula) {
  using enum FieldState;
  EXPECT_EQ(CircleFieldsFor(Area).angle, ReadOnlyEmptied);
  EXPECT_FALSE(CircleFieldsFor(Area).unitEnabled);
  EXPECT_EQ(CircleFieldsFor(ArcLength).angle, EditableEmptied);
  EXPECT_EQ(CircleFieldsFor(Cot).radius, ReadOnlyEmptied);
  EXPECT_EQ(CircleFieldsFor(Cot).angle, Editable);
  EXPECT_TRUE(CircleFieldsFor(Cot).unitEnabled);
  EXPECT_EQ(CircleFieldsFor(SphereSurfaceArea).height, Editable);
}

TEST(AreaVolumeTest, EvaluatesEachFormulaWithoutRangeChecks) {
  using enum AreaVolumeFormula;
  struct Row {
    AreaVolumeFormula formula;
    AreaVolumeInput input;
    double value;
  };
  const Row rows[] = {
      {RectangleArea, {0, 3, 4}, 12},     {RectanglePerimeter, {0, 3, 4}, 14}, {PrismVolume, {2, 3, 4}, 24},
      {PrismSurfaceArea, {2, 3, 4}, 52},  {TriangleArea, {3, 0, 4}, 6},        {PyramidVolume, {2, 3, 4}, 8},
      {TriangleArea, {-3, 0, 4}, -6},     {RectangleArea, {0, 0, 4}, 0},       {PyramidVolume, {1, 1, 0.1}, 0.1 / 3},
  };
  for (const Row& row : rows) EXPECT_EQ(CalculateAreaVolume(row.formula, row.input), row.value) << static_cast<int>(row.formula);
  EXPECT_EQ(AreaVolumeFieldsFor(TriangleArea).width, FieldState::ReadOnlyEmptied);
  EXPECT_EQ(AreaVolumeFieldsFor(RectangleArea).base, FieldState::ReadOnlyEmptied);
}

TEST(ElectricalTest, ComputesEachRowIntoItsOutputField) {
  using enum ElectricalFormula;
  using enum ElectricalQuantity;
  struct Row {
    ElectricalFormula formula;
    ElectricalInput input;  // W, V, R, I
    ElectricalQuantity output;
    double value;
  };
  const Row rows[] = {
      {VoltsFromWattsOhms, {100, 0, 4, 0}, Volts, 20},
      {VoltsFromWattsAmperes, {60, 0, 0, 0.5}, Volts, 120},
      {VoltsFromAmperesOhms, {0, 0, 4, -2}, Volts, -8},
      {OhmsFromVoltsAmperes, {0, 12, 0, -4}, Ohms, -3},
      {OhmsFromVoltsWatts, {-2, 4, 0, 0}, Ohms, -8},
      {OhmsFromWattsAmperes, {8, 0, 0, -2}, Ohms, 2},
      {AmperesFromVoltsOhms, {0, 12, -6, 0}, Amperes, -2},
      {AmperesFromWattsVolts, {60, 120, 0, 0}, Amperes, 0.5},
      {AmperesFromWattsOhms, {100, 0, 4, 0}, Amperes, 5},
      {WattsFromVoltsAmperes, {0, -12, 0, 2}, Watts, -24},
      {WattsFromAmperesOhms, {0, 0, 5, -2}, Watts, 20},
      {WattsFromVoltsOhms, {0, 12, 6, 0}, Watts, 24},
      {OhmsFromVoltsAmperes, {0, 1, 0, 1e-310}, Ohms, kInfinity},  // a tiny divisor passes
  };
  for (const Row& row : rows) {
    const auto result = CalculateElectrical(row.formula, row.input);
    ASSERT_TRUE(result) << static_cast<int>(row.formula);
    EXPECT_EQ(result->output, row.output) << static_cast<int>(row.formula);
    EXPECT_EQ(result->value, row.value) << static_cast<int>(row.formula);
  }
}

TEST(ElectricalTest, RefusesAsEachRowSays) {
  using enum ElectricalFormula;
  using enum ElectricalQuantity;
  struct Row {
    ElectricalFormula formula;
    ElectricalInput input;  // W, V, R, I
    ElectricalQuantity refused;
  };
  const Row rows[] = {
      {VoltsFromWattsOhms, {-1, 0, 4, 0}, Watts},    {VoltsFromWattsOhms, {1, 0, -4, 0}, Ohms},
      {VoltsFromWattsAmperes, {60, 0, 0, 0}, Amperes}, {VoltsFromWattsAmperes, {60, 0, 0, -0.5}, Amperes},
      {OhmsFromVoltsAmperes, {0, 1, 0, -0.0}, Amperes}, {OhmsFromVoltsWatts, {0, 1, 0, 0}, Watts},
      {OhmsFromWattsAmperes, {1, 0, 0, 0}, Amperes}, {AmperesFromVoltsOhms, {0, 1, 0, 0}, Ohms},
      {AmperesFromWattsVolts, {1, 0, 0, 0}, Volts},  {AmperesFromWattsOhms, {100, 0, 0, 0}, Ohms},
      {AmperesFromWattsOhms, {-1, 0, 4, 0}, Watts},  {WattsFromVoltsOhms, {0, 12, 0, 0}, Ohms},
  };
  for (const Row& row : rows) {
    const auto result = CalculateElectrical(row.formula, row.input);
    ASSERT_TRUE(result.Refused()) << static_cast<int>(row.formula);
    EXPECT_EQ(result.refusal(), Refuse(row.refused)) << static_cast<int>(row.formula);
  }
  const ElectricalFields& fields = ElectricalFieldsFor(WattsFromVoltsAmperes);
  EXPECT_EQ(fields.inputs[0], Volts);
  EXPECT_EQ(fields.inputs[1], Amperes);
  EXPECT_EQ(fields.output, Watts);
}

}  // namespace
}  // namespace mx::calc
