#pragma once

// The worldwide emergency numbers (entry 2 of the References list): the red notice of the two
// numbers that work everywhere, the countries of "EmerNums.dat" in the sorted combo box, and the
// places, services and numbers of the one chosen, sorted by place, with the letter index bar and
// "About". The file is read once, into the entry store; choosing a country refills the list.

#include "refs/EntryStore.h"
#include "refs/ui/EmergencyListIds.h"
#include "refs/ui/ReferenceScreen.h"

namespace mx::refs {

class EmergencyNumbersScreen : public ReferenceScreen, public EmergencyListIds {
 public:
  EmergencyNumbersScreen();

  const EmergencyStore& Store() const { return store_; }

  MX_MESSAGE_MAP(EmergencyNumbersScreen, ReferenceScreen)

  void OnCountryCard() { OpenSelectedCountryCard(); }

  void OnCountryChange(platform::Message& m);
  void OnNoticeColors(platform::Message& m);
  void OnAbout();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  std::u16string SelectedCountry() const override;

 private:
  // The entries stored under exactly the combo box's selected text; no item selected.
  void FillNumbers();
  void LayOutNoticeColumns();

  EmergencyStore store_;
};

}  // namespace mx::refs
