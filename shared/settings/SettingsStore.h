#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mx {

inline constexpr int kCategoryCount = 20;
inline constexpr int kCodeTextLength = 16;  // UTF-16 characters, terminator included
inline constexpr std::size_t kRecentTextLength = 512;

// The one process-wide record of the user's choices; screens read and change its fields directly.
struct SettingsStore {
  std::uint16_t DeciSize = 2;
  std::uint16_t Category = 0;
  std::int16_t FSize = 1;
  bool BoldFont = true;
  bool GroupDigits = false;
  bool TipBeforeTax = false;
  std::uint32_t Selection[kCategoryCount] = {};
  char16_t EuroSel[kCodeTextLength] = {};
  char16_t MoneySel[kCodeTextLength] = {};
  char16_t MoneyAmount[4][kCodeTextLength] = {};
  // The unit screen's recent and favourite pairs, the currency screen's recent and favourite
  // sources and the find list's recent choices, each as its list's text (units/UnitPairList.h,
  // currency/logic/CodeList.h, app/logic/RecentFinds.h); stored under "Recent", at most
  // kRecentTextLength characters each, a longer one read as empty.
  std::u16string RecentPairs;
  std::u16string FavouritePairs;
  std::u16string RecentSources;
  std::u16string FavouriteSources;
  std::u16string RecentFinds;

  bool operator==(const SettingsStore&) const = default;
};

SettingsStore& Settings();

// Fill the record from, and write it whole to, the current user's registry.
void LoadSettings();
void SaveSettings();
// Whether the record is what a start that finds no settings at all makes of them: a record that a
// start makes again, the same, when it is lost.
bool SettingsAreAsWithoutRecord();

}  // namespace mx
