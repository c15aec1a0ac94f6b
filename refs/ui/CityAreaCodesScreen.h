#pragma once

// The city area codes (entry 1 of the References list): the states, provinces and countries of
// "CityArea.dat" in the sorted combo box, and the cities of the one chosen, sorted, beside their
// area codes (each item's data), with Find and Find Again and the letter index bar. The file is
// read once, into the entry store; choosing a group refills the list from the store.

#include "refs/EntryStore.h"
#include "refs/ui/CodeSearchScreen.h"
#include "refs/ui/GroupListIds.h"

namespace mx::refs {

class CityAreaCodesScreen : public CodeSearchScreen, public GroupListIds {
 public:
  CityAreaCodesScreen();

  const CityAreaStore& Store() const { return store_; }

  MX_MESSAGE_MAP(CityAreaCodesScreen, CodeSearchScreen)

  void OnGroupChange(platform::Message& m);

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;

 private:
  // The cities stored under exactly the combo box's selected text; no item selected.
  void FillCities();

  CityAreaStore store_;
};

}  // namespace mx::refs
