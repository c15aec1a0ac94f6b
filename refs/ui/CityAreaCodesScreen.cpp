#include "refs/ui/CityAreaCodesScreen.h"

#include "refs/DataFolder.h"
#include "shared/text/LeadingInteger.h"
#include "refs/ListColumns.h"
#include "refs/ui/GroupList.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

CityAreaCodesScreen::CityAreaCodesScreen()
    : CodeSearchScreen({.dialogId = kDialog,
                        .menuBarId = FindCodeIds::kMenuBar,
                        .layout = ListScreenLayout::LetterBarGroups,
                        .shade = RowShade::PaleGreen,
                        .letterBar = true,
                        .helpAnchor = u"#cityarea"},
                       FindCodeIds::kStringAreaCodeNotFound) {}

std::span<const platform::MessageEntry<CityAreaCodesScreen>> CityAreaCodesScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CityAreaCodesScreen> kMessages[] = {
      OnCommandCode(kGroups, CBN_SELCHANGE, &CityAreaCodesScreen::OnGroupChange),
  };
  return kMessages;
}

int CityAreaCodesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kCityAreaCodes, ShareWidth());
  platform::ComboControl* groups = Combo(kGroups);
  {
    platform::ScopedWaitCursor wait;
    store_ = ReadCityAreaStore(DataFilePath(kCityAreaFileName));
    if (groups) groups->AddStrings(store_.Groups());
  }
  if (groups) groups->SetSelectedIndex(0);
  FillCities();
  return -1;
}

void CityAreaCodesScreen::OnGroupChange(platform::Message&) { FillCities(); }

void CityAreaCodesScreen::FillCities() {
  platform::ListViewControl* list = ListView();
  const platform::ComboControl* groups = Combo(kGroups);
  if (!list || !groups) return;
  ShowGroupEntries<CityAreaEntry>(*list, *groups, store_, &CityAreaFields::city, [list](int item, const CityAreaFields& entry) {
    list->SetItemText(item, 1, DecimalText(entry.areaCode));
    list->SetItemData(item, entry.areaCode);
  });
}

}  // namespace mx::refs
