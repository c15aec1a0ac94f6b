#pragma once

// The find list's dialog 150: the typed text over the list of what it finds.

namespace mx {

struct FindIds {
  static constexpr int kDialog = 150;

  static constexpr int kField = 1020;
};

}  // namespace mx
