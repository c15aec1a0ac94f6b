#pragma once

#include "refs/SharedText.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::refs {

// A currency list file and the rows its picker can expect.
struct CurrencyListFile {
  std::u16string_view fileName;
  std::size_t itemCountHint;
};

inline constexpr CurrencyListFile kAllCurrenciesFile{u"CurrencyCode.dat", 165};
inline constexpr CurrencyListFile kEuroCurrenciesFile{u"Euro.dat", 16};

inline constexpr std::size_t kCurrencyCodeLength = 3;

// One line of the list; its texts are views into the text of its list.
struct CurrencyRow {
  std::u16string_view code;  // the first 3 characters of the line
  std::u16string_view name;  // the text after the line's first tab; empty when it has none

  bool operator==(const CurrencyRow&) const = default;
};

struct CurrencyList {
  std::vector<CurrencyRow> rows;  // in file order
  SharedText text;                // the file's text, which the rows' views point into
};

// The rows of a currency list text, which the list keeps: lines cut as list files are (long
// lines cut after their 127th character, reading stops at a line shorter than 3 characters).
CurrencyList CurrencyListOf(std::u16string text);

// The rows of the list file at path; failure when it cannot be read.
std::optional<CurrencyList> ReadCurrencyList(const std::filesystem::path& path);

}  // namespace mx::refs
