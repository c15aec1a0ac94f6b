// The currency screen on the bank's seven-day file of 14 April 2014: opening, Convert, the
// pickers, Swap, Copy and Paste, Modify Rates, the Tools popup, what it stores, the rates
// information screen and the load's two failures.

#include "CurrencyUiFixture.h"
#include "ScreenReaderLog.h"
#include "TestEnvironment.h"

#include "currency/logic/CodeSelection.h"
#include "currency/logic/CurrencyAddresses.h"
#include "currency/ui/CurrencyPicker.h"
#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/RatesInfoScreen.h"

#include "screenparts/KeypadIds.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"
#include "shared/settings/SettingsStore.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include <array>
#include <functional>

namespace mx::currency {
namespace {

using platform::IDOK;

// Stores a settings field as the registry would have given it.
void Put(std::span<char16_t> field, std::u16string_view text) { StoreFieldText(text, field); }
std::u16string Field(std::span<const char16_t> field) { return std::u16string(FieldText(field)); }

class CurrencyScreenTest : public test::CurrencyUiTest {
 protected:
  // The row of the open picker showing the code.
  int PickerRow(platform::Page& picker, std::u16string_view code) {
    platform::ListViewControl* list = picker.List(res::kControlList);
    for (int row = 0; list && row < list->ItemCount(); ++row) {
      if (list->ItemText(row, 0) == code) return row;
    }
    ADD_FAILURE() << "the picker has no row " << platform::ToQString(code).toStdString();
    return -1;
  }
  // A tap on a code button, answered by tapping that code in the picker; the picker's selection
  // as it opened is kept in preselected.
  void Pick(int button, std::u16string_view code) {
    driver().ExpectModal([this, code](platform::Page& page) {
      ASSERT_NE(dynamic_cast<CurrencyPicker*>(&page), nullptr);
      const platform::ListViewControl* list = page.List(res::kControlList);
      preselected = list->SelectedIndex() >= 0 ? list->ItemText(list->SelectedIndex(), 0) : u"(none)";
      driver().TapRow(res::kControlList, PickerRow(page, code));
    });
    driver().Tap(button);
  }
  void TypeInto(int field, const QString& text) {
    driver().Focus(field);
    driver().Tap(kKeyClear);
    driver().Type(field, text);
  }
  std::array<std::u16string, 4> Rates() { return {Rate(1), Rate(2), Rate(3), Rate(4)}; }
  std::array<std::u16string, 4> Results() { return {Result(1), Result(2), Result(3), Result(4)}; }
  std::array<std::u16string, 5> Codes() { return {Code(0), Code(1), Code(2), Code(3), Code(4)}; }

