#pragma once

// The unit conversion screen: the current category as a tab-shaped title, the From field over
// its unit button, the To field over its unit button, the keypad with Convert, and the menu
// bar. It converts on Convert, after a unit is picked and after Swap; typing alone does not.

#include "units/UnitCategory.h"
#include "units/ui/TitleTab.h"
#include "units/ui/UnitButton.h"

#include "app/common/Keypad.h"
#include "app/common/StandardScreen.h"

#include <QFont>

#include <memory>

namespace mx::units {

class UnitScreen : public StandardScreen {
 public:
  // Controls of dialog 129 and the screen's commands.
  static constexpr int kFromField = 102;
  static constexpr int kToField = 104;
  static constexpr int kFromButton = 1112;
  static constexpr int kToButton = 1113;
  static constexpr int kFromLabel = 1051;
  static constexpr int kToLabel = 1052;
  static constexpr int kConvert = 101;
  static constexpr int kCommandCopy = 40024;
  static constexpr int kCommandPaste = 40025;
  static constexpr int kCommandOptions = 40026;
  static constexpr int kCommandChooseCategory = 40040;
  static constexpr int kCommandSwap = 40081;
  static constexpr int kCommandCalculator = 40082;
  static constexpr int kFromFieldLimit = 48;

  UnitScreen();
  // Destroying the category stores its unit pair and saves the settings.
  ~UnitScreen() override;

  UnitCategory* Category() const { return category_.get(); }
  const UnitButton& FromButton() const { return from_; }
  const UnitButton& ToButton() const { return to_; }
  const QFont& TitleFont() const { return titleFont_; }
  // The title tab for the current category, as it is painted and tapped.
  TitleTab CurrentTitleTab() const;

  MX_MESSAGE_MAP(UnitScreen, StandardScreen)

  bool ForKeypad(platform::Message& m);
  void OnInitDialog(platform::Message& m);
  void OnPaint(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnTapReleased(platform::Message& m);
  void OnMenuPopup(platform::Message& m);
  void OnUnitPicked(platform::Message& m);
  void OnConvert();
  void OnCopy();
  void OnPaste();
  void OnChooseCategory();
  void OnSwap();
  void OnOptions();
  void OnCalculator();

 private:
  void MakeMenuBar();
  void PlaceUnitButton(UnitButton& button, int buttonId, int labelId, int fieldId);
  void PlaceConvert();
  void ChangeCategory(int id);

  std::unique_ptr<UnitCategory> category_;
  Keypad keypad_;
  UnitButton from_;
  UnitButton to_;
  QFont titleFont_;
};

// Opens the unit screen from the home screen and destroys it when it closes.
void OpenUnitScreen();

}  // namespace mx::units
