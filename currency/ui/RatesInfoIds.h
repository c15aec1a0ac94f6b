#pragma once

// The rates information screen's dialog 109.

namespace mx::currency {

struct RatesInfoIds {
  static constexpr int kDialog = 109;

  static constexpr int kDate = 1053;    // the long date of the rates
  static constexpr int kSource = 1124;  // the bank's name, a link to its home page
};

}  // namespace mx::currency