  std::u16string preselected;
};

using Four = std::array<std::u16string, 4>;
using Five = std::array<std::u16string, 5>;

TEST_F(CurrencyScreenTest, TheDefaultsOpenWithTheBanksCrossRatesReadOnlyAndNoResults) {
  CurrencyScreen screen;
  driver().Open(screen);
  ASSERT_TRUE(screen.IsLoaded());
  EXPECT_EQ(test::FileText(UserCopy()), test::RatesFileOf14April2014());  // refreshed from the installed one
  EXPECT_EQ(Codes(), (Five{u"USD", u"CAD", u"HKD", u"EUR", u"CNY"}));
  EXPECT_EQ(Rates(), (Four{u"1.097000", u"7.753362", u"0.723376", u"6.218821"}));
  EXPECT_EQ(Results(), (Four{u"", u"", u"", u""}));
  for (int target = 1; target <= 4; ++target) {
    EXPECT_TRUE(screen.Edit(RateField(target))->IsReadOnly()) << target;
    EXPECT_EQ(screen.Edit(RateField(target))->Limit(), 15) << target;
    EXPECT_TRUE(screen.Edit(ResultField(target))->IsReadOnly()) << target;
  }
  EXPECT_FALSE(screen.ModifyingRates());
  EXPECT_FALSE(IsMenuChecked(kCommandModifyRates));
  EXPECT_EQ(screen.Edit(kAmountField)->Limit(), 32);
  EXPECT_EQ(QApplication::focusWidget(), screen.Edit(kAmountField));
  EXPECT_TRUE(driver().device().IsOkShown());
  EXPECT_EQ(screen.Bar()->ButtonText(0), u"Convert");
  EXPECT_EQ(screen.Bar()->ButtonText(1), u"Tools");
  EXPECT_TRUE(screen.Item(kKeyDigit0 + 7)->isVisible());

  // The page is green, the code buttons dark green.
  const QImage page = screen.grab().toImage();
  const QRect toLabel = screen.ItemRect(kToLabel);
  EXPECT_EQ(page.pixelColor(toLabel.right() + 20, toLabel.center().y()), QColor(196, 255, 198));
  const QRect source = screen.ItemRect(kSourceButton);
  EXPECT_EQ(page.pixelColor(source.left() + 2, source.center().y()), QColor(58, 171, 60));
  screen.Close();
}

// The fields have no label: a screen reader names each by its row's code, and a pick renames them.
TEST_F(CurrencyScreenTest, AScreenReaderReadsEachFieldByItsCode) {
  CurrencyScreen screen;
  driver().Open(screen);
  const auto name = [&](int id) { return QAccessible::queryAccessibleInterface(screen.Item(id))->text(QAccessible::Name); };
  EXPECT_EQ(name(kAmountField), QStringLiteral("USD amount"));
  EXPECT_EQ(name(RateField(1)), QStringLiteral("CAD rate"));
  EXPECT_EQ(name(ResultField(1)), QStringLiteral("CAD amount"));
  EXPECT_EQ(name(RateField(4)), QStringLiteral("CNY rate"));
  Pick(kSourceButton, u"EUR");
  EXPECT_EQ(name(kAmountField), QStringLiteral("EUR amount"));
  screen.Close();
}

TEST_F(CurrencyScreenTest, OnALandscapeScreenTheKeypadIsHidden) {
  MakeCurrencyDriver({.screen = QSize(320, 240)});
  CurrencyScreen screen;
  driver().Open(screen);
  for (int key : {kKeyDigit0, kKeyDigit0 + 9, kKeyPoint, kKeyBackspace, kKeyClear}) {
    EXPECT_FALSE(screen.Item(key)->isVisible()) << key;
    EXPECT_FALSE(screen.Item(key)->isEnabled()) << key;
  }
  screen.Close();
}

TEST_F(CurrencyScreenTest, ConvertGivesTwoDecimalsOfTheRatesShown) {
  CurrencyScreen screen;
  driver().Open(screen);
  for (int key : {kKeyDigit0 + 1, kKeyDigit0, kKeyDigit0}) driver().Tap(key);
  EXPECT_TRUE(driver().ChooseMenu(kConvert));
  EXPECT_EQ(Results(), (Four{u"109.70", u"775.34", u"72.34", u"621.88"}));
  screen.Close();

  // A small rate keeps six significant digits, whole in its field, and the rate shown times the
  // amount is the result shown: with six decimals JPY to EUR read 0.007102 beside 7101.88.
  Put(Settings().MoneySel, u"JPYEURGBPVNDUSD");
  CurrencyScreen japan;
  driver().Open(japan);
  EXPECT_EQ(Rates(), (Four{u"0.00710188", u"0.00586474", u"207.115385", u"0.00981768"}));
  for (int target = 1; target <= 4; ++target) EXPECT_TRUE(japan.Edit(RateField(target))->ShowsWhole(Rate(target)));
  driver().Type(kAmountField, QStringLiteral("1000000"));
  driver().PressKey(Qt::Key_Return);  // Enter in the amount converts as the soft key does
  EXPECT_EQ(Results(), (Four{u"7101.88", u"5864.74", u"207115385.00", u"9817.68"}));
  japan.Close();
}

// At 96 dpi in portrait a grouped result of thirteen digits is wider than its field: it shows
// its leading digits in scientific notation, never with a digit hidden.
TEST_F(CurrencyScreenTest, AResultTooWideForItsFieldShowsWholeInAShorterForm) {
  Settings().GroupDigits = true;
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("999999999999.99"));
  driver().ChooseMenu(kConvert);
  EXPECT_EQ(Results(), (Four{u"1.097E+12", u"7.753362E+12", u"723,375,999,999.99", u"6.218821E+12"}));
  for (int target = 1; target <= 4; ++target) EXPECT_TRUE(screen.Edit(ResultField(target))->ShowsWhole(Result(target)));
  screen.Close();
}

// Typing goes on into the amount after a currency is picked, on both screens' buttons.
TEST_F(CurrencyScreenTest, AfterAPickTheKeysTypeIntoTheAmount) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("1"));
  Pick(TargetButton(2), u"GBP");
  driver().PressKey(Qt::Key_5);
  Pick(kSourceButton, u"EUR");
  driver().PressKey(Qt::Key_0);
  EXPECT_EQ(driver().Text(kAmountField), u"150");
  screen.Close();
}

