#pragma once

#include "refs/SharedText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::refs {

inline constexpr std::u16string_view kCareLabelsFileName = u"wLabels.dat";

// A row drawn with up to two icons of an image library and a word-wrapped text (a view into the
// text of the labels that hold it).
struct PictureEntry {
  std::uint16_t firstImage = 0;
  std::uint16_t secondImage = 0;  // 0 for none
  std::u16string_view text;

  bool operator==(const PictureEntry&) const = default;
};

// A category heading: offered in the category list with its number as the item data.
struct CareLabelHeading {
  std::u16string_view text;  // a view into the text of the labels that hold it
  int group = 0;

  bool operator==(const CareLabelHeading&) const = default;
};

inline constexpr std::size_t kCareLabelGroups = 5;
// A line whose number N is this or more is a label; below it, a category heading.
inline constexpr int kFirstLabelImage = 100;

struct CareLabels {
  std::vector<CareLabelHeading> headings;  // in file order
  std::array<std::vector<PictureEntry>, kCareLabelGroups> groups;
  // Lines that reach no row: a heading numbered outside 0 to 4 and the labels under it, which
  // would otherwise land in a category they do not belong to.
  std::size_t linesLeftOut = 0;
  SharedText text;  // the file's text, which the headings' and entries' views point into
};

// The care labels of a text. Characters 0 to 2 of a line hold N and 3 to 5 M (each the leading
// decimal integer of its three characters), the rest the text with trailing white space
// removed. Lines are cut at CR and LF and long lines after their 127th character; every line is
// taken, short ones too. Labels before the first heading belong to group 0. The labels keep the
// text.
CareLabels CareLabelsOf(std::u16string text);

// The care labels of the file at path; failure when it cannot be read.
std::optional<CareLabels> ReadCareLabels(const std::filesystem::path& path);

}  // namespace mx::refs
