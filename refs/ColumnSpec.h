#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace mx::refs {

enum class ColumnAlign { Left, Right };

enum class ColumnWidth {
  Pixels,      // scaled(pixels), pixels given at 96 dots per inch
  SampleText,  // the width of sample in the list's font + scaled(pixels)
  Rest,        // the width to share less a vertical scroll bar less the other columns
};

// One column of a `column spec`.
struct ColumnSpec {
  ColumnWidth width;
  int pixels;  // for Pixels the width, for SampleText the margin added to the sample
  ColumnAlign align;
  std::u16string_view sample{};  // for SampleText
};

// What the device widths of a list's columns depend on.
struct ColumnMetrics {
  int dpiX = 96;             // horizontal density, for scaled()
  int shareWidth = 0;        // the screen width, or the list's client width where its screen says so
  int scrollBarWidth = 0;    // of a vertical scroll bar, in device pixels
};

// The width of a text in the list's font, in device pixels.
using TextWidth = std::function<int(std::u16string_view text)>;

// scaled(n) on the horizontal axis: n x dpi / 96, halves rounded away from zero.
constexpr int ScaledBy(int n, int dpi) {
  const long long product = static_cast<long long>(n) * dpi;
  return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

// The device width of every column, in order. A Rest column is never narrower than 0, however
// small the width to share.
std::vector<int> ColumnPixelWidths(std::span<const ColumnSpec> columns, const ColumnMetrics& metrics,
                                   const TextWidth& textWidth);

}  // namespace mx::refs
