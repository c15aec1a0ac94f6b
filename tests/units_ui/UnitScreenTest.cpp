// The unit screen's flows: opening, converting, swapping, the keypad, the category, saving.

#include "UnitsUiFixture.h"
#include "ScreenReaderLog.h"

#include "units/UnitCategory.h"
#include "units/ui/CategoryChooser.h"
#include "units/ui/UnitListScreen.h"

#include "screenparts/OptionsScreen.h"
#include "app/screens/HomeScreen.h"
#include "platform/qt/Density.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"

#include <QAccessible>
#include <QApplication>

namespace mx::units {
namespace {

using test::kLength;
using test::kTemperature;
using S = UnitScreen;

class UnitScreenFlows : public test::UnitsUiTest {};

TEST_F(UnitScreenFlows, FirstOpeningShowsTemperatureInCelsiusOnBothSidesWithEmptyFields) {
  UnitScreen screen;
  driver().Open(screen);
  ASSERT_NE(screen.Category(), nullptr);
  EXPECT_EQ(screen.Category()->Id(), kTemperature);
  EXPECT_EQ(screen.Category()->Name(), u"Temperature");
  EXPECT_EQ(FromUnit(screen), u"°C");
  EXPECT_EQ(ToUnit(screen), u"°C");
  EXPECT_EQ(driver().Text(S::kFromField), u"");
  EXPECT_EQ(driver().Text(S::kToField), u"");
  EXPECT_EQ(screen.Edit(S::kFromField)->Limit(), 48);
  EXPECT_TRUE(screen.Edit(S::kToField)->IsReadOnly());
  EXPECT_EQ(QApplication::focusWidget(), screen.Edit(S::kFromField));
  EXPECT_TRUE(driver().device().IsOkShown());
  screen.Close();
}

TEST_F(UnitScreenFlows, AnEmptyFromFieldConvertsZero) {
  test::UnitsUiTest::StorePair(kTemperature, u"°C", u"F");
  UnitScreen screen;
  driver().Open(screen);
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"32.0000");
  EXPECT_EQ(QApplication::focusWidget(), screen.Edit(S::kFromField));
  screen.Close();
}

TEST_F(UnitScreenFlows, TypingAloneDoesNotConvert) {
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("100"));
  driver().Tap(3005);
  EXPECT_EQ(driver().Text(S::kFromField), u"1005");
  EXPECT_EQ(driver().Text(S::kToField), u"");
  screen.Close();
}

TEST_F(UnitScreenFlows, TwelvePointFiveMetresTypedOnTheKeypadConvertToFeet) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"ft");
  UnitScreen screen;
  driver().Open(screen);
  for (int key : {3001, 3002, 106, 3005}) driver().Tap(key);
  EXPECT_EQ(driver().Text(S::kFromField), u"12.5");
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"41.0105");
  EXPECT_EQ(screen.Category()->FromIndex(), UnitIndex(kLength, u"m"));
  EXPECT_EQ(screen.Category()->ToIndex(), UnitIndex(kLength, u"ft"));
  screen.Close();
}

TEST_F(UnitScreenFlows, PickingAToUnitConvertsAtOnceWithTheNewPair) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"m");
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("12.5"));
  const int feet = UnitIndex(kLength, u"ft");
  driver().ExpectModal([&](platform::Page& page) {
    ASSERT_NE(dynamic_cast<UnitListScreen*>(&page), nullptr);
    driver().TapRow(res::kControlList, feet);
  });
  driver().Tap(S::kToButton);
  EXPECT_EQ(ToUnit(screen), u"ft");
  EXPECT_EQ(driver().Text(S::kToField), u"41.0105");
  EXPECT_EQ(screen.Category()->ToIndex(), feet);
  EXPECT_EQ(QApplication::focusWidget(), screen.Button(S::kToButton)) << "the focus is back on the button of the pick";
  screen.Close();
}

