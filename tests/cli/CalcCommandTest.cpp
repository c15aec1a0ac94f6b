// mensurix calc: the calculator screens' results (tests/calc_ui shows the same texts) from inputs
// given by name, and the refusals.

#include "InstalledProgram.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace mx::test {
namespace {

class CalcCommand : public testing::Test {
 protected:
  void SetUp() override { ResetUserFolders(); }  // four places, no grouping
};

TEST_F(CalcCommand, EachCalculatorGivesItsScreensResults) {
  ExpectAnswers({
      {{"calc", "windchill", "temp=-20", "wind=30"}, 0, "-33\n", ""},
      {{"calc", "windchill", "temp=0", "temp-unit=F", "wind=20", "wind-unit=mph"}, 0, "-22\n", ""},
      {{"calc", "humidex", "temp=30", "humidity=70"}, 0, "41\n", ""},
      {{"calc", "bmi", "weight=72", "height=1.75"}, 0, "index:  23.5\nwho:    Normal\nasian:  Overweight (Pre-obese)\n", ""},
      {{"calc", "bmi", "weight=154", "height=69", "units=imperial"}, 0, "index:  22.7\nwho:    Normal\nasian:  Normal\n", ""},
      {{"calc", "tip", "amount=100", "percent=15", "people=2"}, 0,
       "Total to pay:       115.00\nTip amount:         15.00\nAmount per person:  57.50\n", ""},
      {{"calc", "electrical", "watts=100", "ohms=4", "want=volts"}, 0, "20.0000\n", ""},
      {{"calc", "circle", "formula=area", "radius=2"}, 0, "12.5664\n", ""},
      {{"calc", "circle", "formula=sin", "angle=30"}, 0, "0.5000\n", ""},
      {{"calc", "area", "formula=triangle-area", "base=3", "height=4", "--places", "unlimited"}, 0, "6.\n", ""},
      {{"calc", "base", "value=255"}, 0, "dec:  255\nhex:  FF\noct:  377\nbin:  11111111\n", ""},
      {{"calc", "sexagesimal", "decimal=12.5"}, 0, "degrees:  12\nminutes:  30\nseconds:  0.0000\n", ""},
      {{"calc", "days", "from=2027-01-01", "to=2027-12-25"}, 0, "358\n", ""},
      {{"calc", "add-days", "date=2027-01-01", "days=10", "weekends=skip"}, 0,
       "date:  Friday, January 15, 2027\niso:   2027-01-15\n", ""},
      {{"calc", "package", "price1=3", "quantity1=2", "price2=5", "quantity2=3"}, 0,
       "unit-price1:  1.5000\nunit-price2:  1.6667\n", ""},
      {{"calc", "antenna", "frequency=146"}, 0, "3' 2 - 15/32\"\n0.9770 m\n", ""},
      {{"calc", "base", "value=255", "--json"}, 0,
       R"j({"calculator":"base","results":{"dec":"255","hex":"FF","oct":"377","bin":"11111111"}})j" "\n", ""},
  });
}

TEST_F(CalcCommand, TheTransferTimesFollowThePlaces) {
  const ProgramRun run = RunProgram({"calc", "transfer", "size=10", "unit=MB", "--places", "2"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "56 Kbps:                 00:24:57.97\n");
}

TEST_F(CalcCommand, RefusalsAndUsageErrorsSayWhich) {
  ExpectAnswers({
      {{"calc", "windchill", "temp=10", "wind=30"}, 1, "", "mensurix: Invalid value.\n"},
      {{"calc", "windchill", "temp=-5.9", "wind=30"}, 1, "", "mensurix: temp=-5.9: Invalid value.\n"},
      {{"calc", "bmi", "weight=x", "height=1"}, 1, "", "mensurix: weight=x: Invalid value.\n"},
      {{"calc", "bmi", "height=1"}, 2, "", "mensurix: calc needs weight=\n"},
      {{"calc", "bmi", "weight=70", "height=1.75", "age=30"}, 2, "", "mensurix: this calculator takes no age=\n"},
      {{"calc", "bmi", "weight=70", "weight=71"}, 2, "", "mensurix: calc takes each input once, as NAME=VALUE, not weight=71\n"},
      {{"calc", "bmi", "weight=70", "height=1.75", "units=stone"}, 2, "", "mensurix: units= takes metric, imperial, not stone\n"},
      {{"calc", "circle", "formula=sin", "angle=30", "radius=1"}, 2, "", "mensurix: this formula takes no radius=\n"},
      {{"calc", "electrical", "watts=100", "want=volts"}, 2, "",
       "mensurix: electrical takes two of watts=, volts=, ohms=, amperes= and want= a third\n"},
      {{"calc", "base", "value=12z", "from=hex"}, 1, "", "mensurix: value=12z: Invalid value.\n"},
      {{"calc", "days", "from=2027-02-30", "to=2027-03-01"}, 1, "", "mensurix: from=2027-02-30: Invalid value.\n"},
      {{"calc", "frob"}, 2, "", "mensurix: no calculator frob (mensurix calc --help names them)\n"},
      {{"calc"}, 2, "", "mensurix: calc takes NAME NAME=VALUE... (mensurix calc --help names the calculators)\n"},
  });
}

}  // namespace
}  // namespace mx::test
