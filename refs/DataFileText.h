#pragma once

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace mx::refs {

// The whole text of a data file: UTF-16 little-endian after the byte-order mark FF FE, or else
// every byte converted from the ANSI code page. A zero character ends the text. Failure for a
// file that is missing, not a regular file, empty, cannot be mapped, starts FF FE 00 00, or
// whose text cannot be held in memory.
std::optional<std::u16string> DataFileText(const std::filesystem::path& path);

// The same rules on bytes already in memory (the whole file, mark included). An empty input
// gives an empty text; only FF FE 00 00 and a text too large for memory fail.
std::optional<std::u16string> DataFileTextOf(std::string_view bytes);

// What parse makes of the text of the file at path, which it is given to keep; failure when the
// file cannot be read or memory for the rows cannot be had.
template <class Parse>
auto ParseDataFile(const std::filesystem::path& path, Parse parse)
    -> std::optional<std::invoke_result_t<Parse&, std::u16string>> {
  std::optional<std::u16string> text = DataFileText(path);
  if (!text) return std::nullopt;
  try {
    return parse(std::move(*text));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace mx::refs
