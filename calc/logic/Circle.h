#pragma once

#include "calc/logic/FieldState.h"
#include "calc/logic/Outcome.h"

// The circle calculator's fifteen formulas around the circle, its trigonometric functions among
// them, and how its fields follow the chosen formula.
namespace mx::calc {

// The formula combo's rows, in order.
enum class CircleFormula {
  Circumference,
  Area,
  ArcLength,
  DegreeRadian,
  Sin,
  Cos,
  Tan,
  Cosec,
  Sec,
  Cot,
  CylinderVolume,
  CylinderSurfaceArea,
  ConeVolume,
  SphereVolume,
  SphereSurfaceArea,
};
inline constexpr int kCircleFormulaCount = 15;

// The angle unit combo's rows.
enum class AngleUnit { Degree, Radian };

enum class CircleField { Radius, Angle, Height };

struct CircleInput {
  double radius = 0;  // r
  double angle = 0;   // x
  double height = 0;  // h
  AngleUnit unit = AngleUnit::Degree;
};

// The formula's value, each operation in the order the formula writes it, with π the double
// 3.141592653589793. Zero, negative and non-finite values go through the formulas as they are
// (an infinite radius gives an infinite area), except the angle of sin to cot: its radian
// value a refuses the Angle field when |a| >= 263 (an infinite angle too). The right angles,
// 90° + k·180° (in degrees every odd multiple of 90, whose exact remainder by 180 is ±90; in
// radians the values of ±90° and ±270°), are the poles of tan and sec and where cot is 0; the
// straight ones, k·180° (a = 0, -0 too, and in degrees every multiple of 180), are the poles of
// cosec and cot. Negative and positive angles are alike.
Outcome<double, CircleField> CalculateCircle(CircleFormula formula, const CircleInput& input);

struct CircleFields {
  FieldState radius;
  FieldState angle;
  FieldState height;
  bool unitEnabled;
};

// The circle screen's fields for each formula row (the result field is emptied first in every
// case). Arc length empties the angle although it uses it; the sphere rows keep the height
// editable although they do not use it.
CircleFields CircleFieldsFor(CircleFormula formula);

}  // namespace mx::calc