TEST_F(CurrencyScreenTest, WithGroupingTheResultTakesTheLocalesForm) {
  struct Row {
    std::u16string_view decimal, thousand, expected;
  };
  for (const Row& row : {Row{u".", u",", u"1,000,000.00"}, Row{u",", u".", u"1.000.000,00"}}) {
    Settings().GroupDigits = true;
    Put(Settings().MoneySel, u"CADCADHKDEURCNY");
    driver().locale.values.decimalSeparator = row.decimal;
    driver().locale.values.thousandSeparator = row.thousand;
    CurrencyScreen screen;
    driver().Open(screen);
    EXPECT_EQ(Rate(1), u"1.000000");
    driver().Type(kAmountField, QStringLiteral("1000000"));
    driver().ChooseMenu(kConvert);
    EXPECT_EQ(Result(1), row.expected);
    screen.Close();
  }
}

TEST_F(CurrencyScreenTest, ModifyRatesLetsATypedRateConvertAsTyped) {
  CurrencyScreen screen;
  driver().Open(screen);
  EXPECT_TRUE(driver().ChooseMenu(kCommandModifyRates));
  EXPECT_TRUE(IsMenuChecked(kCommandModifyRates));
  EXPECT_FALSE(screen.Edit(RateField(1))->IsReadOnly());
  TypeInto(RateField(1), QStringLiteral("1.234567"));
  TypeInto(kAmountField, QStringLiteral("100"));
  driver().ChooseMenu(kConvert);
  EXPECT_EQ(Result(1), u"123.46");
  EXPECT_EQ(Result(2), u"775.34");

  EXPECT_TRUE(driver().ChooseMenu(kCommandModifyRates));
  EXPECT_FALSE(IsMenuChecked(kCommandModifyRates));
  EXPECT_TRUE(screen.Edit(RateField(1))->IsReadOnly());
  screen.Close();
}

TEST_F(CurrencyScreenTest, CopyWaitsForAResultAndTheItemsNameTheTargets) {
  CurrencyScreen screen;
  driver().Open(screen);
  for (int command = kCommandCopyFirst; command <= kCommandCopyLast; ++command) {
    EXPECT_FALSE(driver().IsMenuEnabled(command)) << command;
  }
  EXPECT_EQ(MenuText(kCommandCopyFirst), u"Copy CAD");
  EXPECT_EQ(MenuText(kCommandCopyLast), u"Copy CNY");
  EXPECT_EQ(MenuText(kCommandSwapFirst), u"Swap CAD");
  EXPECT_EQ(MenuText(kCommandSwapFirst + 2), u"Swap EUR");

  // An empty amount converts as 0.
  driver().ChooseMenu(kConvert);
  EXPECT_EQ(Results(), (Four{u"0.00", u"0.00", u"0.00", u"0.00"}));
  for (int command = kCommandCopyFirst; command <= kCommandCopyLast; ++command) {
    EXPECT_TRUE(driver().IsMenuEnabled(command)) << command;
  }
  driver().Type(kAmountField, QStringLiteral("100"));
  driver().ChooseMenu(kConvert);
  EXPECT_TRUE(driver().ChooseMenu(kCommandCopyFirst + 1));
  EXPECT_EQ(driver().clipboard.text, u"775.34");
  screen.Close();
}

TEST_F(CurrencyScreenTest, PasteIsOfferedOnlyWithTextOnTheClipboard) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().clipboard.Empty();
  EXPECT_FALSE(driver().IsMenuEnabled(kCommandPaste));
  driver().clipboard.SetText(u"250");
  EXPECT_TRUE(driver().ChooseMenu(kCommandPaste));
  EXPECT_EQ(driver().Text(kAmountField), u"250");
  screen.Close();
}

