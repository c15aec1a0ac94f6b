#pragma once

// The program's scaling of sizes designed for 96 dpi, without a screen.

namespace mx::platform {

// scaled(n) for one axis: n x dpi / 96 rounded to the nearest integer, halves away from zero.
constexpr int ScaleBy(int n, int dpi) {
  const long long product = static_cast<long long>(n) * dpi;
  return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

}  // namespace mx::platform
