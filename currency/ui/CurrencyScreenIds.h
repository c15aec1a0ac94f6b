#pragma once

// Dialog 106, shared by the currency screen (menu bar 107) and the euro screen (menu bar 119),
// with the commands of both.

namespace mx::currency {

struct CurrencyScreenIds {
  static constexpr int kDialog = 106;

  static constexpr int kFromLabel = 1051;
  static constexpr int kSourceButton = 1020;
  static constexpr int kAmountField = 1021;
  static constexpr int kToLabel = 1052;
  static constexpr int kRatesAge = 1054;  // the date of the rates and their age; hidden on the euro screen
  // Targets 1 to 4: first + target - 1.
  static constexpr int kTargetButtonFirst = 2100;
  static constexpr int kTargetButtonLast = 2103;
  static constexpr int kResultFieldFirst = 2110;
  static constexpr int kRateFieldFirst = 2120;

  static constexpr int kAmountLimit = 32;
  static constexpr int kRateLimit = 15;

  static constexpr int kConvert = 101;
  static constexpr int kCommandTools = 40001;  // the drop-down soft key
  static constexpr int kCommandSwapFirst = 40113;  // to 40116
  static constexpr int kCommandSwapLast = 40116;
  static constexpr int kCommandAboutData = 40053;
  static constexpr int kCommandUpdate = 40052;
  static constexpr int kCommandCopyFirst = 40035;  // to 40038
  static constexpr int kCommandCopyLast = 40038;
  static constexpr int kCommandPaste = 40025;
  static constexpr int kCommandModifyRates = 40060;
  static constexpr int kCommandAddFavourite = 40061;     // the source currency
  static constexpr int kCommandRemoveFavourite = 40062;

  static constexpr int kMenuBar = 107;      // and its menu
  static constexpr int kEuroMenuBar = 119;  // and its menu
  // The source picker's "Tools" key and its menu: "Remove from favourites" (kCommandRemoveFavourite).
  static constexpr int kSourcePickerMenuBar = 153;

  static constexpr int kStringCopy = 10;  // "Copy "
  static constexpr int kStringSwap = 28;  // "Swap "
  // What a screen reader says after the code a field belongs to.
  static constexpr int kStringSpokenAmount = 30;  // " amount"
  static constexpr int kStringSpokenRate = 31;    // " rate"

  static constexpr int TargetButton(int target) { return kTargetButtonFirst + target - 1; }
  static constexpr int RateField(int target) { return kRateFieldFirst + target - 1; }
  static constexpr int ResultField(int target) { return kResultFieldFirst + target - 1; }
};

}  // namespace mx::currency
