#include "refs/ui/AnniversariesScreen.h"

#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

AnniversariesScreen::AnniversariesScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .menuBarId = DoneMenuIds::kMenuBar,
                       .layout = ListScreenLayout::WholeList,
                       .closing = ReferenceClosing::DoneCancelOrMenuBar,
                       .helpAnchor = u"#anniversaries"}) {}

int AnniversariesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  list.SetHeadingsShown(true);
  LoadAnniversaryTable(list);
  return -1;
}

}  // namespace mx::refs
