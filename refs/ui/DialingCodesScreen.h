#pragma once

// The international dialing codes (entry 0 of the References list): the countries of
// "Countries.dat" in file order beside their dialing codes, each item's data its code's leading
// number, with Find and Find Again and the letter index bar.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/CodeSearchScreen.h"

namespace mx::refs {

class DialingCodesScreen : public CodeSearchScreen, public CodeListIds {
 public:
  DialingCodesScreen();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
};

}  // namespace mx::refs
