#include "CurrencyTestServices.h"
#include "currency/logic/RatesText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::currency {
namespace {

using platform::DateTime;
using test::RatesFileOf14April2014;
using test::Replaced;

const DateTime kNow{2014, 4, 2, 15, 10, 30, 0, 0};

double RateIn(const RatesText& parsed, std::u16string_view code) {
  const auto found = parsed.rates.find(code);
  return found == parsed.rates.end() ? -1.0 : found->second;
}

// A rates file: six notes, the dates line, then the lines given from line 8 on.
std::string RatesFile(std::string_view dates, const std::vector<std::string>& lines) {
  std::string text = "#\n#\n#\n#\n#\n#\nDate (<y>-<m>-<d>), ISO4217, ";
  text += dates;
  text += "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

constexpr std::string_view kSevenDates = "2014-04-04, 2014-04-07, 2014-04-08, 2014-04-09, 2014-04-10, 2014-04-11, 2014-04-14";
const std::vector<std::string> kNotes = {"note 9", "note 10", "note 11"};

std::vector<std::string> WithNotes(std::string line8, std::vector<std::string> data) {
  std::vector<std::string> lines{std::move(line8)};
  lines.insert(lines.end(), kNotes.begin(), kNotes.end());
  lines.insert(lines.end(), data.begin(), data.end());
  return lines;
}

TEST(RatesText, TheBanksFileOf14April2014ReadsColumn7AndNotTheClosingRate) {
  const RatesText parsed = ParseRatesText(RatesFileOf14April2014(), kNow);
  EXPECT_EQ(parsed.selectedColumn, 7);
  EXPECT_TRUE(parsed.dated);
  EXPECT_EQ(parsed.date, (DateTime{2014, 4, 1, 14, 0, 0, 0, 0}));  // a Monday
  EXPECT_EQ(RateIn(parsed, u"USD"), 1.097);
  EXPECT_EQ(RateIn(parsed, u"EUR"), 1.5165);
  EXPECT_EQ(RateIn(parsed, u"HKD"), 0.141487);
  EXPECT_EQ(RateIn(parsed, u"CNY"), 0.1764);
  EXPECT_EQ(RateIn(parsed, u"CAD"), 1.0);
  EXPECT_EQ(RateIn(parsed, u"IEXE0124"), -1.0) << "lines 9 to 11 are notes";
}

TEST(RatesText, NaInColumns6And7OfLine8SelectsColumn5ForEveryLine) {
  const std::string file = Replaced(RatesFileOf14April2014(), ",1.0912,1.096,1.097\n", ",1.0912,NA,NA\n");
  const RatesText parsed = ParseRatesText(file, kNow);
  EXPECT_EQ(parsed.selectedColumn, 5);
  EXPECT_EQ(parsed.date, (DateTime{2014, 4, 4, 10, 0, 0, 0, 0}));
  EXPECT_EQ(RateIn(parsed, u"USD"), 1.0912);
  EXPECT_EQ(RateIn(parsed, u"EUR"), 1.5158);
}

TEST(RatesText, NaInAllSevenColumnsGivesNoRatesAndTheTimeOfParsing) {
  const RatesText parsed =
      ParseRatesText(RatesFile(kSevenDates, WithNotes("US, USD,NA,NA,NA,NA,NA,NA,NA", {"Euro, EUR,1,2,3,4,5,6,7"})), kNow);
  EXPECT_EQ(parsed.selectedColumn, 0);
  EXPECT_FALSE(parsed.dated);
  EXPECT_EQ(parsed.date, kNow);
  EXPECT_EQ(parsed.rates, (RateTable{{u"CAD", 1.0}}));
}

TEST(RatesText, AShortLine8SelectsColumn7AndLinesWithoutItGiveNothing) {
  RatesText parsed = ParseRatesText(RatesFile(kSevenDates, WithNotes("US, USD,1,2,3", {"Euro, EUR,1,2,3"})), kNow);
  EXPECT_EQ(parsed.selectedColumn, 7);
  EXPECT_EQ(parsed.date, (DateTime{2014, 4, 1, 14, 0, 0, 0, 0}));
  EXPECT_EQ(parsed.rates, (RateTable{{u"CAD", 1.0}}));

  parsed = ParseRatesText(RatesFile("2014-04-04, 2014-04-07", WithNotes("US, USD,1,2,3", {})), kNow);
  EXPECT_EQ(parsed.date, kNow) << "line 7 has no seventh date";
  EXPECT_FALSE(parsed.dated);
}

TEST(RatesText, LineAndFieldRules) {
  struct Case {
    const char* rule;
    std::string file;
    RateTable rates;
  };
  const std::string line8 = "US, USD,1,1,1,1,1,1,1.25";
  const std::vector<Case> cases = {
      {"blank lines and CR LF do not count as lines",
       "#\r\n\r\n#\n#\r\r#\n#\n\n#\nDate, ISO, " + std::string(kSevenDates) + "\r\n" + line8 + "\r\n9\n10\n11\nEuro, EUR,0,0,0,0,0,0,1.5\n",
       {{u"CAD", 1.0}, {u"EUR", 1.5}, {u"USD", 1.25}}},
      {"CAD stays 1.0", RatesFile(kSevenDates, WithNotes(line8, {"Canada, CAD,1,1,1,1,1,1,1.5"})),
       {{u"CAD", 1.0}, {u"USD", 1.25}}},
      {"the later line of a code wins",
       RatesFile(kSevenDates, WithNotes(line8, {"Euro, EUR,0,0,0,0,0,0,1.5", "Euro again, EUR,0,0,0,0,0,0,1.75"})),
       {{u"CAD", 1.0}, {u"EUR", 1.75}, {u"USD", 1.25}}},
      {"NA in the column is 0.0", RatesFile(kSevenDates, WithNotes(line8, {"Euro, EUR,1,1,1,1,1,1,NA"})),
       {{u"CAD", 1.0}, {u"EUR", 0.0}, {u"USD", 1.25}}},
      {"empty fields are skipped, blanks are a field",
       RatesFile(kSevenDates, WithNotes(line8, {"Euro,, EUR,,1,1,1,1,1,1,1.5", "Yen, JPY, ,1,1,1,1,1,0.01"})),
       {{u"CAD", 1.0}, {u"EUR", 1.5}, {u"JPY", 0.01}, {u"USD", 1.25}}},
      {"a data line beginning with a comma has an empty name",
       RatesFile(kSevenDates, WithNotes(line8, {",EUR,1,1,1,1,1,1,1.5"})), {{u"CAD", 1.0}, {u"EUR", 1.5}, {u"USD", 1.25}}},
      {"fields after the ninth are ignored", RatesFile(kSevenDates, WithNotes(line8, {"Euro, EUR,1,1,1,1,1,1,1.5,9,9"})),
       {{u"CAD", 1.0}, {u"EUR", 1.5}, {u"USD", 1.25}}},
      {"a zero byte reads as the digit 0",
       RatesFile(kSevenDates, WithNotes(line8, {std::string("Euro, EUR,1,1,1,1,1,1,1.\0" "5", 26)})),
       {{u"CAD", 1.0}, {u"EUR", 1.05}, {u"USD", 1.25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(ParseRatesText(c.file, kNow).rates, c.rates);
  }
}

TEST(RatesText, AFileWithTheUtf16MarkIsReadAsUtf16) {
  const std::string ansi = RatesFile(kSevenDates, WithNotes("US, USD,1,1,1,1,1,1,1.25", {"Euro, EUR,0,0,0,0,0,0,1.5"}));
  std::string utf16 = "\xFF\xFE";
  for (char c : ansi) {
    utf16 += c;
    utf16 += '\0';
  }
  const RatesText parsed = ParseRatesText(utf16, kNow);
  EXPECT_EQ(parsed.rates, (RateTable{{u"CAD", 1.0}, {u"EUR", 1.5}, {u"USD", 1.25}}));
  EXPECT_EQ(parsed.date, (DateTime{2014, 4, 1, 14, 0, 0, 0, 0}));
}

TEST(RatesText, ADateSlotTakesOnlyRealDatesFromTheCharactersItHas) {
  struct Case {
    const char* date;
    bool real;
  };
  for (const Case& c : {Case{"2014-4-4", false}, Case{"2014-04-1", true}, Case{"", false}, Case{"2014-13-01", false},
                        Case{"2014-02-30", false}, Case{"0000-01-01", false}, Case{"-014-01-01", false},
                        Case{"garbage", false}, Case{"2012-02-29", true}, Case{"0001-01-01", true},
                        Case{"9999-12-31", true}}) {
    SCOPED_TRACE(c.date);
    const std::string dates = "1, 2, 3, 4, 5, 6, " + std::string(*c.date ? c.date : " ");
    const RatesText parsed = ParseRatesText(RatesFile(dates, WithNotes("US, USD,1,1,1,1,1,1,1.25", {})), kNow);
    EXPECT_EQ(parsed.dated, c.real);
    if (!c.real) {
      EXPECT_EQ(parsed.date, kNow);
    }
  }
  const RatesText leap = ParseRatesText(RatesFile("1,2,3,4,5,6, 2012-02-29", WithNotes("US, USD,1,1,1,1,1,1,1", {})), kNow);
  EXPECT_EQ(leap.date, (DateTime{2012, 2, 3, 29, 0, 0, 0, 0}));
}

TEST(RatesText, RatesThatAreNotPositiveFiniteNumbersAreMissing) {
  struct Case {
    const char* entry;
    double rate;
  };
  for (const Case& c : {Case{"-1.5", 0.0}, Case{"0", 0.0}, Case{"1e999", 0.0}, Case{"5e-309", 0.0}, Case{"inf", 0.0},
                        Case{"nan", 0.0}, Case{"abc", 0.0}, Case{"1.5e2", 150.0}, Case{"0.5x", 0.5},
                        Case{"1e-300", 1e-300}}) {
    SCOPED_TRACE(c.entry);
    const RatesText parsed =
        ParseRatesText(RatesFile(kSevenDates, WithNotes(std::string("US, USD,1,1,1,1,1,1,") + c.entry, {})), kNow);
    EXPECT_EQ(RateIn(parsed, u"USD"), c.rate);
  }
}

}  // namespace
}  // namespace mx::currency
