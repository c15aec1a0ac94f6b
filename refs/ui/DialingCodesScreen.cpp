#include "refs/ui/DialingCodesScreen.h"

#include "refs/ListColumns.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

DialingCodesScreen::DialingCodesScreen()
    : CodeSearchScreen({.dialogId = kDialog,
                        .menuBarId = DialingCodesMenuIds::kMenuBar,
                        .layout = ListScreenLayout::LetterBarList,
                        .shade = RowShade::PaleBlue,
                        .letterBar = true,
                        .helpAnchor = u"#dialing"},
                       FindCodeIds::kStringIddCodeNotFound) {}

std::span<const platform::MessageEntry<DialingCodesScreen>> DialingCodesScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<DialingCodesScreen> kMessages[] = {
      OnCommand(CountryCardMenuIds::kCommandCountryCard, &DialingCodesScreen::OnCountryCard),
  };
  return kMessages;
}

int DialingCodesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kDialingCodes, ShareWidth());
  {
    platform::ScopedWaitCursor wait;
    LoadFixedColumnList(list, kCountriesLayout);
  }
  return 0;
}

}  // namespace mx::refs
