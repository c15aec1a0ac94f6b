#pragma once

// The country and region codes (entry 3 of the References list): the names of
// "CountryAbbr.dat" in file order beside their codes, with the letter index bar.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/ReferenceScreen.h"

namespace mx::refs {

class CountryCodesScreen : public ReferenceScreen, public CodeListIds {
 public:
  CountryCodesScreen();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
};

}  // namespace mx::refs