// A result copied with Copy and pasted back into the amount is the number shown, in English and
// German forms, grouped and plain: converted again at the rate 1 it shows the same text.
TEST_F(CurrencyScreenTest, ACopiedResultPastedBackIsTheNumberShown) {
  struct Case {
    const char* name;
    std::u16string_view decimal, thousand, pattern;
    bool grouping;
    std::u16string_view shown, pasted;
  };
  const Case cases[] = {
      {"English, grouped", u".", u",", u"3;0", true, u"-1,234,567.50", u"-1234567.50"},
      {"English, plain", u".", u",", u"3;0", false, u"-1234567.50", u"-1234567.50"},
      {"German, grouped", u",", u".", u"3;0", true, u"-1.234.567,50", u"-1234567.50"},
      {"German, plain", u",", u".", u"3;0", false, u"-1234567.50", u"-1234567.50"},
      {"German, one group of three", u",", u".", u"3", true, u"-1234.567,50", u"-1234567.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCurrencyDriver({});
    driver().locale.values.decimalSeparator = c.decimal;
    driver().locale.values.thousandSeparator = c.thousand;
    driver().locale.values.grouping = c.pattern;
    Settings().GroupDigits = c.grouping;
    Put(Settings().MoneySel, u"CADCADHKDEURCNY");
    CurrencyScreen screen;
    driver().Open(screen);
    driver().Type(kAmountField, QStringLiteral("-1234567.5"));
    driver().ChooseMenu(kConvert);
    EXPECT_EQ(Result(1), c.shown);
    ASSERT_TRUE(driver().ChooseMenu(kCommandCopyFirst));
    driver().Tap(kKeyClear);
    ASSERT_TRUE(driver().ChooseMenu(kCommandPaste));
    EXPECT_EQ(driver().Text(kAmountField), c.pasted);
    driver().ChooseMenu(kConvert);
    EXPECT_EQ(Result(1), c.shown);
    screen.Close();
  }
}

// The results are said as they come, each by its code: after Convert and after a pick.
TEST_F(CurrencyScreenTest, AScreenReaderHearsTheResults) {
  test::ScreenReaderLog reader;
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(reader.Take(),
            std::vector<std::string>{"CAD amount 109.70, HKD amount 775.34, EUR amount 72.34, CNY amount 621.88"});
  Pick(kSourceButton, u"EUR");
  EXPECT_EQ(reader.Take(),
            (std::vector<std::string>{"CAD rate 1.516500, HKD rate 10.718299, EUR rate 1.000000, CNY rate 8.596939",
                                      "CAD amount 151.65, HKD amount 1071.83, EUR amount 100.00, CNY amount 859.69"}));
  screen.Close();
}

TEST_F(CurrencyScreenTest, ChoosingTheSourceRecomputesEveryRateAndConverts) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  Pick(kSourceButton, u"EUR");
  EXPECT_EQ(preselected, u"USD");
  EXPECT_EQ(Code(0), u"EUR");
  EXPECT_EQ(Rates(), (Four{u"1.516500", u"10.718299", u"1.000000", u"8.596939"}));
  EXPECT_EQ(Results(), (Four{u"151.65", u"1071.83", u"100.00", u"859.69"}));
  screen.Close();
}

