#pragma once

#include "refs/SharedText.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::refs {

inline constexpr std::u16string_view kAnniversariesFileName = u"WedAnni.dat";
inline constexpr std::size_t kAnniversaryColumns = 3;

// The headings and fields are views into the text the table keeps.
struct AnniversaryTable {
  // kAnniversaryColumns headings from the first line's fields, missing ones empty; none when
  // the text has no line.
  std::vector<std::u16string_view> headings;
  // One row a further line: all its fields in order (a list of three columns shows the first
  // three). A line of tabs alone has no field and gives no row.
  std::vector<std::vector<std::u16string_view>> rows;
  SharedText text{};  // the file's text, which the views point into

  // Tables are equal when they show the same headings and rows, whatever text holds them.
  bool operator==(const AnniversaryTable& other) const {
    return headings == other.headings && rows == other.rows;
  }
};

// The anniversary table of a text, which the table keeps: lines cut at CR and LF (runs as one
// cut, no stop at short lines, no cutting of long ones), fields split at runs of tabs so that
// none is empty.
AnniversaryTable AnniversaryTableOf(std::u16string text);

// The table of the file at path; failure when it cannot be read.
std::optional<AnniversaryTable> ReadAnniversaryTable(const std::filesystem::path& path);

}  // namespace mx::refs
