// The euro screen: the defaults, Convert at the fixed rates, the picker over the euro's list,
// the grouped form, a code outside the table, help, and EuroSel stored however it ends.

#include "CurrencyUiFixture.h"
#include "ScreenReaderLog.h"
#include "TestEnvironment.h"

#include "currency/logic/CodeSelection.h"
#include "currency/ui/CurrencyPicker.h"
#include "currency/ui/EuroScreen.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"
#include "shared/settings/SettingsStore.h"

#include <array>

namespace mx::currency {
namespace {

using Four = std::array<std::u16string, 4>;
using Five = std::array<std::u16string, 5>;

class EuroScreenTest : public test::CurrencyUiTest {
 protected:
  Four Results() { return {Result(1), Result(2), Result(3), Result(4)}; }
  Five Codes() { return {Code(0), Code(1), Code(2), Code(3), Code(4)}; }
  void ConvertHundred() {
    driver().Type(kAmountField, QStringLiteral("100"));
    EXPECT_TRUE(driver().ChooseMenu(kConvert));
  }
  // Taps the button and, in the picker, the row of the code.
  void Pick(int button, std::u16string_view code) {
    driver().ExpectModal([this, code](platform::Page& page) {
      ASSERT_NE(dynamic_cast<CurrencyPicker*>(&page), nullptr);
      const platform::ListViewControl* list = page.List(res::kControlList);
      EXPECT_EQ(list->ItemCount(), 22);
      preselected = list->SelectedIndex() >= 0 ? list->ItemText(list->SelectedIndex(), 0) : u"(none)";
      for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == code) driver().TapRow(res::kControlList, row);
      }
    });
    driver().Tap(button);
  }
  std::u16string preselected;
};

TEST_F(EuroScreenTest, TheDefaultsConvertAtTheFixedRatesWithoutRateFieldsOrTools) {
  EuroScreen screen;
  driver().Open(screen);
  EXPECT_EQ(Codes(), (Five{u"EUR", u"DEM", u"FRF", u"ITL", u"NLG"}));
  for (int target = 1; target <= 4; ++target) {
    EXPECT_FALSE(screen.Item(RateField(target))->isVisible()) << target;
    EXPECT_TRUE(screen.Item(ResultField(target))->isVisible()) << target;
  }
  EXPECT_EQ(Results(), (Four{u"", u"", u"", u""}));
  EXPECT_EQ(screen.Edit(kAmountField)->Limit(), 32);
  platform::MenuBar& bar = *screen.Bar();
  EXPECT_EQ(bar.ButtonText(1), u"Tools");
  EXPECT_FALSE(bar.IsButtonEnabled(1));
  bar.PressButton(1);
  EXPECT_EQ(bar.OpenMenu(), nullptr);

  ConvertHundred();
  EXPECT_EQ(Results(), (Four{u"195.58", u"655.96", u"193627.00", u"220.37"}));
  driver().Type(kAmountField, QStringLiteral("0"));
  driver().PressKey(Qt::Key_Return);  // Enter converts as the soft key does
  EXPECT_EQ(Results(), (Four{u"1955.83", u"6559.57", u"1936270.00", u"2203.71"}));
  screen.Close();
}

// The results are said as the currency screen's are, each by its code.
TEST_F(EuroScreenTest, AScreenReaderHearsTheResults) {
  test::ScreenReaderLog reader;
  EuroScreen screen;
  driver().Open(screen);
  ConvertHundred();
  EXPECT_EQ(reader.Take(), std::vector<std::string>{
                               "DEM amount 195.58, FRF amount 655.96, ITL amount 193627.00, NLG amount 220.37"});
  screen.Close();
}

TEST_F(EuroScreenTest, PickedCodesConvertAtOnce) {
  EuroScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  Pick(kSourceButton, u"DEM");
  EXPECT_EQ(preselected, u"EUR");
  Pick(TargetButton(1), u"FRF");
  EXPECT_EQ(preselected, u"DEM");
  EXPECT_EQ(Codes(), (Five{u"DEM", u"FRF", u"FRF", u"ITL", u"NLG"}));
  EXPECT_EQ(Result(1), u"335.39");
  EXPECT_EQ(Result(4), u"112.67");
  screen.Close();
}

TEST_F(EuroScreenTest, WithGroupingTheResultsTakeTheLocalesForm) {
  struct Row {
    std::u16string_view decimal, thousand;
    Four expected;
  };
  const Row rows[] = {
      {u".", u",", {u"195.58", u"655.96", u"193,627.00", u"220.37"}},
      {u",", u".", {u"195,58", u"655,96", u"193.627,00", u"220,37"}},
  };
  for (const Row& row : rows) {
    Settings().GroupDigits = true;
    driver().locale.values.decimalSeparator = row.decimal;
    driver().locale.values.thousandSeparator = row.thousand;
    EuroScreen screen;
    driver().Open(screen);
    ConvertHundred();
    EXPECT_EQ(Results(), row.expected);
    screen.Close();
  }
}

TEST_F(EuroScreenTest, ACodeOutsideTheTableShowsAndConvertsAsTheEuro) {
  StoreFieldText(u"XYZDEMFRFITLUSD", Settings().EuroSel);
  EuroScreen screen;
  driver().Open(screen);
  EXPECT_EQ(Codes(), (Five{u"EUR", u"DEM", u"FRF", u"ITL", u"EUR"}));
  ConvertHundred();
  EXPECT_EQ(Result(1), u"195.58");
  EXPECT_EQ(Result(4), u"100.00");
  screen.Close();
}

TEST_F(EuroScreenTest, EscapeOkAndTheDeviceClosingStoreTheCodes) {
  for (const test::ScreenEnd& way : test::kScreenEnds) {
    SCOPED_TRACE(way.name);
    MakeCurrencyDriver({});
    EuroScreen screen;
    driver().Open(screen);
    Pick(TargetButton(4), u"ESP");
    way.end(driver());
    EXPECT_TRUE(screen.HasEnded());
    screen.Close();
    EXPECT_EQ(FieldText(Settings().EuroSel), u"EURDEMFRFITLESP");
  }
}

TEST_F(EuroScreenTest, HelpOpensTheEuroAnchor) {
  test::WriteFile(ProgramFolder() / "Mensurix.htm", "<html></html>");
  EuroScreen screen;
  driver().Open(screen);
  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(driver().shellOpener.opened[0]).endsWith(QStringLiteral("Mensurix.htm#euro")));
  screen.Close();
}

}  // namespace
}  // namespace mx::currency
