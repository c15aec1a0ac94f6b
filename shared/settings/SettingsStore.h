#pragma once

#include <cstdint>

namespace mx {

inline constexpr int kCategoryCount = 20;
inline constexpr int kCodeTextLength = 16;  // UTF-16 characters, terminator included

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
