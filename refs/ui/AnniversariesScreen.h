#pragma once

// The wedding anniversary gifts (entry 13 of the References list): "WedAnni.dat" under its
// headings in the whole screen, nothing selected at first, with "Done" on its menu bar. Done,
// Cancel and the menu bar's "Done" and "Cancel" end it.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/ReferenceScreen.h"

namespace mx::refs {

class AnniversariesScreen : public ReferenceScreen, public CodeListIds {
 public:
  AnniversariesScreen();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
};

}  // namespace mx::refs
