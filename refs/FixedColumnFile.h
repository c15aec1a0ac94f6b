#pragma once

#include "refs/SharedText.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::refs {

// How a fixed-column list file is read: the name fills the characters before the split
// column, the code text runs from it to the end of the line.
struct FixedColumnLayout {
  std::u16string_view fileName;
  std::size_t splitColumn;
  std::size_t itemCountHint;  // rows the list can expect, for the list's item count hint
  bool codeAsItemData;        // the code's leading decimal integer becomes the item data
  bool stopAtEmptyCode;       // a line no longer than the split column ends the reading
};

inline constexpr FixedColumnLayout kCountriesLayout{u"Countries.dat", 41, 232, true, true};
inline constexpr FixedColumnLayout kCountryAbbrLayout{u"CountryAbbr.dat", 50, 241, false, false};

// One line of the list; its texts are views into the text of its list.
struct FixedColumnRow {
  std::u16string_view name;  // the characters before the split column, trailing white space removed
  std::u16string_view code;  // the characters from the split column on, as they stand
  std::int32_t itemData = 0;  // 0 unless the layout keeps the code as item data

  bool operator==(const FixedColumnRow&) const = default;
};

struct FixedColumnList {
  std::vector<FixedColumnRow> rows;  // in file order
  SharedText text;                   // the file's text, which the rows' views point into
};

// The rows of a fixed-column text, which the list keeps: lines cut as list files are (long lines
// cut after their 127th character, reading stops at a line shorter than 3 characters).
FixedColumnList FixedColumnListOf(std::u16string text, const FixedColumnLayout& layout);

// The rows of the file at path; failure when the file cannot be read (no rows at all).
std::optional<FixedColumnList> ReadFixedColumnFile(const std::filesystem::path& path,
                                                   const FixedColumnLayout& layout);

}  // namespace mx::refs
