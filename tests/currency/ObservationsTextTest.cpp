#include "CurrencyTestServices.h"
#include "currency/logic/ObservationsText.h"
#include "currency/logic/RatesUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::currency {
namespace {

using platform::DateTime;
using test::Fixture;
using test::Replaced;

const DateTime kNow{2026, 1, 5, 2, 9, 0, 0, 0};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with LF";
  return lines;
}

double RateIn(const RatesText& parsed, std::u16string_view code) {
  const auto found = parsed.rates.find(code);
  return found == parsed.rates.end() ? -1.0 : found->second;
}

// The group's answer has its description before the series.
std::string GroupAnswer() {
  return Replaced(Fixture("boc-valet-fx-daily-2025-12.json"), "{\n",
                  "{\n    \"groupDetail\": {\n        \"label\": \"Daily exchange rates\",\n"
                  "        \"description\": \"Daily average exchange rates - published once each business day by 16:30 ET.\",\n"
                  "        \"link\": null\n    },\n");
}

TEST(ObservationsText, TheServicesJsonBecomesASevenDayFile) {
  for (const std::string& answer : {Fixture("boc-valet-fx-daily-2025-12.json"), GroupAnswer()}) {
    const std::optional<std::string> text = SevenDayTextOfObservations(answer);
    ASSERT_TRUE(text);
    const std::vector<std::string> lines = LinesOf(*text);
    ASSERT_EQ(lines.size(), 11u + 25u) << "the 25 series besides the US dollar each have a line";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i].front(), '#');
    EXPECT_EQ(lines[6], "Date (<y>-<m>-<d>), ISO4217, 2025-12-18, 2025-12-19, 2025-12-22, 2025-12-23, 2025-12-24, "
                        "2025-12-29, 2025-12-30");
    EXPECT_EQ(lines[7], "US dollar, USD,1.3774,1.3781,1.3748,1.3705,1.3674,1.3686,1.3693");
    for (int i = 8; i < 11; ++i) EXPECT_FALSE(lines[i].empty());
    EXPECT_EQ(lines[11], "Australian dollar, AUD,0.9114,0.9117,0.9147,0.9172,0.9172,0.9158,0.9172");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UK pound sterling, GBP,1.8450,1.8436,1.8497,1.8487,1.8466,1.8469,1.8448"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Malaysian ringgit, MYR,NA,NA,NA,NA,NA,NA,NA"), lines.end())
        << "a stopped series";

    const std::optional<RatesText> accepted = AcceptedRates(*text, kNow);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->selectedColumn, 7);
    EXPECT_EQ(accepted->date, (DateTime{2025, 12, 2, 30, 0, 0, 0, 0}));
    EXPECT_EQ(RateIn(*accepted, u"USD"), 1.3693);
    EXPECT_EQ(RateIn(*accepted, u"EUR"), 1.6097);
    EXPECT_EQ(RateIn(*accepted, u"MYR"), 0.0);
  }
}

// tools/data/make_rates_file.sh writes the delivered file; a change of the conversion asks for it
// to be run again, so that a first start and a download of the same answer agree.
TEST(ObservationsText, TheDeliveredRatesFileIsTheBanksDecemberAnswerConverted) {
  const std::optional<std::string> converted = SevenDayTextOfObservations(Fixture("boc-valet-fx-daily-2025-12.json"));
  ASSERT_TRUE(converted);
  EXPECT_EQ(test::InstalledRatesFile(), *converted);
}

