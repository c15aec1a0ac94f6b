#pragma once

#include "refs/SharedText.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::refs {

// A header-line table: its first line gives the column headings, every further line a row. The
// headings and fields are views into the text the table keeps.
struct HeaderLineTable {
  std::vector<std::u16string_view> headings;            // one a column; none when the text has no line
  std::vector<std::vector<std::u16string_view>> rows;   // each with one field a column
  SharedText text{};                                      // the file's text, which the views point into

  // Tables are equal when they show the same headings and rows, whatever text holds them.
  bool operator==(const HeaderLineTable& other) const {
    return headings == other.headings && rows == other.rows;
  }
};

// The fields of one line of a table of the given number of columns, as views into the line:
// single tabs separate them (two tabs in a row give an empty field) and the last column takes
// all the rest of the line, further tabs included. The columns a short line lacks are empty.
std::vector<std::u16string_view> HeaderLineFields(std::u16string_view line, std::size_t columns);

// The table of a text, which the table keeps; lines cut as header-line files are (reading stops
// at a line shorter than 3 characters). A line of tabs alone gives no row.
HeaderLineTable HeaderLineTableOf(std::u16string text, std::size_t columns);

// The table of the file at path; failure when the file cannot be read (no columns, no rows).
std::optional<HeaderLineTable> ReadHeaderLineTable(const std::filesystem::path& path,
                                                   std::size_t columns);

}  // namespace mx::refs
