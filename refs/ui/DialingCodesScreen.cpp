#include "refs/ui/DialingCodesScreen.h"

#include "refs/ListColumns.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

DialingCodesScreen::DialingCodesScreen()
    : CodeSearchScreen({.dialogId = kDialog,
                        .menuBarId = FindCodeIds::kMenuBar,
                        .layout = ListScreenLayout::LetterBarList,
                        .shade = RowShade::PaleBlue,
                        .letterBar = true,
                        .helpAnchor = u"#dialing"},
                       FindCodeIds::kStringIddCodeNotFound) {}

int DialingCodesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kDialingCodes, ShareWidth());
  {
    platform::ScopedWaitCursor wait;
    LoadFixedColumnList(list, kCountriesLayout);
  }
  return 0;
}

}  // namespace mx::refs
