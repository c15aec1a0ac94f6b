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

TEST_F(CurrencyConversionTest, AShownRateConvertsExactlyAndATypedOneAsTyped) {
  const RateFieldsView view = screen.Open(FieldOf(u"VNDGBPCADEURCNY"), kSavedRates);
  EXPECT_EQ(view.rateTexts[0], u"0.000028");
  TargetTexts fields = view.rateTexts;
  EXPECT_EQ(screen.Convert(u"1000000", fields, false)[0], u"28.32") << "not 28.00 from the six decimals shown";
  EXPECT_TRUE(screen.field(1).exact());

  fields[0] = u"0.00003";
  EXPECT_EQ(screen.Convert(u"1000000", fields, false)[0], u"30.00");
  EXPECT_TRUE(screen.field(1).edited());

  // Choosing the currency again shows and uses the store's rate, the typed one is gone.
  const RateFieldsView chosen = screen.ChooseCode(1, u"GBP");
  EXPECT_EQ(chosen.rateTexts[0], u"0.000028");
  EXPECT_EQ(screen.Convert(u"1000000", chosen.rateTexts, false)[0], u"28.32");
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
