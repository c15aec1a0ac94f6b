#pragma once

// Dialog 107, the list of codes beside their names: list view 1018 alone. The dialing codes,
// country codes, large numbers and anniversaries screens show it, and so does the currency
// picker.

namespace mx::refs {

struct CodeListIds {
  static constexpr int kDialog = 107;
};

}  // namespace mx::refs