// From the keyboard: Space on the focused From button opens the list, Enter picks, and the focus
// is back on that button; the To field's long result shows its start after the focus passed it.
TEST_F(UnitScreenFlows, APickByKeyboardKeepsTheFocusOnItsButtonAndALongResultShowsItsStart) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"m");
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("123456789012345678901234567890"));
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(driver().Text(S::kToField), u"123456789012345677877719597056.0000");
  platform::EditControl* to = screen.Edit(S::kToField);
  const QImage shown = to->grab().toImage();
  to->setFocus(Qt::TabFocusReason);  // as Tab gives it: the whole text selected
  driver().Pump();
  EXPECT_EQ(to->selectedText().size(), to->text().size());
  EXPECT_EQ(to->cursorPosition(), 0) << "a result with the focus shows its start";
  screen.Button(S::kFromButton)->setFocus(Qt::TabFocusReason);
  driver().Pump();
  EXPECT_EQ(to->grab().toImage(), shown) << "the result shows its start again once the focus left it";

  const int km = UnitIndex(kLength, u"km");
  driver().ExpectModal([&](platform::Page& list) {
    list.List(res::kControlList)->SelectItem(km);
    driver().PressKey(Qt::Key_Return);
  });
  driver().PressKey(Qt::Key_Space);
  EXPECT_EQ(FromUnit(screen), u"km");
  EXPECT_EQ(QApplication::focusWidget(), screen.Button(S::kFromButton));
  screen.Close();
}

// A screen reader reads each unit button by the unit it shows, kept current, the fields by their
// hidden labels, and the title tab as the category's button.
TEST_F(UnitScreenFlows, AScreenReaderReadsTheUnitsShownAndTheCategory) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"ft");
  UnitScreen screen;
  driver().Open(screen);
  const auto name = [](QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
  };
  EXPECT_EQ(name(screen.Button(S::kFromButton)), QStringLiteral("From unit: m"));
  EXPECT_EQ(name(screen.Button(S::kToButton)), QStringLiteral("To unit: ft"));
  EXPECT_EQ(name(screen.Edit(S::kFromField)), QStringLiteral("From:"));
  EXPECT_EQ(name(screen.Edit(S::kToField)), QStringLiteral("To:"));
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandSwap));
  EXPECT_EQ(name(screen.Button(S::kFromButton)), QStringLiteral("From unit: ft"));
  EXPECT_EQ(name(screen.Button(S::kToButton)), QStringLiteral("To unit: m"));
  QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(&screen)->child(0);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->role(), QAccessible::Button);
  EXPECT_EQ(tab->text(QAccessible::Name), QStringLiteral("Length"));
  screen.Close();
}

// Each conversion is said at once, whatever has the focus: after Convert, Swap and a pick.
TEST_F(UnitScreenFlows, AScreenReaderHearsEachConversion) {
  Settings().Category = kLength;
  StorePair(kLength, u"in", u"mm");
  test::ScreenReaderLog reader;
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("12"));
  EXPECT_EQ(reader.Take(), std::vector<std::string>{});
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"12 in = 304.8000 mm"});
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandSwap));
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"12 mm = 0.4724 in"});
  driver().ExpectModal([&](platform::Page&) { driver().TapRow(res::kControlList, UnitIndex(kLength, u"ft")); });
  driver().Tap(S::kToButton);
  driver().Pump();
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"12 mm = 0.0394 ft"});
  screen.Close();
}

TEST_F(UnitScreenFlows, SwapExchangesTheUnitsAndConverts) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"ft");
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("2"));
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandSwap));
  EXPECT_EQ(FromUnit(screen), u"ft");
  EXPECT_EQ(ToUnit(screen), u"m");
  EXPECT_EQ(driver().Text(S::kToField), u"0.6096");
  EXPECT_EQ(screen.Category()->FromIndex(), UnitIndex(kLength, u"ft"));
  screen.Close();
}