TEST_F(CurrencyScreenTest, ATargetWithoutARateShowsNoRateAndSwitchesModifyRatesOn) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().ChooseMenu(kCommandModifyRates);
  TypeInto(RateField(2), QStringLiteral("8"));
  driver().ChooseMenu(kCommandModifyRates);  // off again; the typed rate stays

  // The Afghan afghani is in the list of currencies but not in the rates file.
  Pick(TargetButton(1), u"AFN");
  EXPECT_EQ(preselected, u"CAD");
  EXPECT_EQ(Codes(), (Five{u"USD", u"AFN", u"HKD", u"EUR", u"CNY"}));
  EXPECT_EQ(Rates(), (Four{u"", u"8", u"0.723376", u"6.218821"}));  // only its own field
  for (int target = 1; target <= 4; ++target) EXPECT_EQ(screen.Edit(RateField(target))->Cue(), u"no rate") << target;
  EXPECT_TRUE(screen.ModifyingRates());
  EXPECT_TRUE(IsMenuChecked(kCommandModifyRates));
  EXPECT_FALSE(screen.Edit(RateField(3))->IsReadOnly());
  EXPECT_EQ(Results(), (Four{u"no rate", u"0.00", u"0.00", u"0.00"}));  // Convert followed, amount empty

  // Already on, it stays on.
  Pick(TargetButton(4), u"AFN");
  EXPECT_TRUE(screen.ModifyingRates());
  driver().PressKey(Qt::Key_Escape);
  screen.Close();
  EXPECT_EQ(Field(Settings().MoneyAmount[0]), u"");

  // Stored, the empty field is what the next opening shows while the currency has no rate; a
  // rate typed from the keypad is the field's whole text.
  CurrencyScreen again;
  driver().Open(again);
  EXPECT_EQ(Rates(), (Four{u"", u"7.753362", u"0.723376", u""}));
  TypeInto(kAmountField, QStringLiteral("100"));
  driver().ChooseMenu(kConvert);
  EXPECT_EQ(Results(), (Four{u"no rate", u"775.34", u"72.34", u"no rate"}));
  driver().Focus(RateField(1));
  for (const int key : {kKeyDigit0, kKeyPoint, kKeyDigit0 + 5}) driver().Tap(key);
  driver().ChooseMenu(kConvert);
  EXPECT_EQ(Rate(1), u"0.5");
  EXPECT_EQ(Result(1), u"50.00");
  again.Close();
}

TEST_F(CurrencyScreenTest, SwapWithTargetThreeExchangesTheCodesAndRecomputesEverything) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  EXPECT_TRUE(driver().ChooseMenu(kCommandSwapFirst + 2));
  EXPECT_EQ(Codes(), (Five{u"EUR", u"CAD", u"HKD", u"USD", u"CNY"}));
  EXPECT_EQ(Rates(), (Four{u"1.516500", u"10.718299", u"1.382407", u"8.596939"}));
  EXPECT_EQ(Results(), (Four{u"151.65", u"1071.83", u"138.24", u"859.69"}));
  screen.Close();
}

TEST_F(CurrencyScreenTest, ATypedRateIsStoredAndUsedNextTimeOnlyWhileItsCurrencyHasNoRate) {
  Put(Settings().MoneySel, u"USDCADAFNEURCNY");
  {
    CurrencyScreen screen;
    driver().Open(screen);
    // The missing rate shows its saved text and the fields take typing.
    EXPECT_EQ(Rates(), (Four{u"1.097000", u"1.0", u"0.723376", u"6.218821"}));
    EXPECT_TRUE(screen.ModifyingRates());
    EXPECT_TRUE(IsMenuChecked(kCommandModifyRates));
    TypeInto(RateField(1), QStringLiteral("9.9"));
    TypeInto(RateField(2), QStringLiteral("0.0123"));
    TypeInto(kAmountField, QStringLiteral("1000"));
    driver().ChooseMenu(kConvert);
    EXPECT_EQ(Result(2), u"12.30");
    driver().PressKey(Qt::Key_Escape);
    EXPECT_TRUE(screen.HasEnded());
    screen.Close();
  }
  EXPECT_EQ(Field(Settings().MoneySel), u"USDCADAFNEURCNY");
  EXPECT_EQ(Field(Settings().MoneyAmount[0]), u"9.9");
  EXPECT_EQ(Field(Settings().MoneyAmount[1]), u"0.0123");
  EXPECT_EQ(Field(Settings().MoneyAmount[2]), u"0.723376");

  CurrencyScreen again;
  driver().Open(again);
  EXPECT_EQ(Rates(), (Four{u"1.097000", u"0.0123", u"0.723376", u"6.218821"}));
  again.Close();
}

