// The currency picker over the delivered lists: two columns, the preselection, Done, a tap or
// Enter as Done, the beep without a selection, and the code it was given when left otherwise.

#include "CurrencyUiFixture.h"

#include "currency/ui/CurrencyPicker.h"

#include "screenparts/SharedIds.h"

namespace mx::currency {
namespace {

using platform::ListViewControl;

class CurrencyPickerTest : public test::CurrencyUiTest {
 protected:
  ListViewControl& List(platform::Page& picker) { return *picker.List(res::kControlList); }
  std::u16string Selected(platform::Page& picker) {
    const int row = List(picker).SelectedIndex();
    return row < 0 ? u"(none)" : List(picker).ItemText(row, 0);
  }
};

TEST_F(CurrencyPickerTest, ListsCodesBesideNamesWithTheGivenCodeSelectedIgnoringCase) {
  CurrencyPicker picker(PickerList::AllCurrencies, u"eur");
  driver().Open(picker);
  ListViewControl& list = List(picker);
  EXPECT_EQ(list.ItemCount(), 178);
  ASSERT_EQ(list.ColumnCount(), 2);
  EXPECT_EQ(list.ColumnWidth(0), 40);
  EXPECT_EQ(list.ItemText(0, 0), u"AED");
  const int row = list.SelectedIndex();
  ASSERT_GE(row, 0);
  EXPECT_EQ(list.ItemText(row, 0), u"EUR");
  EXPECT_EQ(list.ItemText(row, 1), u"Euro");
  EXPECT_TRUE(list.IsRowVisible(row));
  EXPECT_EQ(list.geometry(), QRect(QPoint(0, 0), picker.ClientSize()));
  EXPECT_TRUE(driver().device().IsOkShown());
  EXPECT_EQ(driver().waitCursor.shown, 1);
  EXPECT_EQ(driver().waitCursor.depth, 0);
  picker.Close();

  CurrencyPicker unknown(PickerList::Euro, u"ZZZ");
  driver().Open(unknown);
  EXPECT_EQ(List(unknown).ItemCount(), 22);
  EXPECT_EQ(Selected(unknown), u"(none)");
  unknown.Close();
}

TEST_F(CurrencyPickerTest, DoneTakesTheSelectedCodeAndBeepsWithoutOne) {
  CurrencyPicker picker(PickerList::Euro, u"XYZ");
  driver().Run(picker, [&](platform::Page&) {
    driver().PressOk();
    EXPECT_EQ(driver().beeper.beeps, 1);
    EXPECT_FALSE(picker.HasEnded());
    List(picker).SetSelection(5);
    driver().PressOk();
  });
  EXPECT_EQ(picker.Code(), u"FRF");
}

TEST_F(CurrencyPickerTest, ATapOnARowOrEnterIsDone) {
  CurrencyPicker tapped(PickerList::Euro, u"EUR");
  driver().Run(tapped, [&](platform::Page&) { driver().TapRow(res::kControlList, 6); });
  EXPECT_EQ(tapped.Code(), u"DEM");

  CurrencyPicker entered(PickerList::Euro, u"EUR");
  driver().Run(entered, [&](platform::Page&) {
    driver().PressKey(Qt::Key_Down);
    driver().PressKey(Qt::Key_Return);
  });
  EXPECT_EQ(entered.Code(), u"ATS");

  // A tap below the rows leaves nothing selected: it beeps and the picker stays.
  MakeCurrencyDriver({.screen = QSize(240, 800)});
  CurrencyPicker below(PickerList::Euro, u"EUR");
  driver().Run(below, [&](platform::Page&) {
    driver().TapBelowRows(res::kControlList);
    EXPECT_EQ(driver().beeper.beeps, 1);
    EXPECT_FALSE(below.HasEnded());
    driver().PressKey(Qt::Key_Escape);
  });
  EXPECT_EQ(below.Code(), u"EUR");
}

TEST_F(CurrencyPickerTest, EscapeAndTheDeviceClosingKeepTheGivenCode) {
  CurrencyPicker escaped(PickerList::AllCurrencies, u"USD");
  driver().Run(escaped, [&](platform::Page&) {
    List(escaped).SetSelection(0);
    driver().PressKey(Qt::Key_Escape);
  });
  EXPECT_EQ(escaped.Code(), u"USD");

  CurrencyPicker closed(PickerList::AllCurrencies, u"USD");
  driver().Run(closed, [&](platform::Page&) {
    List(closed).SetSelection(0);
    driver().device().close();
  });
  EXPECT_EQ(closed.Code(), u"USD");
}

TEST_F(CurrencyPickerTest, WithoutItsFileTheListIsEmptyAndDoneOnlyBeeps) {
  std::filesystem::remove(ProgramFolder() / "CurrencyCode.dat");
  CurrencyPicker picker(PickerList::AllCurrencies, u"USD");
  driver().Run(picker, [&](platform::Page&) {
    EXPECT_EQ(List(picker).ItemCount(), 0);
    driver().PressOk();
    EXPECT_EQ(driver().beeper.beeps, 1);
    driver().PressKey(Qt::Key_Escape);
  });
  EXPECT_EQ(picker.Code(), u"USD");
}

}  // namespace
}  // namespace mx::currency
