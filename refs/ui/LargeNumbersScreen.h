#pragma once

// The names of large numbers (entry 6 of the References list): "LargeNum.dat" under its
// headings in three columns that always share the screen's width, the first row selected.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/ReferenceScreen.h"

namespace mx::refs {

class LargeNumbersScreen : public ReferenceScreen, public CodeListIds {
 public:
  LargeNumbersScreen();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
};

}  // namespace mx::refs
