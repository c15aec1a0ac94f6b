#include "CurrencyTestServices.h"
#include "currency/logic/CurrencyConversion.h"

#include <gtest/gtest.h>

#include <array>

namespace mx::currency {
namespace {

using Field = std::array<char16_t, 16>;

Field FieldOf(std::u16string_view text) {
  Field field{};
  std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
  return field;
}

const std::array<std::u16string_view, kTargets> kSavedRates = {u"1.0", u"2.5", u"1.0", u"1.0"};

class CurrencyConversionTest : public test::CurrencyTest {
 protected:
  CurrencyConversionTest() {
    test::WriteBytes(UserCopy(), test::RatesFileOf14April2014());
    EXPECT_EQ(store.Load(), RatesLoad::Loaded);
  }
  RatesStore store;
  CurrencyConversion screen{store};
};

TEST_F(CurrencyConversionTest, TheDefaultsOpenWithTheStoresCrossRates) {
  const RateFieldsView view = screen.Open(FieldOf(u"USDCADHKDEURCNY"), kSavedRates);
  EXPECT_EQ(view.rateTexts, (TargetTexts{u"1.097000", u"7.753362", u"0.723376", u"6.218821"}));
  EXPECT_FALSE(view.anyMissing);
  EXPECT_EQ(screen.Convert(u"100", view.rateTexts, false), (TargetTexts{u"109.70", u"775.34", u"72.34", u"621.88"}));
}

TEST_F(CurrencyConversionTest, ATargetWithoutRateShowsItsSavedTextAndConvertsWithIt) {
  const RateFieldsView view = screen.Open(FieldOf(u"USDCADXYZEUR"), kSavedRates);
  EXPECT_EQ(screen.codes(), (SelectionCodes{u"USD", u"CAD", u"XYZ", u"EUR", u"CNY"})) << "short: defaults, not shifted";
  EXPECT_EQ(view.rateTexts[1], u"2.5");
  EXPECT_TRUE(view.anyMissing);
  EXPECT_EQ(screen.Convert(u"10", view.rateTexts, false)[1], u"25.00");
}

// A small rate shows six significant digits, and the shown rate times the amount is the result
// shown: 1,000,000 JPY in EUR read 0.007102 beside 7101.88, which 0.007102 does not give.
TEST_F(CurrencyConversionTest, TheRateShownGivesTheResultShown) {
  const RateFieldsView view = screen.Open(FieldOf(u"JPYEURVNDCADGBP"), kSavedRates);
  EXPECT_EQ(view.rateTexts, (TargetTexts{u"0.00710188", u"207.115385", u"0.0107700", u"0.00586474"}));
  TargetTexts fields = view.rateTexts;
  EXPECT_EQ(screen.Convert(u"1000000", fields, false), (TargetTexts{u"7101.88", u"207115385.00", u"10770.00", u"5864.74"}));
  EXPECT_FALSE(screen.field(1).Typed(fields[0]));

  fields[0] = u"0.0071";
  EXPECT_EQ(screen.Convert(u"1000000", fields, false)[0], u"7100.00");
  EXPECT_TRUE(screen.field(1).Typed(fields[0]));

  // Choosing the currency again shows the store's rate, the typed one is gone.
  EXPECT_EQ(screen.ChooseCode(1, u"EUR").rateTexts[0], u"0.00710188");

  struct Case {
    double rate;
    std::u16string_view shown;
  };
  for (const Case& c : std::initializer_list<Case>{{7.7533624, u"7.753362"},
                                                    {0.1, u"0.100000"},
                                                    {0.0999999, u"0.0999999"},
                                                    {0.000028316, u"0.0000283160"},
                                                    {1.23456789e-12, u"0.0000000000012"},
                                                    {123456789.123456, u"123456789.12346"},
                                                    {0.0, u""}}) {
    EXPECT_EQ(RateText(c.rate), c.shown) << c.rate;
  }
}

// After a download a rate the user typed, or one saved for a currency without a rate, stays
// where the new rates have none: BTN 61.5 had become 0.000000 after an Update.
TEST_F(CurrencyConversionTest, ATypedRateOutlivesADownloadThatLacksItsCurrency) {
  const RateFieldsView view = screen.Open(FieldOf(u"USDCADHKDEURBTN"), {u"1.0", u"1.0", u"1.0", u"61.5"});
  EXPECT_EQ(view.rateTexts[3], u"61.5");
  TargetTexts fields = view.rateTexts;

  test::WriteBytes(UserCopy(), test::Replaced(test::RatesFileOf14April2014(), "Hong Kong dollar , HKD", "Hong Kong dollar , XXX"));
  ASSERT_EQ(store.Load(), RatesLoad::Loaded);
  fields[2] = u"0.8";  // EUR typed, and still in the file: replaced
  RateFieldsView after = screen.AfterDownload(fields);  // HKD showed the store's rate: it has none now
  EXPECT_EQ(after.rateTexts, (TargetTexts{u"1.097000", u"", u"0.723376", u"61.5"}));
  EXPECT_TRUE(after.anyMissing);
  EXPECT_TRUE(screen.field(4).Typed(after.rateTexts[3]));

  after.rateTexts[1] = u"8.1";  // typed now that HKD has no rate: kept by the next download
  EXPECT_EQ(screen.AfterDownload(after.rateTexts).rateTexts[1], u"8.1");
}

TEST_F(CurrencyConversionTest, ChoosingSwappingAndMissingRates) {
  screen.Open(FieldOf(u"USDCADHKDEURCNY"), kSavedRates);
  RateFieldsView view = screen.Swap(3);
  EXPECT_EQ(screen.codes(), (SelectionCodes{u"EUR", u"CAD", u"HKD", u"USD", u"CNY"}));
  EXPECT_EQ(view.rateTexts, (TargetTexts{u"1.516500", u"10.718299", u"1.382407", u"8.596939"}));

  view = screen.ChooseCode(2, u"XYZ");
  EXPECT_TRUE(view.anyMissing);
  EXPECT_EQ(view.rateTexts[1], u"") << "no rate: the field's cue says so";
  EXPECT_EQ(view.rateTexts[0], u"1.516500") << "only the chosen target is recomputed";

  view = screen.ChooseCode(0, u"CAD");
  EXPECT_EQ(view.rateTexts, (TargetTexts{u"1.000000", u"", u"0.911577", u"5.668934"}));
  EXPECT_TRUE(view.anyMissing);
  EXPECT_EQ(screen.Convert(u"", view.rateTexts, false), (TargetTexts{u"0.00", u"no rate", u"0.00", u"0.00"}));
  EXPECT_EQ(screen.Convert(u"10", {u"1.000000", u"x", u"0.911577", u""}, false),
            (TargetTexts{u"10.00", u"0.00", u"9.12", u"no rate"}))
      << "a text that is no number still reads as 0";
  // A rate typed in its place converts.
  EXPECT_EQ(screen.Convert(u"10", {u"1.000000", u"2.5", u"0.911577", u"5.668934"}, false)[1], u"25.00");
}

TEST_F(CurrencyConversionTest, ClosingStoresTheCodesAndTheRateTexts) {
  screen.Open(FieldOf(u"USDCAD"), kSavedRates);
  Field moneySel = FieldOf(u"ZZZZZZZZZZZZZZZ");
  std::array<Field, kTargets> amounts{};
  screen.Store({u"1.097000", u"12.5", u"", u"0.723376"}, moneySel, {amounts[0], amounts[1], amounts[2], amounts[3]});
  EXPECT_EQ(std::u16string(moneySel.data(), 16), std::u16string(u"USDCADHKDEURCNY\0", 16));
  EXPECT_EQ(FieldText(amounts[1]), u"12.5");
  EXPECT_EQ(FieldText(amounts[2]), u"");
}

}  // namespace
}  // namespace mx::currency
