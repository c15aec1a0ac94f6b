#include "refs/ui/CountryCodesScreen.h"

#include "refs/ListColumns.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

CountryCodesScreen::CountryCodesScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .menuBarId = CountryCardMenuIds::kMenuBar,
                       .layout = ListScreenLayout::LetterBarList,
                       .shade = RowShade::PaleBlue,
                       .letterBar = true,
                       .helpAnchor = u"#countries"}) {}

std::span<const platform::MessageEntry<CountryCodesScreen>> CountryCodesScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CountryCodesScreen> kMessages[] = {
      OnCommand(CountryCardMenuIds::kCommandCountryCard, &CountryCodesScreen::OnCountryCard),
  };
  return kMessages;
}

int CountryCodesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kCountryCodes, ShareWidth());
  {
    platform::ScopedWaitCursor wait;
    LoadFixedColumnList(list, kCountryAbbrLayout);
  }
  return 0;
}

std::u16string CountryCodesScreen::SelectedCountry() const { return SelectedRowName(); }

}  // namespace mx::refs
