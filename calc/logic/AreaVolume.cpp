#include "calc/logic/AreaVolume.h"

namespace mx::calc {

double CalculateAreaVolume(AreaVolumeFormula formula, const AreaVolumeInput& input) {
  const double b = input.base;
  const double w = input.width;
  const double h = input.height;
  switch (formula) {
    case AreaVolumeFormula::RectangleArea:
      return h * w;
    case AreaVolumeFormula::RectanglePerimeter:
      return (2 * h) + (2 * w);
    case AreaVolumeFormula::PrismVolume:
      return (b * w) * h;
    case AreaVolumeFormula::PrismSurfaceArea:
      return (((2 * b) * w) + ((2 * b) * h)) + ((2 * w) * h);
    case AreaVolumeFormula::TriangleArea:
      return (b * h) / 2;
    default:
      return ((b * w) * h) / 3;
  }
}

AreaVolumeFields AreaVolumeFieldsFor(AreaVolumeFormula formula) {
  using enum FieldState;
  constexpr AreaVolumeFields kFlat = {ReadOnlyEmptied, Editable, Editable};
  constexpr AreaVolumeFields kSolid = {Editable, Editable, Editable};
  constexpr AreaVolumeFields kTriangle = {Editable, ReadOnlyEmptied, Editable};
  // By formula row.
  constexpr AreaVolumeFields kFields[kAreaVolumeFormulaCount] = {kFlat, kFlat, kSolid, kSolid, kTriangle, kSolid};
  return kFields[static_cast<int>(formula)];
}

}  // namespace mx::calc
