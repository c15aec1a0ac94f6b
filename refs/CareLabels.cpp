#include "refs/CareLabels.h"

#include "refs/DataFileText.h"
#include "shared/text/LeadingInteger.h"
#include "shared/text/TextLines.h"

namespace mx::refs {

namespace {

constexpr LineRules kCareLabelLines{true, false};
constexpr std::size_t kNumberWidth = 3;

// The characters of line from pos on, at most count of them; empty past the end of the line.
std::u16string_view Slice(std::u16string_view line, std::size_t pos, std::size_t count) {
  return pos < line.size() ? line.substr(pos, count) : std::u16string_view{};
}

std::uint16_t ImageId(std::int32_t number) {
  // Three characters hold -99 to 999; a negative id names no picture.
  return number > 0 ? static_cast<std::uint16_t>(number) : 0;
}

}  // namespace

CareLabels CareLabelsOf(std::u16string text) {
  CareLabels labels;
  labels.text = SharedText(std::move(text));
  int group = 0;
  bool inKnownGroup = true;
  for (std::u16string_view line : CutIntoLines(labels.text.View(), kCareLabelLines)) {
    std::int32_t n = LeadingDecimalInteger(Slice(line, 0, kNumberWidth));
    std::u16string_view words = TrimTrailingSpace(Slice(line, 2 * kNumberWidth, line.size()));
    if (n >= kFirstLabelImage) {
      if (!inKnownGroup) {
        ++labels.linesLeftOut;
        continue;
      }
      std::int32_t m = LeadingDecimalInteger(Slice(line, kNumberWidth, kNumberWidth));
      labels.groups[static_cast<std::size_t>(group)].push_back(
          PictureEntry{ImageId(n), ImageId(m), words});
      continue;
    }
    inKnownGroup = n >= 0 && n < static_cast<std::int32_t>(kCareLabelGroups);
    if (!inKnownGroup) {
      ++labels.linesLeftOut;
      continue;
    }
    group = n;
    labels.headings.push_back(CareLabelHeading{words, group});
  }
  return labels;
}

std::optional<CareLabels> ReadCareLabels(const std::filesystem::path& path) {
  return ParseDataFile(path, CareLabelsOf);
}

}  // namespace mx::refs
