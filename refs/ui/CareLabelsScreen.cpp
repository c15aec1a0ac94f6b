#include "refs/ui/CareLabelsScreen.h"

#include "refs/DataFolder.h"
#include "refs/PictureRows.h"
#include "refs/ui/ListLoaders.h"

namespace mx::refs {

CareLabelsScreen::CareLabelsScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .layout = ListScreenLayout::CareLabels,
                       .shade = RowShade::None,
                       .helpAnchor = u"#care"}),
      pictures_(kCareLabelLibrary) {}

std::span<const platform::MessageEntry<CareLabelsScreen>> CareLabelsScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CareLabelsScreen> kMessages[] = {
      OnCommandCode(kCategories, CBN_SELCHANGE, &CareLabelsScreen::OnCategoryChange),
  };
  return kMessages;
}

const PictureEntry* CareLabelsScreen::EntryOf(platform::LParam itemData) const {
  return labels_ ? CareLabelEntry(*labels_, itemData) : nullptr;
}

const PictureEntry* CareLabelsScreen::RowEntry(int row) const {
  const platform::ListViewControl* list = ListView();
  return list && row >= 0 && row < list->ItemCount() ? EntryOf(list->ItemData(row)) : nullptr;
}

int CareLabelsScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  pictures_.SetUp(list, ShareWidth(), [this](platform::LParam itemData) { return EntryOf(itemData); });
  labels_ = ReadCareLabels(DataFilePath(kCareLabelsFileName));
  if (platform::ComboControl* categories = Combo(kCategories)) {
    for (const CareLabelChoice& choice : CareLabelChoices(labels_ ? &*labels_ : nullptr, res::LoadString(kStringAllLabels))) {
      categories->SetItemData(categories->AddString(choice.text), choice.group);
    }
    categories->SetSelectedIndex(0);
  }
  FillLabels();
  return -1;
}

int CareLabelsScreen::RowAt(const RowPlace& place) const {
  const platform::ListViewControl* list = PlaceList();
  for (int row = 0; list && row < list->ItemCount(); ++row)
    if (const PictureEntry* entry = RowEntry(row); entry && entry->text == place.name) return row;
  return -1;
}

void CareLabelsScreen::OnCategoryChange(platform::Message&) { FillLabels(); }

void CareLabelsScreen::FillLabels() {
  platform::ListViewControl* list = ListView();
  if (!list) return;
  list->DeleteAllItems();
  const platform::ComboControl* categories = Combo(kCategories);
  const int chosen = categories ? categories->SelectedIndex() : -1;
  if (!labels_ || chosen < 0) return;
  ListRedrawOff redrawOff(*list);
  for (const std::int64_t itemData : CareLabelRows(*labels_, categories->ItemData(chosen))) {
    list->SetItemData(list->InsertItem(list->ItemCount(), u""), itemData);
  }
}

}  // namespace mx::refs
