#include "calc/logic/Circle.h"

#include <cmath>

namespace mx::calc {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTrigonometricBound = 263;  // radians

double Radians(const CircleInput& input) {
  if (input.unit == AngleUnit::Radian) return input.angle;
  return (input.angle * kPi) / 180;
}

// The radian values of ±90 and ±270 degrees, compared exactly.
bool IsRightAngleRadians(double a) {
  constexpr double kQuarter = (90 * kPi) / 180;
  constexpr double kThreeQuarters = (270 * kPi) / 180;
  return a == kQuarter || a == -kQuarter || a == kThreeQuarters || a == -kThreeQuarters;
}

// An odd multiple of 90 degrees: the remainder by 180, which fmod gives exactly, is ±90.
bool IsOddRightAngleDegrees(const CircleInput& input) {
  if (input.unit != AngleUnit::Degree) return false;
  const double rest = std::fmod(input.angle, 180);
  return rest == 90 || rest == -90;
}

// The right angles, 90° + k·180°: the poles of tan and sec, the zeros of cot.
bool IsRightAngle(const CircleInput& input, double a) { return IsRightAngleRadians(a) || IsOddRightAngleDegrees(input); }

bool IsStraightAngleMultiple(const CircleInput& input, double a) {
  return a == 0 || (input.unit == AngleUnit::Degree && std::fmod(input.angle, 180) == 0);
}

bool IsPole(CircleFormula formula, const CircleInput& input, double a) {
  switch (formula) {
    case CircleFormula::Tan:
    case CircleFormula::Sec:
      return IsRightAngle(input, a);
    case CircleFormula::Cosec:
    case CircleFormula::Cot:
      return IsStraightAngleMultiple(input, a);
    default:
      return false;
  }
}

bool IsTrigonometric(CircleFormula formula) {
  return formula >= CircleFormula::Sin && formula <= CircleFormula::Cot;
}

}  // namespace

Outcome<double, CircleField> CalculateCircle(CircleFormula formula, const CircleInput& input) {
  const double r = input.radius;
  const double x = input.angle;
  const double h = input.height;
  if (IsTrigonometric(formula)) {
    const double a = Radians(input);
    if (!(a < kTrigonometricBound && a > -kTrigonometricBound)) return Refuse(CircleField::Angle);
    if (IsPole(formula, input, a)) return Refuse(CircleField::Angle);
    switch (formula) {
      case CircleFormula::Sin: return std::sin(a);
      case CircleFormula::Cos: return std::cos(a);
      case CircleFormula::Tan: return std::tan(a);
      case CircleFormula::Cosec: return 1 / std::sin(a);
      case CircleFormula::Sec: return 1 / std::cos(a);
      // 1 ÷ tan(a) there is only near 0, as a is only near the right angle.
      default: return IsRightAngle(input, a) ? 0 : 1 / std::tan(a);
    }
  }
  switch (formula) {
    case CircleFormula::Circumference:
      return (2 * kPi) * r;
    case CircleFormula::Area:
      return kPi * std::pow(r, 2);
    case CircleFormula::ArcLength:
      if (input.unit == AngleUnit::Degree) return (((2 * kPi) * r) * x) / 360;
      return r * x;
    case CircleFormula::DegreeRadian:
      if (input.unit == AngleUnit::Degree) return (x * kPi) / 180;
      return (x * 180) / kPi;
    case CircleFormula::CylinderVolume:
      return (kPi * std::pow(r, 2)) * h;
    case CircleFormula::CylinderSurfaceArea:
      return ((2 * kPi) * std::pow(r, 2)) + (((2 * kPi) * r) * h);
    case CircleFormula::ConeVolume:
      return ((kPi * std::pow(r, 2)) * h) / 3;
    case CircleFormula::SphereVolume:
      return ((4 * kPi) * std::pow(r, 3)) / 3;
    default:
      return (4 * kPi) * std::pow(r, 2);
  }
}

CircleFields CircleFieldsFor(CircleFormula formula) {
  using enum FieldState;
  constexpr CircleFields kRadiusOnly = {Editable, ReadOnlyEmptied, ReadOnlyEmptied, false};
  constexpr CircleFields kArc = {Editable, EditableEmptied, ReadOnlyEmptied, true};
  constexpr CircleFields kAngleOnly = {ReadOnlyEmptied, Editable, ReadOnlyEmptied, true};
  constexpr CircleFields kSolid = {Editable, ReadOnlyEmptied, Editable, false};
  // By formula row.
  constexpr CircleFields kFields[kCircleFormulaCount] = {
      kRadiusOnly, kRadiusOnly, kArc,   kAngleOnly, kAngleOnly, kAngleOnly, kAngleOnly, kAngleOnly,
      kAngleOnly,  kAngleOnly,  kSolid, kSolid,     kSolid,     kSolid,     kSolid,
  };
  return kFields[static_cast<int>(formula)];
}

}  // namespace mx::calc
