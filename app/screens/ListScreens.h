#pragma once

// The References and Calculations lists: their subsystems' rows under a title band, in the order
// of their tables (alphabetical), each list row holding its row's index in the table.

#include "screenparts/ListScreen.h"
#include "screenparts/ScreenOpener.h"

#include <span>
#include <string_view>

namespace mx {

// What tells the two lists apart.
struct EntryListKind {
  int titleStringId;
  std::span<const EntryRow> (*rows)();
  std::u16string_view helpAnchor;
};

class EntryListScreen : public ListScreen {
 public:
  explicit EntryListScreen(const EntryListKind& kind);

  MX_MESSAGE_MAP(EntryListScreen, ListScreen)

  void OnInitDialog(platform::Message& m);

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // Opens the selected row's screen; Enter with no row selected opens the first row's.
  void Choose() override;

 private:
  const EntryListKind& kind_;
};

class ReferencesListScreen : public EntryListScreen {
 public:
  ReferencesListScreen();
};

class CalculationsListScreen : public EntryListScreen {
 public:
  CalculationsListScreen();
};

void OpenReferencesList();
void OpenCalculationsList();

}  // namespace mx
