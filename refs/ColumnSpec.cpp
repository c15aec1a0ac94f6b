#include "refs/ColumnSpec.h"

#include <algorithm>

namespace mx::refs {

std::vector<int> ColumnPixelWidths(std::span<const ColumnSpec> columns, const ColumnMetrics& metrics,
                                   const TextWidth& textWidth) {
  std::vector<int> widths(columns.size(), 0);
  const int share = std::max(0, metrics.shareWidth - metrics.scrollBarWidth);
  int fixed = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const ColumnSpec& column = columns[c];
    switch (column.width) {
      case ColumnWidth::Pixels: widths[c] = ScaledBy(column.pixels, metrics.dpiX); break;
      case ColumnWidth::SampleText: widths[c] = textWidth(column.sample) + ScaledBy(column.pixels, metrics.dpiX); break;
      case ColumnWidth::Rest: continue;
    }
    fixed += widths[c];
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].width == ColumnWidth::Rest) widths[c] = std::max(0, share - fixed);
  }
  return widths;
}

}  // namespace mx::refs