TEST(ObservationsText, NewestUsDollarDatesInAnyOrderPaddedWithNa) {
  const std::string answer = R"({"seriesDetail": {"FXUSDCAD": {"description": "US dollar to Canadian dollar daily exchange rate"},
      "FXJPYCAD": {"description": "Yen, Japan"}, "FXUSDEUR": {}},
    "observations": [
      {"d": "2024-03-05", "FXUSDCAD": {"v": "1.3500"}, "FXJPYCAD": {"v": ""}, "FXNOKCAD": {"v": 0.125}},
      {"d": "2019-01-02", "FXXAUCAD": {"v": "1700.5"}},
      {"d": "2024-03-04", "FXUSDCAD": {"v": "1.3400"}, "FXJPYCAD": {"v": "0.0091"}, "FXUSDEUR": {"v": "0.9"}},
      {"d": "2024-02-30", "FXUSDCAD": {"v": "9.9"}},
      {"d": "2024-03-06", "FXUSDCAD": {"v": "-1"}, "FXJPYCAD": {"v": "1e999"}, "FXUSD,CAD": {"v": "1"}}
    ]})";
  const std::optional<std::string> text = SevenDayTextOfObservations(answer);
  ASSERT_TRUE(text);
  const std::vector<std::string> lines = LinesOf(*text);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[6], "Date (<y>-<m>-<d>), ISO4217, NA, NA, NA, NA, NA, 2024-03-04, 2024-03-05");
  EXPECT_EQ(lines[7], "US dollar, USD,NA,NA,NA,NA,NA,1.3400,1.3500");
  EXPECT_EQ(lines[11], "Yen  Japan, JPY,NA,NA,NA,NA,NA,0.0091,NA");
  EXPECT_EQ(lines[12], "NOK, NOK,NA,NA,NA,NA,NA,NA,0.125") << "a value written as a number, a series not described";
  EXPECT_EQ(lines[13], "XAU, XAU,NA,NA,NA,NA,NA,NA,NA") << "a series that stopped long ago has no value on the seven dates";

  const std::optional<RatesText> accepted = AcceptedRates(*text, kNow);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->date, (DateTime{2024, 3, 2, 5, 0, 0, 0, 0}));
}

// A rate is written as served up to the longest text a rate can have, an escaped one as it
// decodes; one character more is no rate.
TEST(ObservationsText, ValuesUpToTheLongestRateAreWrittenAsServed) {
  const std::string answer = R"({"observations": [
      {"d": "2025-12-30", "FXUSDCAD": {"v": "1.234567890123456789012345678901"},
       "FXEURCAD": {"v": "1.2345678901234567890123456789012"}, "FXJPYCAD": {"v": "\u0030.0088"}}
    ]})";
  const std::optional<std::string> text = SevenDayTextOfObservations(answer);
  ASSERT_TRUE(text);
  const std::vector<std::string> lines = LinesOf(*text);
  // The euro's one value has 33 characters: the euro has no rate and no line.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[7], "US dollar, USD,NA,NA,NA,NA,NA,NA,1.234567890123456789012345678901") << "32 characters";
  EXPECT_EQ(lines[11], "JPY, JPY,NA,NA,NA,NA,NA,NA,0.0088");
}

// Any JSON writer may escape a name: each one is read as the name it spells, for the series'
// details and the observations alike.
TEST(ObservationsText, EscapedNamesReadAsTheNamesTheySpell) {
  const std::string answer = R"({"seriesDetail": {"FX\u0045URCAD": {"description": "European euro"},
      "FXJPYCAD": {"d\u0065scription": "Japanese yen"}},
    "observations": [
      {"d": "2025-12-29", "FX\u0055SDCAD": {"v": "1.3686"}, "FXEURCAD": {"v": "1.6100"}},
      {"\u0064": "2025-12-30", "FXUSDCAD": {"v": "1.3735"}, "FX\u0045URCAD": {"v": "1.6"}, "FX\u004aPYCAD": {"v": "NA"}},
      {"d": "2025-12-31", "FX\u0055SDCAD": {"\u0076": "1.3700"}, "FX\u0045URCAD": {"v": "1.6050"},
       "FX\u004aPYCAD": {"v": "0.0088"}}
    ]})";
  const std::optional<std::string> text = SevenDayTextOfObservations(answer);
  ASSERT_TRUE(text);
  const std::vector<std::string> lines = LinesOf(*text);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[6], "Date (<y>-<m>-<d>), ISO4217, NA, NA, NA, NA, 2025-12-29, 2025-12-30, 2025-12-31");
  EXPECT_EQ(lines[7], "US dollar, USD,NA,NA,NA,NA,1.3686,1.3735,1.3700");
  EXPECT_EQ(lines[11], "European euro, EUR,NA,NA,NA,NA,1.6100,1.6,1.6050");
  EXPECT_EQ(lines[12], "Japanese yen, JPY,NA,NA,NA,NA,NA,NA,0.0088");
  const std::optional<RatesText> accepted = AcceptedRates(*text, kNow);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->date, (DateTime{2025, 12, 3, 31, 0, 0, 0, 0}));
  EXPECT_EQ(RateIn(*accepted, u"EUR"), 1.6050);
  EXPECT_EQ(RateIn(*accepted, u"JPY"), 0.0088);
}

