#pragma once

// The world voltages and sockets (entry 9 of the References list), in two views chosen in the
// combo box: the countries' voltages, frequencies and socket types of "VoltPlugs.dat" (list
// view 1018, shaded), or the gallery of socket types with their pictures from "wPlugs.dll"
// (list view 1086). Changing the view only shows one list and hides the other, so each keeps
// its scroll position and selection. Done and Cancel end the screen.

#include "refs/ui/PictureList.h"
#include "refs/ui/ReferenceScreen.h"
#include "refs/ui/SocketListIds.h"

namespace mx::refs {

class VoltagesScreen : public ReferenceScreen, public SocketListIds {
 public:
  VoltagesScreen();

  // List view 1086 of the socket gallery; null before the screen is initialised.
  platform::ListViewControl* SocketList() const { return List(kSockets); }
  const PictureList& Pictures() const { return pictures_; }

  MX_MESSAGE_MAP(VoltagesScreen, ReferenceScreen)

  void OnCountryCard() { OpenSelectedCountryCard(); }

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void LayOut() override;
  void OnViewChange(platform::Message& m);
  std::u16string SelectedCountry() const override;
  // The gallery when its view is chosen, its rows by their sockets' names.
  platform::ListViewControl* PlaceList() const override;
  int RowAt(const RowPlace& place) const override;

 private:
  void ShowView(int view);

  PictureList pictures_;
};

}  // namespace mx::refs
