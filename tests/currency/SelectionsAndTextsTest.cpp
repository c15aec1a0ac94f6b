#include "CurrencyTestServices.h"
#include "currency/logic/CodeSelection.h"
#include "currency/logic/EuroRates.h"
#include "currency/logic/MoneyText.h"
#include "refs/CurrencyList.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>

namespace mx::currency {
namespace {

using Field = std::array<char16_t, 16>;

Field FieldOf(std::u16string_view text) {
  Field field{};
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
  return field;
}

TEST(CodeSelection, CodesAreReadFromTheTerminatedTextAndMissingOnesAreTheDefaults) {
  struct Case {
    const char* what;
    Field field;
    SelectionCodes codes;
  };
  const std::vector<Case> cases = {
      {"whole", FieldOf(u"GBPUSDJPYEURCHF"), {u"GBP", u"USD", u"JPY", u"EUR", u"CHF"}},
      {"empty", FieldOf(u""), {u"USD", u"CAD", u"HKD", u"EUR", u"CNY"}},
      {"short: the rest are the defaults at their positions", FieldOf(u"GBPJP"), {u"GBP", u"CAD", u"HKD", u"EUR", u"CNY"}},
      {"nothing after the terminator is read", FieldOf(std::u16string_view(u"USDCAD\0\0\0EURGBP", 15)),
       {u"USD", u"CAD", u"HKD", u"EUR", u"CNY"}},
      {"a field without terminator is read to its end", FieldOf(u"GBPUSDJPYEURCHFXYZ"), {u"GBP", u"USD", u"JPY", u"EUR", u"CHF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadSelection(c.field, kMoneySelDefault), c.codes);
  }
}

TEST(CodeSelection, StoringAlwaysWritesFifteenCharacters) {
  Field field = FieldOf(u"XXXXXXXXXXXXXXX");
  field[15] = u'Y';
  StoreSelection({u"GBP", u"", u"JPYEN", u"E", u"CHF"}, kEuroSelDefault, field);
  EXPECT_EQ(std::u16string(field.data(), 16), std::u16string(u"GBPDEMJPYITLCHF\0", 16));

  std::array<char16_t, 16> amount{};
  StoreFieldText(u"1.234567890123456789", amount);
  EXPECT_EQ(FieldText(amount), u"1.2345678901234") << "fifteen characters and the terminator";
}

TEST(EuroRates, TheDefaultsConvertAsTheBankPublishesThem) {
  test::FakeLocale english;
  platform::ScopedCoreServices scope({.locale = &english});
  const SelectionCodes defaults = ReadSelection(FieldOf(u""), kEuroSelDefault);
  EXPECT_EQ(EuroResults(u"100", defaults, false), (std::array<std::u16string, 4>{u"195.58", u"655.96", u"193627.00", u"220.37"}));
  EXPECT_EQ(EuroResults(u"100", defaults, true)[2], u"193,627.00");

  english.values = {.decimalSeparator = u",", .thousandSeparator = u".", .grouping = u"3;0", .fractionDigits = 2};
  EXPECT_EQ(EuroResults(u"100", defaults, true)[2], u"193.627,00");

  EXPECT_EQ(EuroResults(u"100", {u"DEM", u"FRF", u"DEM", u"XYZ", u"BGN"}, false),
            (std::array<std::u16string, 4>{u"335.39", u"100.00", u"51.13", u"100.00"}))
      << "DEM to FRF; the same code; a code outside the table is the euro; BGN at the rate of DEM";
  EXPECT_EQ(EuroResults(u"abc", defaults, false)[0], u"0.00");
}

TEST(EuroRates, LaterMembersAreAppendedAndUnknownCodesAreTheEuro) {
  EXPECT_EQ(std::size(kEuroRates), 22u);
  EXPECT_EQ(EuroIndex(u"SKK"), 15);
  EXPECT_EQ(EuroIndex(u"CYP"), 16);
  EXPECT_EQ(EuroIndex(u"BGN"), 21);
  EXPECT_EQ(EuroIndex(u"eur"), 0);
  EXPECT_EQ(EuroButtonCode(u"XYZ"), u"EUR");
  EXPECT_EQ(OpenEuroSelection(FieldOf(u"DEMXYZFR")), (SelectionCodes{u"DEM", u"EUR", u"FRF", u"ITL", u"NLG"}));
  EXPECT_EQ(EuroButtonCode(u"HRK"), u"HRK");
  EXPECT_EQ(ConvertEuro(u"1000", u"HRK", u"EUR", false), u"132.72");
}

TEST(EuroRates, TheEuroScreensListHoldsTheTablesCodesInItsOrder) {
  const std::optional<refs::CurrencyList> list =
      refs::ReadCurrencyList(std::filesystem::path(MX_SOURCE_DIR) / "data" / "Euro.dat");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rows.size(), std::size(kEuroRates));
  for (std::size_t i = 0; i < list->rows.size(); ++i) EXPECT_EQ(list->rows[i].code, kEuroRates[i].code);
}

TEST(MoneyText, TwoDecimalsThenTheLocalesFormWithGrouping) {
  const platform::LocaleNumberValues english;
  EXPECT_EQ(MoneyText(100 * 1.234567, false, english), u"123.46");
  EXPECT_EQ(MoneyText(1000000.0, true, english), u"1,000,000.00");
  EXPECT_EQ(MoneyText(-0.004, false, english), u"-0.00");
  const platform::LocaleNumberValues indian{.grouping = u"3;2;0", .fractionDigits = 3};
  EXPECT_EQ(MoneyText(12345678.5, true, indian), u"1,23,45,678.500") << "the locale's own fraction digits";
  EXPECT_EQ(MoneyText(1e308 * 10, true, english), u"Infinity");
  EXPECT_EQ(RateText(1.0 / 0.1764 * 1.097), u"6.218821");
  EXPECT_EQ(ReadMoneyField(u" 12.5e1xyz"), 125.0);
  EXPECT_EQ(ReadMoneyField(u"123456789012345678901234567890.5"), 123456789012345678901234567890.5)
      << "all 32 characters the field holds";
}

}  // namespace
}  // namespace mx::currency
