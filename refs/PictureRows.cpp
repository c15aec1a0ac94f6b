#include "refs/PictureRows.h"

#include "refs/ColumnSpec.h"

#include <algorithm>

namespace mx::refs {

namespace {

constexpr std::int64_t kGroupSpan = 65536;

}  // namespace

std::optional<int> SocketRowOf(char16_t letter) {
  for (std::size_t row = 0; row < kSocketTypes.size(); ++row) {
    if (kSocketTypes[row].letter == letter) return static_cast<int>(row);
  }
  return std::nullopt;
}

const PictureEntry* SocketEntry(std::int64_t itemData) {
  if (itemData < 0 || itemData >= static_cast<std::int64_t>(kSocketTypes.size())) return nullptr;
  return &kSocketTypes[static_cast<std::size_t>(itemData)].picture;
}

std::vector<CareLabelChoice> CareLabelChoices(const CareLabels* labels, std::u16string_view allLabelsText) {
  std::vector<CareLabelChoice> choices;
  if (!labels) return choices;
  choices.push_back({allLabelsText, kAllLabels});
  for (const CareLabelHeading& heading : labels->headings) choices.push_back({heading.text, heading.group});
  return choices;
}

std::vector<std::int64_t> CareLabelRows(const CareLabels& labels, std::int64_t group) {
  std::vector<std::int64_t> rows;
  const auto addGroup = [&](std::size_t g) {
    for (std::size_t index = 0; index < labels.groups[g].size(); ++index) {
      rows.push_back(static_cast<std::int64_t>(g) + kGroupSpan * static_cast<std::int64_t>(index));
    }
  };
  if (group == kAllLabels) {
    for (std::size_t g = 0; g < kCareLabelGroups; ++g) addGroup(g);
  } else if (group >= 0 && group < static_cast<std::int64_t>(kCareLabelGroups)) {
    addGroup(static_cast<std::size_t>(group));
  }
  return rows;
}

const PictureEntry* CareLabelEntry(const CareLabels& labels, std::int64_t itemData) {
  if (itemData < 0) return nullptr;
  const std::int64_t group = itemData % kGroupSpan;
  const std::int64_t index = itemData / kGroupSpan;
  if (group >= static_cast<std::int64_t>(kCareLabelGroups)) return nullptr;
  const std::vector<PictureEntry>& entries = labels.groups[static_cast<std::size_t>(group)];
  if (index >= static_cast<std::int64_t>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(index)];
}

int PictureSize(int dpiX, int systemIconSize) { return dpiX == 128 ? 32 : systemIconSize; }

PictureRowLayout LayOutPictureRow(ScreenRect row, int systemIconSize, int dpiX, bool withPictures) {
  const int side = PictureSize(dpiX, systemIconSize);
  const int step = systemIconSize + ScaledBy(2, dpiX);
  PictureRowLayout layout;
  layout.first = {row.x, row.y, side, side};
  layout.second = {row.x + step, row.y, side, side};
  const int textLeft = row.x + (withPictures ? 2 * step : ScaledBy(2, dpiX));
  layout.text = {textLeft, row.y, std::max(0, row.x + row.width - textLeft), std::max(0, row.height)};
  return layout;
}

}  // namespace mx::refs