TEST_F(CurrencyScreenTest, EveryWayOfEndingStoresTheCodesAndRates) {
  for (const test::ScreenEnd& way : test::kScreenEnds) {
    SCOPED_TRACE(way.name);
    MakeCurrencyDriver({});
    CurrencyScreen screen;
    driver().Open(screen);
    driver().ChooseMenu(kCommandSwapFirst);
    way.end(driver());
    EXPECT_TRUE(screen.HasEnded());
    screen.Close();
    EXPECT_EQ(Field(Settings().MoneySel), u"CADUSDHKDEURCNY");
    EXPECT_EQ(Field(Settings().MoneyAmount[0]), u"0.911577");
    EXPECT_EQ(Field(Settings().MoneyAmount[3]), u"5.668934");
  }
}

TEST_F(CurrencyScreenTest, WithoutARatesFileItSaysSoAndEndsStoringNothing) {
  struct Row {
    const char* name;
    std::function<void()> prepare;
    std::u16string_view message;
  };
  const Row rows[] = {
      {"no file", [this] { std::filesystem::remove(ProgramFolder() / "exchange_eng.csv"); },
       u"The currency exchange rate file does not exist. Please download the latest version from "
       u"https://www.mensurix.org/."},
      {"a folder in its place", [this] { std::filesystem::create_directories(UserCopy()); },
       u"Unable to load the rate file. Please install the latest version of Mensurix."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MakeCurrencyDriver({});
    row.prepare();
    Put(Settings().MoneySel, u"EURUSDCADHKDCNY");
    Put(Settings().MoneyAmount[0], u"7.5");
    driver().messageBoxes.Answer(IDOK);
    CurrencyScreen screen;
    EXPECT_EQ(screen.RunModal(), platform::IDCANCEL);
    ASSERT_EQ(driver().messageBoxes.shown.size(), 1u);
    EXPECT_EQ(driver().messageBoxes.shown[0].text, row.message);
    EXPECT_EQ(driver().messageBoxes.shown[0].icon, platform::MessageBoxIcon::Error);
    EXPECT_EQ(driver().messageBoxes.shown[0].buttons, platform::MessageBoxButtons::Ok);
    EXPECT_FALSE(screen.IsLoaded());
    EXPECT_EQ(Field(Settings().MoneySel), u"EURUSDCADHKDCNY");
    EXPECT_EQ(Field(Settings().MoneyAmount[0]), u"7.5");
  }
}

TEST_F(CurrencyScreenTest, AboutCurrencyDataShowsTheRatesDateAndLinksToTheBank) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().ExpectModal([this](platform::Page& page) {
    ASSERT_NE(dynamic_cast<RatesInfoScreen*>(&page), nullptr);
    EXPECT_EQ(page.windowTitle(), QStringLiteral("About Currency Rates"));
    EXPECT_EQ(page.ItemText(RatesInfoIds::kDate), u"Monday, April 14, 2014");
    EXPECT_TRUE(driver().device().IsOkShown());
    driver().Tap(RatesInfoIds::kSource);
    driver().PressOk();
  });
  EXPECT_TRUE(driver().ChooseMenu(kCommandAboutData));
  EXPECT_EQ(driver().shellOpener.opened, (std::vector<std::u16string>{u"https://www.bankofcanada.ca/"}));

  // The bank's home page is a setting.
  driver().registry.PutText(platform::Hive::CurrentUser, kCurrencyKey, u"BankHomePage", u"http://127.0.0.1:8080/bank/");
  driver().ExpectModal([this](platform::Page&) {
    driver().Tap(RatesInfoIds::kSource);
    driver().PressOk();
  });
  driver().ChooseMenu(kCommandAboutData);
  EXPECT_EQ(driver().shellOpener.opened.back(), u"http://127.0.0.1:8080/bank/");
  screen.Close();
}

