#pragma once

#include <string>
#include <string_view>

namespace mx::refs {

// The red notice of the emergency numbers screen (the text of its template) as the screen shows
// it at a horizontal density: at exactly 192 dots per inch every pair of tabs becomes one tab.
std::u16string EmergencyNoticeFor(std::u16string_view notice, int dpiX);

}  // namespace mx::refs
