#pragma once

// The system's searches of a list view's or a combo box's rows: from the row after start to the
// last one, then, when the search wraps, from the first row up to start itself. Each row is
// probed at most once, so a search ends on an empty list and on one where nothing matches; a
// start of -1 (or outside the rows) searches from the top.

namespace mx::platform {

// The first row that matches, in that order, or -1.
template <class Matches>
int FindInRing(int count, int start, bool wrap, Matches&& matches) {
  if (start < -1 || start >= count) start = -1;
  for (int row = start + 1; row < count; ++row) {
    if (matches(row)) return row;
  }
  if (wrap) {
    for (int row = 0; row <= start; ++row) {
      if (matches(row)) return row;
    }
  }
  return -1;
}

}  // namespace mx::platform
