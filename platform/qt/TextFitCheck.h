#pragma once

// Whether every text a page shows in its controls fits them: a static text whose words, once
// wrapped at its width, need more room than it has, or a push button, check box or radio button
// whose label is wider than the room it is drawn in, shows only a part. The render tool checks
// every page of every picture with it; lists have their own test of their cells.

#include <string>
#include <vector>

namespace mx::platform {

class Page;

// One line per control whose text is cut; empty when every text fits. Hidden controls and
// owner-drawn buttons (which the program paints itself) are left out.
std::vector<std::string> CutTexts(Page& page);

}  // namespace mx::platform
