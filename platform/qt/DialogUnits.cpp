/*
 * Turns dialog template coordinates into pixels by scaling them with density-dependent base units
 * and a rounding division.
 */
#include "platform/qt/DialogUnits.h"

#include "platform/qt/Density.h"

namespace mx::platform {
namespace {

// n x numerator / denominator rounded half away from zero, as MulDiv.
int MulDiv(int n, int numerator, int denominator) {
  const long long product = static_cast<long long>(n) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

int DialogBaseX() { return ScaledX(6); }
int DialogBaseY() { return ScaledY(13); }

int DialogUnitsToX(int units) { return MulDiv(units, DialogBaseX(), 4); }
int DialogUnitsToY(int units) { return MulDiv(units, DialogBaseY(), 8); }

QRect DialogRectToPixels(int x, int y, int cx, int cy) {
  // Both edges are converted and the size is taken from them, so neighbours stay flush: at 96 dpi,
  // x = 1 and cx = 1 give edges 2 and 3, width 1, where cx alone would round to 2.
  const int left = DialogUnitsToX(x);
  const int top = DialogUnitsToY(y);
  const int right = DialogUnitsToX(x + cx);
  const int bottom = DialogUnitsToY(y + cy);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace mx::platform
