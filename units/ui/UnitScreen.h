#pragma once

// The unit conversion screen: the current category as a tab-shaped title, the From field over
// its unit button, the To field over its unit button, the keypad with Convert, and the menu
// bar. It converts on Convert, after a unit is picked and after Swap; typing alone does not.

#include "units/UnitCategory.h"
#include "units/UnitPairList.h"
#include "units/ui/TitleTab.h"
#include "units/ui/UnitButton.h"
#include "units/ui/UnitScreenIds.h"

#include "screenparts/Keypad.h"
#include "screenparts/StandardScreen.h"

#include <QFont>
#include <QImage>

#include <memory>
#include <optional>

namespace mx::units {

class UnitScreen : public StandardScreen, public UnitScreenIds {
 public:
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

  // A screen reader meets the title tab as a button named by the category, whose press opens the
  // category chooser as a tap does.
  int PartCount() const override { return category_ ? 1 : 0; }
  platform::PaintedPart Part(int index) const override;
  void PressPart(int index) override;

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
  void OnRecent();
  void OnAddFavourite();
  void OnRemoveFavourite();

 protected:
  // Stores the category's From/To pair in the settings record and saves it.
  void Ending(int result) override;
  // A pick converts as Convert does, and is heard the same.
  bool AnswersUser(const platform::Message& m) const override;
  // A conversion is heard as "12 in = 304.8000 mm".
  std::u16string ResultAnnouncement(std::span<QWidget* const> changed) const override;

 private:
  void MakeMenuBar();
  void PlaceUnitButton(UnitButton& button, int buttonId, int labelId, int fieldId);
  void PlaceConvert();
  void ChangeCategory(int id);
  void StoreSelection();
  // The pair shown; none without a category.
  std::optional<PairChoice> CurrentPair() const;
  // Makes the pair shown the newest of the recent pairs.
  void RememberPair();
  // The From field's number in the To unit, into the To field; the focus stays where it is.
  void Convert();
  const QImage& Gradient(const QRect& client, qreal pixelRatio);

  std::unique_ptr<UnitCategory> category_;
  Keypad keypad_;
  UnitButton from_;
  UnitButton to_;
  QFont titleFont_;
  QImage gradient_;  // the page's gradient at its size, drawn once
};

// Opens the unit screen from the home screen and destroys it when it closes.
void OpenUnitScreen();
// Opens the unit screen on the category with the unit as From (the find list's choice): the To
// unit stays, or becomes the former From when it is that unit. Ids outside the tables open the
// screen as it was left.
void OpenUnitScreenOn(int categoryId, int fromUnit);

}  // namespace mx::units