TEST_F(UnitScreenFlows, ChoosingACategoryEmptiesBothFields) {
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("20"));
  driver().Tap(S::kConvert);
  ASSERT_FALSE(driver().Text(S::kToField).empty());

  driver().ExpectModal([&](platform::Page& page) {
    auto* chooser = dynamic_cast<CategoryChooser*>(&page);
    ASSERT_NE(chooser, nullptr);
    platform::ListViewControl* list = page.List(res::kControlList);
    for (int row = 0; row < list->ItemCount(); ++row) {
      if (list->ItemData(row) == kLength) driver().TapRow(res::kControlList, row);
    }
  });
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandChooseCategory));
  EXPECT_EQ(screen.Category()->Name(), u"Length");
  EXPECT_EQ(Settings().Category, kLength);
  EXPECT_EQ(FromUnit(screen), u"mm");
  EXPECT_EQ(driver().Text(S::kFromField), u"");
  EXPECT_EQ(driver().Text(S::kToField), u"");
  // Leaving Temperature stored its pair and the new category.
  EXPECT_EQ(StoredDword(u"", u"Category"), kLength);
  screen.Close();
}

TEST_F(UnitScreenFlows, LeavingTheChooserWithoutAChoiceRebuildsTheCategoryAndEmptiesBothFields) {
  Settings().Category = kLength;
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("3"));
  const int feet = UnitIndex(kLength, u"ft");
  driver().ExpectModal([&](platform::Page&) { driver().TapRow(res::kControlList, feet); });
  driver().Tap(S::kToButton);
  ASSERT_FALSE(driver().Text(S::kToField).empty());

  driver().ExpectModal([&](platform::Page& page) {
    platform::ListViewControl* list = page.List(res::kControlList);
    ASSERT_GE(list->SelectedIndex(), 0);
    EXPECT_EQ(list->ItemData(list->SelectedIndex()), kLength);
    driver().PressKey(Qt::Key_Escape);
  });
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandChooseCategory));
  EXPECT_EQ(screen.Category()->Id(), kLength);
  EXPECT_EQ(driver().Text(S::kFromField), u"");
  EXPECT_EQ(driver().Text(S::kToField), u"");
  // The rebuilt category has the pair of the last conversion.
  EXPECT_EQ(ToUnit(screen), u"ft");
  screen.Close();
}

TEST_F(UnitScreenFlows, TheChosenPairIsStoredWhenTheScreenClosesAndComesBackAfterARestart) {
  Settings().Category = kLength;
  Settings().Selection[kLength] = 0x00010000u;  // bits 16-31 are kept as they are
  const int metres = UnitIndex(kLength, u"m");
  const int feet = UnitIndex(kLength, u"ft");
  {
    UnitScreen screen;
    driver().Run(screen, [&](platform::Page&) {
      driver().ExpectModal([&](platform::Page&) { driver().TapRow(res::kControlList, metres); });
      driver().Tap(S::kFromButton);
      driver().ExpectModal([&](platform::Page&) { driver().TapRow(res::kControlList, feet); });
      driver().Tap(S::kToButton);
      driver().PressOk();
    });
  }
  EXPECT_EQ(StoredDword(u"Selection", u"C2"), static_cast<std::uint32_t>(0x00010000u | metres | feet << 8));
  EXPECT_EQ(StoredDword(u"", u"Category"), kLength);

  // A new start reads the settings again.
  Settings() = SettingsStore{};
  LoadSettings();
  UnitScreen again;
  driver().Open(again);
  EXPECT_EQ(again.Category()->Name(), u"Length");
  EXPECT_EQ(FromUnit(again), u"m");
  EXPECT_EQ(ToUnit(again), u"ft");
  again.Close();
}

TEST_F(UnitScreenFlows, TheHomeScreensFirstEntryOpensTheUnitScreen) {
  HomeScreen home;
  driver().Open(home);
  bool opened = false;
  driver().ExpectModal([&](platform::Page& page) {
    opened = dynamic_cast<UnitScreen*>(&page) != nullptr;
    driver().PressOk();
  });
  driver().TapRow(res::kControlList, 0);
  EXPECT_TRUE(opened);
  home.Close();
}

TEST_F(UnitScreenFlows, OptionsAndTheCalculatorOpenFromTheMenu) {
  driver().processes.onPath[u"xcalc"] = u"/usr/bin/xcalc";
  UnitScreen screen;
  driver().Open(screen);
  bool options = false;
  driver().ExpectModal([&](platform::Page& page) {
    options = dynamic_cast<OptionsScreen*>(&page) != nullptr;
    page.EndDialog(platform::IDOK);
  });
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandOptions));
  EXPECT_TRUE(options);
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandCalculator));
  ASSERT_EQ(driver().processes.started.size(), 1u);
  EXPECT_EQ(driver().processes.started[0].program, u"/usr/bin/xcalc");
  screen.Close();
}

