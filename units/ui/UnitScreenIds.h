#pragma once

// The unit screen's dialog 129, its menu bars and its commands.

namespace mx::units {

struct UnitScreenIds {
  static constexpr int kDialog = 129;

  static constexpr int kFromLabel = 1051;  // hidden: where "From:" is painted
  static constexpr int kFromField = 102;
  static constexpr int kFromButton = 1112;
  static constexpr int kToLabel = 1052;    // hidden: where "To:" is painted
  static constexpr int kToField = 104;
  static constexpr int kToButton = 1113;
  static constexpr int kConvert = 101;

  static constexpr int kCommandCopy = 40024;
  static constexpr int kCommandPaste = 40025;
  static constexpr int kCommandOptions = 40026;
  static constexpr int kCommandChooseCategory = 40040;
  static constexpr int kCommandSwap = 40081;
  static constexpr int kCommandCalculator = 40082;
  static constexpr int kCommandRecent = 40083;
  static constexpr int kCommandAddFavourite = 40084;
  static constexpr int kCommandRemoveFavourite = 40085;

  // From version 5 on, and before it; each with the menu that feeds its drop-downs.
  static constexpr int kMenuBar = 59394;
  static constexpr int kMenu = 128;
  static constexpr int kMenuBarBefore5 = 128;
  static constexpr int kMenuBefore5 = 103;

  static constexpr int kStringFrom = 3;
  static constexpr int kStringTo = 4;
  // What a screen reader says before the unit a button shows.
  static constexpr int kStringFromUnit = 7;
  static constexpr int kStringToUnit = 8;
  static constexpr int kStringSwapTooltip = 40081;
  // The Recent list's title, under its command's id.
  static constexpr int kStringRecentTitle = 40083;
  // The Recent list's "Tools" key and its menu: "Remove from favourites" (kCommandRemoveFavourite).
  static constexpr int kRecentMenuBar = 152;
};

}  // namespace mx::units
