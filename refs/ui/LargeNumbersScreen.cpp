#include "refs/ui/LargeNumbersScreen.h"

#include "refs/TableFiles.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

LargeNumbersScreen::LargeNumbersScreen()
    : ReferenceScreen({.dialogId = kDialog, .layout = ListScreenLayout::LargeNumbers, .helpAnchor = u"#largenum"}) {}

int LargeNumbersScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  list.SetHeadingsShown(true);
  {
    platform::ScopedWaitCursor wait;
    LoadHeaderLineTable(list, kLargeNumFile, ShareWidth());
  }
  return 0;
}

}  // namespace mx::refs
