#pragma once

// The frame of a full-screen list: list view 1018 of the screen's dialog under a GradientList,
// placed on every resize, with a tap or the Enter key on the list as the screen's choice. The
// home screen, the References and Calculations lists, the category chooser and the unit list are
// list screens, and so is the currency picker; the reference screens are to be.
//
// A screen says what it is made of in a ListScreenFrame, fills its rows in FillRows, and where
// it needs to, places its controls itself (LayOut) and says what a choice does (Choose: the OK
// command unless it says otherwise).

#include "screenparts/GradientList.h"
#include "screenparts/StandardScreen.h"
#include "screenparts/SharedIds.h"

#include <memory>

namespace mx {

// What a tap on the list does.
enum class ListTaps {
  RowChooses,  // a tap on a row, or Enter, chooses; a tap on no row only clears the selection
  AnyChooses,  // a tap anywhere on the list, or Enter, chooses, with no row selected too
  Select,      // taps and Enter only select (the reference tables)
};

// How the rows are drawn.
enum class ListLook {
  Gradient,    // the list screens' look: GradientList's one column and row painting
  OwnColumns,  // full-row selection and nothing else: the screen makes its columns and paints
};

struct ListScreenFrame {
  int dialogId;
  StandardScreen::TitleBand band = StandardScreen::TitleBand::None;
  int menuBarId = res::kMenuBarEmpty;
  ListTaps taps = ListTaps::RowChooses;
  ListLook look = ListLook::Gradient;
};

class ListScreen : public StandardScreen {
 public:
  explicit ListScreen(const ListScreenFrame& frame);
  ~ListScreen() override;

  // The list and its painting; null until the screen is initialised, and on a dialog without
  // list 1018.
  GradientList* Rows() const { return rows_.get(); }

  MX_MESSAGE_MAP(ListScreen, StandardScreen)

 protected:
  // The page set up as StandardScreen does, the frame's menu bar, the list set up and filled,
  // then placed, the row FillRows names selected, and the focus on the list.
  void OnInitDialog(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnListTap(platform::Message& m);
  void OnListReturn(platform::Message& m);

  // Fills the list; returns the row to select and show once the list is placed, or -1 to keep
  // whatever selection the fill made.
  virtual int FillRows(GradientList& rows, platform::ListViewControl& list) = 0;
  // Places the controls in the page: by default the list keeps its top, which lies below the
  // title band, and takes the rest of the page.
  virtual void LayOut();
  // A choice by tap or Enter: by default the OK command, posted.
  virtual void Choose();

  // The list's selected row; -1 for none.
  int SelectedRow() const;

 private:
  ListScreenFrame frame_;
  std::unique_ptr<GradientList> rows_;
};

}  // namespace mx
