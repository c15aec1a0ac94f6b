#pragma once

// The Options screen's dialog 104 and the strings of its decimal-places choices.

namespace mx {

struct OptionsIds {
  static constexpr int kDialog = 104;

  static constexpr int kHeading = 1083;
  static constexpr int kDigitGrouping = 1015;
  static constexpr int kDecimalPlaces = 1016;

  static constexpr int kStringDecimalPlacesFirst = 100;  // 100 to 104, index = DeciSize
  static constexpr int kDecimalPlacesChoices = 5;
};

}  // namespace mx