TEST(ObservationsText, TheServicesCsvBecomesASevenDayFile) {
  const std::optional<std::string> text = SevenDayTextOfObservations(Fixture("boc-valet-fx-daily-2017-01.csv"));
  ASSERT_TRUE(text);
  const std::vector<std::string> lines = LinesOf(*text);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[6], "Date (<y>-<m>-<d>), ISO4217, 2017-01-04, 2017-01-05, 2017-01-06, 2017-01-09, 2017-01-10, "
                      "2017-01-11, 2017-01-12");
  EXPECT_EQ(lines[7], "US dollar, USD,1.3315,1.3244,1.3214,1.3240,1.3213,1.3250,1.3106");
  EXPECT_EQ(lines[11], "European euro, EUR,1.3930,1.4008,1.3953,1.3967,1.3970,1.3916,1.3966");
  const std::optional<RatesText> accepted = AcceptedRates(*text, kNow);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->date, (DateTime{2017, 1, 4, 12, 0, 0, 0, 0}));
  EXPECT_EQ(RateIn(*accepted, u"USD"), 1.3106);
}

std::string WithoutUsDollar(std::string json) {
  for (std::size_t at; (at = json.find("FXUSDCAD")) != std::string::npos;) json.replace(at, 8, "FXUSXCAD");
  return json;
}

TEST(ObservationsText, AnswersThatAreNotObservationsGiveNothing) {
  const std::string json = Fixture("boc-valet-fx-daily-2025-12.json");
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"HTML", "<!DOCTYPE html><html><body>Moved</body></html>"},
      {"JSON cut short", json.substr(0, json.size() / 2)},
      {"JSON without observations", R"({"seriesDetail": {}})"},
      {"no US dollar", WithoutUsDollar(json)},
      {"CSV without the observations block", "\"SERIES\"\n\"id\",\"label\",\"description\"\n"},
      {"CSV with a broken quote", "\"OBSERVATIONS\"\n\"date\",\"FXUSDCAD\"\n\"2017-01-03\",\"1.3435\n"},
  };
  for (const auto& [what, answer] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(SevenDayTextOfObservations(answer));
  }
}

TEST(AcceptedRates, OnlyAFileWithADatedSelectedColumnAndAUsDollarRate) {
  const std::string file = test::RatesFileOf14April2014();
  EXPECT_TRUE(AcceptedRates(file, kNow));
  const std::size_t line8 = file.find("U.S. dollar ,");
  const std::vector<std::pair<const char*, std::string>> refused = {
      {"empty", ""},
      {"cut after line 7", file.substr(0, line8)},
      {"cut inside line 8", file.substr(0, line8 + 40)},
      {"NA in every column", Replaced(file, "USD,1.0978,1.0971,1.0922,1.0903,1.0912,1.096,1.097", "USD,NA,NA,NA,NA,NA,NA,NA")},
      {"the column's date is no date", Replaced(file, "2014-04-14", "2014-04-31")},
      {"no US dollar rate", Replaced(file, "1.096,1.097\n", "1.096,0\n")},
      {"HTML", "<html><head><title>Moved</title></head><body>The page has moved.</body></html>\n"},
  };
  for (const auto& [what, body] : refused) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(AcceptedRates(body, kNow));
  }
}

}  // namespace
}  // namespace mx::currency
