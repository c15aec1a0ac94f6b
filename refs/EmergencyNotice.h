#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::refs {

// The red notice of the emergency numbers screen laid out in columns, as measured in the font it
// is drawn in: each line is cut into cells at its runs of tabs (one tab or two alike), and each
// column after the first starts the gap after the widest cell before it that a further cell
// follows. The template's tabs assume tab stops of some one density; measured, the columns line
// up at every density.
struct NoticeColumns {
  std::u16string text;    // the lines as they were, with one tab between cells
  std::vector<int> stops;  // where each column after the first starts, from the left edge
};

NoticeColumns LayOutNotice(std::u16string_view notice, const std::function<int(std::u16string_view)>& width, int gap);

}  // namespace mx::refs
