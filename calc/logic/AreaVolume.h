#pragma once

#include "calc/logic/FieldState.h"

// The area/volume calculator's six formulas for rectangles, prisms, triangles and pyramids.
namespace mx::calc {

// The formula combo's rows, in order.
enum class AreaVolumeFormula {
  RectangleArea,
  RectanglePerimeter,
  PrismVolume,
  PrismSurfaceArea,
  TriangleArea,
  PyramidVolume,
};
inline constexpr int kAreaVolumeFormulaCount = 6;

struct AreaVolumeInput {
  double base = 0;    // b
  double width = 0;   // w
  double height = 0;  // h
};

// The formula's value, each operation in the order the formula writes it. Nothing is refused:
// zero and negative lengths give the formula's value, an infinite one an infinite (or, against a
// zero, undefined) result.
double CalculateAreaVolume(AreaVolumeFormula formula, const AreaVolumeInput& input);

struct AreaVolumeFields {
  FieldState base;
  FieldState width;
  FieldState height;
};

// The area/volume screen's fields for each formula row (the result field is emptied first).
AreaVolumeFields AreaVolumeFieldsFor(AreaVolumeFormula formula);

}  // namespace mx::calc
