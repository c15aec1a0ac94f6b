#include "refs/ui/CountryCodesScreen.h"

#include "refs/ListColumns.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

CountryCodesScreen::CountryCodesScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .layout = ListScreenLayout::LetterBarList,
                       .shade = RowShade::PaleBlue,
                       .letterBar = true,
                       .helpAnchor = u"#countries"}) {}

int CountryCodesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kCountryCodes, ShareWidth());
  {
    platform::ScopedWaitCursor wait;
    LoadFixedColumnList(list, kCountryAbbrLayout);
  }
  return 0;
}

}  // namespace mx::refs