// A hand-edited registry may name a category that does not exist: the screen shows none,
// converts nothing and lets the user choose one.
TEST_F(UnitScreenFlows, AStoredCategoryOutsideTheTableLeavesTheScreenWithoutOneUntilOneIsChosen) {
  Settings().Category = 25;
  UnitScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.Category(), nullptr);
  EXPECT_EQ(screen.FromButton().UnitIndex(), -1);
  driver().Type(S::kFromField, QStringLiteral("4"));
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"");
  driver().Tap(S::kFromButton);  // lists nothing: no modal page opens

  driver().ExpectModal([&](platform::Page& page) {
    EXPECT_EQ(page.List(res::kControlList)->SelectedIndex(), -1);
    driver().TapRow(res::kControlList, 0);
  });
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandChooseCategory));
  ASSERT_NE(screen.Category(), nullptr);
  EXPECT_EQ(screen.Category()->Name(), u"Acceleration");
  screen.Close();
}

// The To field as the user sees it after choosing in Options, opened from the screen's menu,
// with the driver's fixed number conventions: "." for decimals, "," between groups of three.
class UnitScreenOptions : public test::UnitsUiTest {
 protected:
  // Opens Options from the menu, sets the box and the decimal places as shown, and leaves it.
  void ChooseOptions(bool grouping, std::u16string_view places) {
    driver().ExpectModal([&](platform::Page& page) {
      ASSERT_NE(dynamic_cast<OptionsScreen*>(&page), nullptr);
      if (page.CheckBox(OptionsScreen::kDigitGrouping)->IsChecked() != grouping) driver().Tap(OptionsScreen::kDigitGrouping);
      driver().ChooseComboRow(OptionsScreen::kDecimalPlaces, places);
      driver().PressOk();
    });
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandOptions));
  }

  // 1234567.89 metres to feet, typed in.
  void OpenOnMetres(UnitScreen& screen) {
    Settings().Category = kLength;
    StorePair(kLength, u"m", u"ft");
    driver().Open(screen);
    driver().Type(S::kFromField, QStringLiteral("1234567.89"));
  }
};

TEST_F(UnitScreenOptions, GroupingAndDecimalPlacesShowInTheResultAtTheNextConvert) {
  UnitScreen screen;
  OpenOnMetres(screen);
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"4050419.5866");  // four places, no grouping at first

  struct Row {
    bool grouping;
    const char16_t* places;
    const char16_t* shown;
  };
  const Row rows[] = {
      {true, u"(Unlimited)", u"4,050,419.58661417290568"},
      {true, u"2", u"4,050,419.59"},
      {true, u"8", u"4,050,419.58661417"},
      {false, u"(Unlimited)", u"4050419.58661417290568"},
      {false, u"2", u"4050419.59"},
  };
  std::u16string before = driver().Text(S::kToField);
  for (const Row& row : rows) {
    SCOPED_TRACE(platform::ToQString(row.places).toStdString() + (row.grouping ? ", grouped" : ""));
    ChooseOptions(row.grouping, row.places);
    EXPECT_EQ(driver().Text(S::kToField), before);  // leaving Options reformats nothing
    driver().Tap(S::kConvert);
    EXPECT_EQ(driver().Text(S::kToField), row.shown);
    before = driver().Text(S::kToField);
  }
  screen.Close();
}

TEST_F(UnitScreenOptions, GroupedResultsTakeTheLocalesSeparators) {
  driver().locale.values.decimalSeparator = u",";
  driver().locale.values.thousandSeparator = u".";
  UnitScreen screen;
  OpenOnMetres(screen);
  ChooseOptions(true, u"2");
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"4.050.419,59");
  ChooseOptions(true, u"(Unlimited)");
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"4.050.419,58661417290568");
  screen.Close();
}

}  // namespace
}  // namespace mx::units