// The age line says the date of the rates and their age by the clock, in red once they are more
// than a week old; a rate of the user's is marked, a rate of the file's is not.
TEST_F(CurrencyScreenTest, TheRatesAgeIsShownAndATypedRateMarked) {
  struct Case {
    platform::DateTime today;
    std::u16string_view age;
    bool stale;
  };
  for (const Case& c : {Case{{2014, 4, 2, 15, 10, 30, 0, 0}, u"14 Apr 2014, 1 day old", false},
                        Case{{2014, 4, 3, 23, 8, 0, 0, 0}, u"14 Apr 2014, 9 days old", true}}) {
    driver().clock.now = c.today;
    StoreFieldText(u"USDCADHKDEURBTN", Settings().MoneySel);
    StoreFieldText(u"61.5", Settings().MoneyAmount[3]);
    CurrencyScreen screen;
    driver().Open(screen);
    EXPECT_EQ(driver().Text(kRatesAge), c.age);
    EXPECT_EQ(screen.RatesStale(), c.stale);
    EXPECT_FALSE(screen.Edit(RateField(1))->IsMarked());
    EXPECT_TRUE(screen.Edit(RateField(4))->IsMarked()) << "saved for a currency without a rate";
    driver().Focus(RateField(2));
    driver().Tap(kKeyClear);
    EXPECT_TRUE(screen.Edit(RateField(2))->IsMarked()) << "typed";
    Pick(TargetButton(2), u"GBP");
    EXPECT_FALSE(screen.Edit(RateField(2))->IsMarked()) << "the file's rate again";
    screen.Close();
  }
}

// The rates information screen draws the week of the four targets against the Canadian dollar.
TEST_F(CurrencyScreenTest, TheRatesInformationDrawsTheTargetsWeeks) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().ExpectModal([this](platform::Page& page) {
    auto* info = dynamic_cast<RatesInfoScreen*>(&page);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Weeks().size(), 4u);
    EXPECT_EQ(info->Weeks()[1].code, u"HKD");
    EXPECT_EQ(info->Weeks()[1].lowest, 0.140622);
    EXPECT_EQ(info->Weeks()[1].highest, 0.141528);
    const QImage drawn = page.grab().toImage();
    const QRect area = info->WeekArea();
    int lineDots = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor dot = drawn.pixelColor(x, y);
        lineDots += dot.blue() > 120 && dot.red() < 100 && dot.green() < 100;  // the lines' blue
      }
    }
    EXPECT_GT(lineDots, 100) << "the four lines are drawn";
    driver().PressOk();
  });
  driver().ChooseMenu(kCommandAboutData);
  screen.Close();
}

TEST_F(CurrencyScreenTest, HelpOpensTheCurrencyAnchor) {
  test::WriteFile(ProgramFolder() / "Mensurix.htm", "<html></html>");
  CurrencyScreen screen;
  driver().Open(screen);
  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(driver().shellOpener.opened[0]).endsWith(QStringLiteral("Mensurix.htm#curr")));
  screen.Close();
}

}  // namespace
}  // namespace mx::currency

namespace mx::currency {
namespace {

// The rows' codes at the top of the picker a code button opens, left with Escape.
std::vector<std::u16string> FirstPickerCodes(test::ScreenDriver& driver, int button, int count) {
  std::vector<std::u16string> codes;
  driver.ExpectModal([&](platform::Page& page) {
    const platform::ListViewControl* list = page.List(res::kControlList);
    for (int row = 0; row < count && row < list->ItemCount(); ++row) codes.push_back(list->ItemText(row, 0));
    driver.PressKey(Qt::Key_Escape);
  });
  driver.Tap(button);
  return codes;
}

TEST_F(CurrencyScreenTest, TheSourcePickerShowsTheLastFourSourcesAboveTheFullList) {
  CurrencyScreen screen;
  driver().Open(screen);
  for (std::u16string_view code : {u"EUR", u"GBP", u"JPY", u"CHF", u"GBP", u"AUD"}) Pick(kSourceButton, code);
  EXPECT_EQ(FirstPickerCodes(driver(), kSourceButton, 5),
            (std::vector<std::u16string>{u"AUD", u"GBP", u"CHF", u"JPY", u"AED"}));
  EXPECT_EQ(FirstPickerCodes(driver(), TargetButton(1), 1), (std::vector<std::u16string>{u"AED"})) << "a target's picker";
  screen.Close();
  EXPECT_EQ(Settings().RecentSources, u"AUD;GBP;CHF;JPY");

  // A stored list that is not four codes at most is ignored, and the next pick replaces it.
  for (std::u16string_view stored : {u"EUR;eur", u"EUR;;GBP", u"EUR;GBP;JPY;CHF;AUD", u"EURO", u"EUR;EUR"}) {
    Settings().RecentSources = stored;
    CurrencyScreen again;
    driver().Open(again);
    EXPECT_EQ(FirstPickerCodes(driver(), kSourceButton, 1), (std::vector<std::u16string>{u"AED"}));
    Pick(kSourceButton, u"JPY");
    again.Close();
    EXPECT_EQ(Settings().RecentSources, u"JPY");
  }
}

// The source currency marked a favourite stands first in the source picker, starred, above the
// recent sources, until it is removed.
TEST_F(CurrencyScreenTest, AFavouriteSourceStandsFirstInTheSourcePickerUntilRemoved) {
  CurrencyScreen screen;
  driver().Open(screen);
  Pick(kSourceButton, u"EUR");
  Pick(kSourceButton, u"JPY");
  EXPECT_FALSE(driver().IsMenuEnabled(kCommandRemoveFavourite));
  ASSERT_TRUE(driver().ChooseMenu(kCommandAddFavourite));
  EXPECT_FALSE(driver().IsMenuEnabled(kCommandAddFavourite)) << "a favourite twice";
  std::vector<std::u16string> names;
  driver().ExpectModal([&](platform::Page& page) {
    const platform::ListViewControl* list = page.List(res::kControlList);
    for (int row = 0; row < 3; ++row) names.push_back(list->ItemText(row, 0) + u" " + list->ItemText(row, 1));
    driver().PressKey(Qt::Key_Escape);
  });
  driver().Tap(kSourceButton);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"JPY \u2605 Yen", u"EUR Euro", u"AED UAE Dirham"}));
  ASSERT_TRUE(driver().ChooseMenu(kCommandRemoveFavourite));
  EXPECT_EQ(FirstPickerCodes(driver(), kSourceButton, 3), (std::vector<std::u16string>{u"JPY", u"EUR", u"AED"}));
  EXPECT_EQ(Settings().FavouriteSources, u"");
  screen.Close();
}

