#pragma once

// The References and Calculations lists: their entries in alphabetical order under a title band,
// each row holding its entry's index; the chosen index goes to the list's launcher.

#include "screenparts/ListScreen.h"

#include <string_view>

namespace mx {

// What tells the two lists apart.
struct EntryListKind {
  int titleStringId;
  int firstStringId;  // entry i reads string firstStringId + i
  int entryCount;
  int rowIconId;
  bool (*launch)(int index);
  std::u16string_view helpAnchor;
};

class EntryListScreen : public ListScreen {
 public:
  explicit EntryListScreen(const EntryListKind& kind);

  MX_MESSAGE_MAP(EntryListScreen, ListScreen)

  void OnInitDialog(platform::Message& m);

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // Hands the selected row's entry to the launcher; Enter with no row selected hands entry 0.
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
