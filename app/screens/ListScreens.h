#pragma once

// The References and Calculations lists: their entries in alphabetical order, each row holding
// its entry's index; the chosen index goes to the list's launcher.

#include "app/common/GradientList.h"
#include "app/common/StandardScreen.h"

#include <memory>

namespace mx {

// What tells the two lists apart.
struct EntryListKind {
  int titleStringId;
  int firstStringId;  // entry i reads string firstStringId + i
  int entryCount;
  int rowIconId;
  bool (*launch)(int index);
};

class EntryListScreen : public StandardScreen {
 public:
  explicit EntryListScreen(const EntryListKind& kind);
  ~EntryListScreen() override;

  GradientList* Rows() const { return rows_.get(); }

  MX_MESSAGE_MAP(EntryListScreen, StandardScreen)

  void OnInitDialog(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnListTap(platform::Message& m);
  void OnListReturn(platform::Message& m);

 private:
  void LayOut();
  void LaunchSelectedEntry();

  const EntryListKind& kind_;
  std::unique_ptr<GradientList> rows_;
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
