#pragma once

// The country and region codes (entry 3 of the References list): the names of
// "CountryAbbr.dat" in file order beside their codes, with the letter index bar.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/ReferenceScreen.h"

namespace mx::refs {

class CountryCodesScreen : public ReferenceScreen, public CodeListIds {
 public:
  CountryCodesScreen();

  MX_MESSAGE_MAP(CountryCodesScreen, ReferenceScreen)

  void OnCountryCard() { OpenSelectedCountryCard(); }

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  std::u16string SelectedCountry() const override;
};

}  // namespace mx::refs
