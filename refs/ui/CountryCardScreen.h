#pragma once

// The country card (an entry of the References list): the countries of the join by name, with
// the letter index bar and type-ahead; a tap or Enter on one opens its card, a page of what the
// program knows of it (CountryCardPage). Done ends the screen.

#include "refs/CountryCards.h"
#include "refs/ui/CodeListIds.h"
#include "refs/ui/ReferenceScreen.h"

#include <string_view>

namespace mx::refs {

class CountryCardScreen : public ReferenceScreen, public CodeListIds {
 public:
  CountryCardScreen();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void Choose() override;

 private:
  CountryJoin join_;
};

// Opens the card of a country named as any data file names it, over the active screen; false
// when no country has that name.
bool OpenCountryCard(std::u16string_view name);

}  // namespace mx::refs
