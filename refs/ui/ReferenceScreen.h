#pragma once

// What every reference screen shares: a full-screen page of the screen's template with the
// Done button and the screen's menu bar, list view 1018 in full-row selection with its even rows
// shaded, the `LetterIndexBar` on the screens that have one, the layout of the screen's kind at
// every resize, closing by Done (and by Cancel where the screen says so), and help at an anchor
// or passed up. A screen fills its list in FillRows, with the loaders of ListLoaders.h.

#include "refs/ListLayout.h"
#include "refs/ReferenceSection.h"
#include "refs/ui/LetterIndexBar.h"

#include "screenparts/ListScreen.h"
#include "screenparts/SharedIds.h"

#include <QColor>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mx::refs {

// The colours even rows are shaded in.
enum class RowShade {
  None,       // the care labels
  PaleBlue,   // RGB(207, 217, 246): most screens
  PaleGreen,  // RGB(196, 255, 198): city area codes and emergency numbers
};

// How the screen may be ended besides its Done button (IDOK).
enum class ReferenceClosing {
  Done,                 // only the Done button, which the Escape key sends
  DoneOrCancel,         // IDCANCEL too, which the Escape key sends
  DoneCancelOrMenuBar,  // IDCANCEL and the menu bar's "Done" and "Cancel" too
};

struct ReferenceFrame {
  int dialogId;
  int menuBarId = res::kMenuBarEmpty;
  ListScreenLayout layout = ListScreenLayout::Sheet;
  RowShade shade = RowShade::PaleBlue;
  bool letterBar = false;
  ReferenceClosing closing = ReferenceClosing::Done;
  ListTaps taps = ListTaps::Select;  // a table's rows are only selected; a chooser's choose
  std::u16string_view helpAnchor{};  // the screen's section of the help file
};

QColor ShadeColor(RowShade shade);

class ReferenceScreen : public ListScreen {
 public:
  explicit ReferenceScreen(const ReferenceFrame& frame);
  ~ReferenceScreen() override;

  // List view 1018; null before the screen is initialised.
  platform::ListViewControl* ListView() const;
  // The bar; null on screens without one, and until the screen is initialised.
  LetterIndexBar* LetterBar() const { return letterBar_.get(); }

  // Selects the row alone, scrolls it into view whole and gives the list the focus.
  void SelectAndShow(int row);

  // Where the screen opens, for a row the home screen's find list chose: the section its combo
  // box chooses, as the user's choice would, then the row selected and in view. Before RunModal.
  void ShowAtStart(RowPlace place) { startPlace_ = std::move(place); }

  MX_MESSAGE_MAP(ReferenceScreen, ListScreen)

 protected:
  void OnInitDialog(platform::Message& m);
  void OnLetterCell(platform::Message& m);
  void OnCancel();
  void OnMenuDone();
  void OnMenuCancel();
  // Tools, "Country card", on the screens whose menu bar has it: the selected country's card,
  // or a beep when no row is a country's.
  void OpenSelectedCountryCard();

  // The country of the list's selected row, for its card (Tools, "Country card"); empty on a
  // screen whose rows are no countries, or with none selected.
  virtual std::u16string SelectedCountry() const { return {}; }
  // The first column's text of the list's selected row; empty with none selected.
  std::u16string SelectedRowName() const;

  // The list a place's row stands in once its section is shown: list view 1018, but on a
  // screen that shows another list for the section.
  virtual platform::ListViewControl* PlaceList() const { return ListView(); }
  // The row of that list a place stands for: the first whose column 0 reads the place's name,
  // or the place's row for an empty name; -1 for none. A screen whose rows show pictures finds
  // the row by its picture's text.
  virtual int RowAt(const RowPlace& place) const;

  // The layout of the screen's kind; the list's selected row stays in view.
  void LayOut() override;
  // The width the columns share: the screen's.
  int ShareWidth() const { return ClientSize().width(); }

 private:
  void ShowPlace(const RowPlace& place);
  static void SelectAndShow(platform::ListViewControl& list, int row);

  ReferenceFrame frame_;
  std::unique_ptr<LetterIndexBar> letterBar_;
  std::optional<RowPlace> startPlace_;
};

}  // namespace mx::refs
