// mensurix convert: the unit screen's results (tests/units_ui shows the same texts) for names
// and symbols, and every way a command line can fail.

#include "InstalledProgram.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace mx::test {
namespace {

class ConvertCommand : public testing::Test {
 protected:
  void SetUp() override { ResetUserFolders(); }  // the Options of a first run: four places, no grouping
};

TEST_F(ConvertCommand, ResultsAreTheUnitScreensForListNamesAndSymbols) {
  ExpectAnswers({
      {{"convert", "12.5", "m", "ft"}, 0, "12.5 m = 41.0105 ft\n", ""},
      {{"convert", "12.5", "M", "FT"}, 0, "12.5 m = 41.0105 ft\n", ""},
      {{"convert", "12.5", "metre", "feet"}, 0, "12.5 m = 41.0105 ft\n", ""},
      {{"convert", "0", "°C", "K"}, 0, "0 °C = 273.1500 K\n", ""},
      {{"convert", "0", "K", "C"}, 0, "0 K = -273.1500 °C\n", ""},
      {{"convert", "-40", "°F", "celsius"}, 0, "-40 F = -40.0000 °C\n", ""},
      {{"convert", "10", "L/100 km", "mpg"}, 0, "10 l/100km = 23.5215 mpg (US)\n", ""},
      {{"convert", "10", "l/100km", "mpg (UK)"}, 0, "10 l/100km = 28.2481 mpg (UK)\n", ""},
      {{"convert", "0", "mpg", "km/l"}, 0, "0 mpg (US) = 0.0000 km/l\n", ""},
      {{"convert", "100", "km/h", "mph"}, 0, "100 km/h = 62.1371 mph\n", ""},
      {{"convert", "1", "gal", "l"}, 0, "1 gal (US) = 3.7854 l\n", ""},
      {{"convert", "1", "gal", "cm/s²"}, 0, "1 gal = 1.0000 cm/s²\n", ""},
      {{"convert", "1", "MHz", "kHz"}, 0, "1 MHz = 1000.0000 kHz\n", ""},
      {{"convert", "1", "km", "m"}, 0, "1 km = 1000.0000 m\n", ""},  // Length before Astronomical
      {{"convert", "1", "Nm", "J"}, 0, "1 Nm = 1.0000 J\n", ""},
      {{"convert", "1", "Nm", "lb-ft"}, 0, "1 Nm = 0.7376 lb-ft\n", ""},
  });
}

TEST_F(ConvertCommand, PlacesAndGroupingAreTheOptionsScreensChoices) {
  ExpectAnswers({
      {{"convert", "1234567.89", "m", "ft"}, 0, "1234567.89 m = 4050419.5866 ft\n", ""},
      {{"convert", "1234567.89", "m", "ft", "--grouping", "--places", "unlimited"}, 0,
       "1234567.89 m = 4,050,419.58661417290568 ft\n", ""},
      {{"convert", "1234567.89", "m", "ft", "--grouping", "--places=2"}, 0, "1234567.89 m = 4,050,419.59 ft\n", ""},
      {{"convert", "1234567.89", "m", "ft", "--places", "8", "--grouping", "--no-grouping"}, 0,
       "1234567.89 m = 4050419.58661417 ft\n", ""},
      {{"convert", "100", "C", "F", "--places", "unlimited"}, 0, "100 °C = 212. F\n", ""},
      {{"convert", "1", "m", "ft", "--places", "3"}, 2, "",
       "mensurix: --places takes unlimited, 2, 4, 6 or 8, not 3\n"},
  });
}

TEST_F(ConvertCommand, JsonGivesTheNumberTheTextAndTheUnitsFound) {
  ExpectAnswers({
      {{"convert", "12.5", "m", "ft", "--json"}, 0,
       R"j({"value":12.5,"from":"m","to":"ft","category":"Length","result":41.01049868766404,"text":"41.0105"})j" "\n", ""},
      {{"convert", "0", "mpg", "l/100km", "--json"}, 0,
       R"j({"value":0,"from":"mpg (US)","to":"l/100km","category":"Fuel Consumption","result":null,"text":"Infinity"})j" "\n",
       ""},
  });
}

TEST_F(ConvertCommand, UnknownAmbiguousAndUnpairedNamesListTheCandidates) {
  ExpectAnswers({
      {{"convert", "1", "mhz", "Hz"}, 2, "", "mensurix: mhz is ambiguous:\n  mHz (Frequency)\n  MHz (Frequency)\n"},
      {{"convert", "1", "m", "kg"}, 2, "",
       "mensurix: no category holds both m and kg:\nm:\n  m (Length)\n  m (Astronomical)\nkg:\n  kg (Mass)\n"},
      {{"convert", "1", "fot", "m"}, 2, "", "mensurix: unknown unit fot (mensurix convert --list names them all)\n"},
      // An unknown name lists the units that begin with it, as a unit list's type-ahead finds them.
      {{"convert", "1", "kilo", "m"}, 2, "",
       "mensurix: unknown unit kilo; the units that begin so:\n  kg (Mass)\n  Kilobytes (KB) (Computer)\n"},
      {{"convert", "1", "m", "t/"}, 2, "",
       "mensurix: unknown unit t/; the units that begin so:\n"
       "  t/s (Long) (Flow Rate (Mass))\n  t/m (Long) (Flow Rate (Mass))\n  t/h (Long) (Flow Rate (Mass))\n"
       "  t/d (Long) (Flow Rate (Mass))\n  t/s (Metric) (Flow Rate (Mass))\n  t/m (Metric) (Flow Rate (Mass))\n"
       "  t/h (Metric) (Flow Rate (Mass))\n  t/d (Metric) (Flow Rate (Mass))\n  t/s (Short) (Flow Rate (Mass))\n"
       "  t/m (Short) (Flow Rate (Mass))\n  t/h (Short) (Flow Rate (Mass))\n  t/d (Short) (Flow Rate (Mass))\n"
       "  and 2 more (mensurix convert --list)\n"},
      {{"convert", "1", "m", ""}, 2, "", "mensurix: unknown unit  (mensurix convert --list names them all)\n"},
      {{"convert", "1", "m"}, 2, "", "mensurix: convert takes VALUE FROM TO (mensurix convert --help)\n"},
      {{"convert", "1", "m", "ft", "yd"}, 2, "", "mensurix: convert takes VALUE FROM TO (mensurix convert --help)\n"},
  });
}

TEST_F(ConvertCommand, AValueThatIsNoWholeNumberIsRefused) {
  ExpectAnswers({
      {{"convert", "abc", "m", "ft"}, 1, "", "mensurix: abc: Invalid value.\n"},
      {{"convert", "12.5x", "m", "ft"}, 1, "", "mensurix: 12.5x: Invalid value.\n"},
      {{"convert", "1,5", "m", "ft"}, 1, "", "mensurix: 1,5: Invalid value.\n"},
      {{"convert", "1e999", "m", "ft"}, 1, "", "mensurix: 1e999: Invalid value.\n"},
      {{"convert", "", "m", "ft"}, 1, "", "mensurix: : Invalid value.\n"},
      {{"convert", "1e3", "m", "km"}, 0, "1e3 m = 1.0000 km\n", ""},
      {{"convert", "-.5", "m", "cm"}, 0, "-.5 m = -50.0000 cm\n", ""},
  });
}

TEST_F(ConvertCommand, ListNamesEveryUnitByCategory) {
  const ProgramRun run = RunProgram({"convert", "--list"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find("Mass")), "Temperature\t°C\nTemperature\tF\nTemperature\tK\n");
  EXPECT_NE(run.out.find("\nFuel Consumption\tmpg (US)\n"), std::string::npos);
}

}  // namespace
}  // namespace mx::test