// Within the source picker, Tools or the Delete key removes the selected favourite, which then
// stands among the recent sources unstarred, or only in the full list; a row of the full list is
// no favourite to remove. The picker stays
// open, on the currency.
TEST_F(CurrencyScreenTest, AFavouriteSourceIsRemovedFromWithinThePicker) {
  Settings().FavouriteSources = u"JPY;GBP";
  Settings().RecentSources = u"JPY;EUR";
  CurrencyScreen screen;
  driver().Open(screen);
  std::vector<std::vector<std::u16string>> shown;
  auto firstRows = [](const platform::ListViewControl& list) {
    std::vector<std::u16string> rows;
    for (int row = 0; row < 4; ++row) rows.push_back(list.ItemText(row, 0) + u" " + list.ItemText(row, 1));
    return rows;
  };
  std::u16string selected;
  driver().ExpectModal([&](platform::Page& page) {
    platform::ListViewControl* list = page.List(res::kControlList);
    shown.push_back(firstRows(*list));
    list->SetSelection(0);
    ASSERT_TRUE(driver().ChooseMenu(kCommandRemoveFavourite));
    shown.push_back(firstRows(*list));
    selected = list->ItemText(list->SelectedIndex(), 0);
    list->SetSelection(0);
    driver().PressKey(Qt::Key_Delete);  // GBP
    shown.push_back(firstRows(*list));
    list->SetSelection(3);
    EXPECT_FALSE(driver().IsMenuEnabled(kCommandRemoveFavourite));
    driver().PressKey(Qt::Key_Delete);
    EXPECT_EQ(&driver().Top(), &page);
    driver().PressKey(Qt::Key_Escape);
  });
  driver().Tap(kSourceButton);
  EXPECT_EQ(shown, (std::vector<std::vector<std::u16string>>{
                       {u"JPY \u2605 Yen", u"GBP \u2605 Pound Sterling", u"EUR Euro", u"AED UAE Dirham"},
                       {u"GBP \u2605 Pound Sterling", u"JPY Yen", u"EUR Euro", u"AED UAE Dirham"},
                       {u"JPY Yen", u"EUR Euro", u"AED UAE Dirham", u"AFN Afghani"},
                   }));
  EXPECT_EQ(selected, u"JPY");
  EXPECT_EQ(Settings().FavouriteSources, u"");
  screen.Close();
}

}  // namespace
}  // namespace mx::currency
