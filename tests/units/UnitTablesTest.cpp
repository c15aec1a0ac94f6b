/*
 * Compares the live unit tables with a written-out copy, name by name and factor by factor. The
 * first test walks both by position: a category's place is its id and a row's place is its unit
 * index, so order counts as much as content. For each row it first looks for a mended value, which
 * then takes the place of the text in the long list. Factors are compared as doubles without a
 * tolerance. The second test covers what the lists do not carry: the kind of conversion, the
 * reciprocal flags and the answer for ids out of range.
 */
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"

namespace {

using mx::units::CategoryName;
using mx::units::CategoryTables;
using mx::units::ConversionKind;

// Readable failures: names as UTF-8.
std::string Utf8(std::u16string_view text) { return mx::platform::Utf16ToUtf8(text).value_or("(not UTF-16)"); }

// One unit as the tables must hold it. Seventeen significant digits are enough to single out one
// double, as 33445094.400000002 does; a shorter text such as 0.001 stands for the double nearest
// to it. Changing even the last digit of a long text can select a neighbouring double and fail the
// test. Where the text is null, the name is still compared and the factor is left out.
struct Row {
  const char16_t* name;
  const char* factor;  // the decimal text whose double the factor must be; none for formula units
};

// A category with its units in table order. A unit added in the middle of a table must go to the
// same place here, and the entries of kMended for later rows of that category must have their
// index raised by one. A name alone does not identify a unit across categories: "N" stands under
// both Mass and Force, "km" under both Length and Astronomical.
struct Category {
  const char16_t* name;
  std::vector<Row> rows;
};

// Every category and unit, letter for letter (three names spelt right since: "acres (commercial)",
// "ton of refrigeration", "kHz"), with its factor's decimal text as it has always been; the rows
// of kMended hold their mended value instead.
const Category kExpected[] = {
    {u"Temperature", {
        {u"°C", nullptr},
        {u"F", nullptr},
        {u"K", nullptr},
    }},
    {u"Mass", {
        {u"kg", "1"},
        {u"g", "0.001"},
        {u"mg", "1e-6"},
        {u"lb", "0.453592376254"},
        {u"oz", "0.0283495179292"},
        {u"t", "1000"},
        {u"carats (Short)", "0.0002"},
        {u"tons (UK)", "1016.0469088"},
        {u"tons (US)", "907.18474"},
        {u"grain", "6.4799e-5"},
        {u"dram", "0.001771845"},
        {u"hundredweight (UK-long)", "50.80234544"},
        {u"hundredweight (US-short)", "45.359237"},
        {u"microgram", "1e-9"},
        {u"N", "0.101971621"},
        {u"hu (China)", "5e-8"},
        {u"si (China)", "5e-7"},
        {u"hao (China)", "5e-6"},
        {u"li (China)", "5e-5"},
        {u"fen (China)", "0.0005"},
        {u"qian (China)", "0.005"},
        {u"liang (China)", "0.05"},
        {u"jin (China)", "0.5"},
        {u"dan (China)", "50"},
        {u"tael (gold)", "0.0374"},
    }},
    {u"Length", {
        {u"mm", "0.001"},
        {u"cm", "0.01"},
        {u"m", "1"},
        {u"km", "1000"},
        {u"mi", "1609.344"},
        {u"yd", "0.9144"},
        {u"ft", "0.3048"},
        {u"in", "0.0254"},
        {u"mi (nautical, US)", "1852"},
        {u"mi (nautical, UK)", "1853.184"},
        {u"mi (statute)", "1609.344"},
        {u"bamboo", "3.2"},
        {u"light second", "299792458"},
        {u"nm", "1e-9"},
        {u"quadrant", "10001300"},
        {u"league", "4828.0417"},
        {u"league (nautical)", "5556"},
        {u"micrometre", "1e-6"},
    }},
    {u"Volume", {
        {u"l", "1"},
        {u"ml", "0.001"},
        {u"m³", "1000"},
        {u"cm³", "0.001"},
        {u"gal (US)", "3.785412"},
        {u"gal (Dry US)", "4.40488377"},
        {u"qt (US)", "0.946352899996"},
        {u"qt (Dry US)", "1.10122094"},
        {u"cu in", "0.016387064"},
        {u"fl oz (US)", "0.0295735295625"},
        {u"cup (US)", "0.2365882365"},
        {u"tablespoon (US)", "0.01478676478125"},
        {u"teaspoon (US)", "0.00492892159375"},
        {u"gal (UK)", "4.54609"},
        {u"qt (UK)", "1.1365225"},
        {u"pt (UK)", "0.56826125"},
        {u"fl oz (UK)", "0.0284130625"},
        {u"bushels (US)", "35.23907016688"},
        {u"bushels (UK)", "36.36872"},
        {u"barrels (oil)", "158.987294928"},
        {u"board foot", "2.359737226"},
        {u"cord foot (timber)", "453.069552"},
    }},
    {u"Area", {
        {u"cm²", "1"},
        {u"m²", "10000"},
        {u"km²", "10000000000"},
        {u"hectares", "100000000"},
        {u"in²", "6.4516"},
        {u"ft²", "929.0304"},
        {u"mi²", "25899881103.36"},
        {u"acres", "40468564.224"},
        {u"yard²", "8361.2736"},
        {u"yard² (survey)", "8361.30708"},
        {u"mm²", "0.01"},
        {u"acres (commercial)", "33445094.400000002"},
    }},
    {u"Computer", {
        {u"Bits", "0.125"},
        {u"Bytes", "1"},
        {u"Kilobytes (KB)", "1024"},
        {u"Megabytes (MB)", "1048576"},
        {u"Gigabytes (GB)", "1073741824"},
        {u"Terabytes", "1099511627776"},
        {u"Petabytes", "1125899906842624"},
    }},
    {u"Speed", {
        {u"m/s", "1"},
        {u"cm/s", "0.01"},
        {u"km/s", "1000"},
        {u"km/h", "0.277777777778"},
        {u"ft/s", "0.3048"},
        {u"mps", "1609.344"},
        {u"mph", "0.44704"},
        {u"mach", "340.29"},
        {u"knot", "0.5144444"},
        {u"speed of light (vacuum)", "299792458"},
        {u"speed of light (glass)", "199861638"},
        {u"speed of light (air)", "299702547"},
        {u"speed of light (water)", "225407863"},
        {u"speed of light (ice)", "228849204"},
        {u"speed of sound (metal)", "5000"},
        {u"speed of sound (water)", "1500"},
        {u"ft/h", "8.4667e-5"},
        {u"furlong/h (survey)", "0.055880111"},
        {u"furlong/s (survey)", "201.1684"},
        {u"in/h", "7.056e-6"},
        {u"in/s", "0.0254"},
    }},
    {u"Power", {
        {u"kW", "1000"},
        {u"W", "1"},
        {u"MW", "1000000"},
        {u"GW", "1000000000"},
        {u"horsepower (hp)", "745.6998715822702"},
        {u"BTU/h (IT)", "0.29307107"},
        {u"joules/h", "0.00027777777778"},
        {u"horsepower (PS-metric)", "735.49875"},
        {u"ft lb-f/h", "0.000376616"},
        {u"ft lb-f/m", "0.022596965"},
        {u"ft lb-f/s", "1.3558179"},
        {u"km-f m/h", "0.0027241"},
        {u"km-f m/m", "0.1634442"},
        {u"km-f m/s", "9.80665"},
        {u"pferdestarke", "735.49875"},
        {u"horsepower (electric)", "746"},
        {u"horsepower (water)", "746.043"},
        {u"joule/m", "0.016666667"},
        {u"joule/s", "1"},
        {u"calorie/h (IT)", "0.001163"},
        {u"calorie/m (IT)", "0.06978"},
        {u"calorie/s (IT)", "4.1868"},
        {u"BTU/m (IT)", "17.5842642"},
        {u"BTU/s (IT)", "1055.055852"},
        {u"ton of refrigeration", "3516.85284"},
        {u"lb ft²/s³", "0.04214011"},
    }},
    {u"Torque", {
        {u"Nm", "1"},
        {u"kg-m", "9.80665"},
        {u"g-cm", "9.808e-5"},
        {u"lb-ft", "1.355817948"},
        {u"lb-in", "0.112984829"},
        {u"kg-cm", "0.0980665"},
        {u"Ncm", "0.01"},
        {u"oz-ft", "0.084738622"},
        {u"oz-in", "0.007061552"},
    }},
    {u"Force", {
        {u"N", "1"},
        {u"kN", "1000"},
        {u"MN", "1000000"},
        {u"kgf", "9.80665"},
        {u"lbf", "4.448222"},
        {u"dynes", "1e-5"},
        {u"decagram-f", "0.0980665"},
        {u"gf", "0.00980665"},
        {u"kip", "4448.2216"},
        {u"oz-f", "0.27801385"},
        {u"pond", "0.00980665"},
        {u"tons-f (long)", "9964.016384"},
        {u"t-f", "9806.65"},
        {u"tons-f (short)", "8896.4432"},
        {u"poundal", "0.13825495"},
        {u"sthene", "1000"},
    }},
    {u"Pressure", {
        {u"Pa", "1"},
        {u"kPa", "1000"},
        {u"PSI (lb-f/in²)", "6894.757"},
        {u"atm", "101325"},
        {u"bar", "100000"},
        {u"in Hg (32F)", "3386.389"},
        {u"cm Hg (0C)", "1333.22"},
        {u"MPa", "1000000"},
        {u"GPa", "1000000000"},
        {u"kip/in²", "6894757.28"},
        {u"kip/ft²", "47880.25888889"},
        {u"microbar", "0.1"},
        {u"millibar", "100"},
        {u"mm Hg", "133.32239"},
        {u"in of water (39.2F)", "249.0889083"},
        {u"in of air (32F)", "0.3220074"},
        {u"kg-f/m²", "9.80665"},
    }},
    {u"Energy", {
        {u"J", "1"},
        {u"kJ", "1000"},
        {u"MJ", "1000000"},
        {u"kWh", "3600000"},
        {u"cal (IT)", "4.1868"},
        {u"cal (nutritional)", "4186"},
        {u"eV", "1.60219e-19"},
        {u"therms", "105500000"},
        {u"btu", "1055.0559"},
        {u"btu (thermochemical)", "1054.3503"},
        {u"cal (thermochemical)", "4.184"},
        {u"°C heat unit", "1899.1005"},
        {u"ft lb", "1.3558179"},
        {u"gal (UK-auto gas)", "158237172"},
        {u"gal (US-auto gas)", "131760000"},
        {u"gal (UK-aviation gas)", "158237172"},
        {u"gal (US-aviation gas)", "131760000"},
        {u"gal (UK-diesel)", "175963194"},
        {u"gal (US-diesel)", "146520000"},
        {u"gal (UK-LPG)", "121005126.0865275"},
        {u"gal (US-LPG)", "100757838.45"},
        {u"Nm", "1"},
        {u"Wh", "3600"},
        {u"Ws", "1"},
        {u"ton (explosive)", "4184000000"},
        {u"kg cal", "4185.8"},
        {u"kg-f m", "9.80665"},
        {u"in oz", "0.007061552"},
        {u"in lb", "0.112984825"},
    }},
    {u"Astronomical", {
        {u"m", "0.001"},
        {u"km", "1"},
        {u"mi", "1.609344"},
        {u"Astronomical unit (A.U. 1996)", "149597870.691"},
        {u"light year (Julian)", "9460730472580.8"},
        {u"parsec", "30856780000000"},
        {u"light year (traditional)", "9454254955488"},
        {u"light second", "299792.458"},
        {u"light minute", "17987547.48"},
        {u"light hour", "1079252848.8"},
        {u"light day", "25902068371.2"},
    }},
    {u"Frequency", {
        {u"mHz", "0.001"},
        {u"Hz", "1"},
        {u"kHz", "1000"},
        {u"MHz", "1000000"},
        {u"GHz", "1000000000"},
        {u"°/h", "7.716049382716049e-7"},
        {u"°/m", "4.6296296296296294e-5"},
        {u"°/s", "0.002777777777777778"},
        {u"rad/h", "4.420970662129218e-5"},
        {u"rad/m", "0.002652582373823553"},
        {u"rad/s", "0.15915494327375637"},
        {u"revolution/h", "0.0002777777777777778"},
        {u"revolution/m", "0.016666666666666666"},
        {u"revolution/s", "1"},
        {u"fresnel", "1000000000000"},
    }},
    {u"Flow Rate (Volume)", {
        {u"m³/s", "1"},
        {u"m³/m", "0.016666666666666666"},
        {u"m³/h", "0.0002777777777777778"},
        {u"m³/d", "1.1574074074074073e-5"},
        {u"cm³/s", "1e-6"},
        {u"cm³/m", "1.6666666666666667e-8"},
        {u"cm³/h", "2.7777777777777777e-10"},
        {u"cm³/d", "1.1574074074074074e-11"},
        {u"gal/s (US)", "0.0037854118"},
        {u"gal/m (US)", "6.309019666666667e-5"},
        {u"gal/h (US)", "1.0515032777777778e-6"},
        {u"gal/d (US)", "4.381263657407407e-8"},
        {u"gal/s (UK)", "0.00454609"},
        {u"gal/m (UK)", "7.576816666666667e-5"},
        {u"gal/h (UK)", "1.2628027777777779e-6"},
        {u"gal/d (UK)", "5.2616782407407406e-8"},
        {u"l/s", "0.001"},
        {u"l/m", "1.6666666666666667e-5"},
        {u"l/h", "2.7777777777777776e-7"},
        {u"l/d", "1.1574074074074074e-8"},
        {u"stere/s", "1"},
        {u"stere/m", "0.016666666666666666"},
        {u"stere/h", "0.0002777777777777778"},
        {u"stere/d", "1.1574074074074073e-5"},
        {u"barrel/s (Petroleum)", "0.1589872956"},
        {u"barrel/m (Petroleum)", "0.00264978826"},
        {u"barrel/h (Petroleum)", "4.4163137666666665e-5"},
        {u"barrel/d (Petroleum)", "1.840130736111111e-6"},
        {u"ft³/s", "0.028316847"},
        {u"ft³/m", "0.000471947"},
        {u"ft³/h", "7.866e-6"},
        {u"ft³/d", "3.277412847e-7"},
        {u"in³/s", "1.6387e-5"},
        {u"in³/m", "2.731177373e-7"},
        {u"in³/h", "4.551962288e-9"},
        {u"in³/d", "1.896650953e-10"},
    }},
    {u"Flow Rate (Mass)", {
        {u"kg/s", "1"},
        {u"kg/m", "0.016666666666666666"},
        {u"kg/h", "0.0002777777777777778"},
        {u"kg/d", "1.1574074074074073e-5"},
        {u"lb/s", "0.453592"},
        {u"lb/m", "0.0075598666666666665"},
        {u"lb/h", "0.0001259977777777778"},
        {u"lb/d", "5.249907407407407e-6"},
        {u"t/s (Long)", "1016.04608"},
        {u"t/m (Long)", "16.934101333333334"},
        {u"t/h (Long)", "0.28223502222222224"},
        {u"t/d (Long)", "0.011759792592592593"},
        {u"t/s (Metric)", "1000"},
        {u"t/m (Metric)", "16.666666666666668"},
        {u"t/h (Metric)", "0.2777777777777778"},
        {u"t/d (Metric)", "0.011574074074074073"},
        {u"t/s (Short)", "907.184"},
        {u"t/m (Short)", "15.119733333333333"},
        {u"t/h (Short)", "0.25199555555555553"},
        {u"t/d (Short)", "0.010499814814814814"},
    }},
    {u"Fuel Consumption", {
        {u"l/100km", "1"},
        {u"mpg (US)", "235.21458333333334"},
        {u"mpg (UK)", "282.48093633182214"},
        {u"km/l", "100"},
        {u"g/100 miles (US)", "2.352145833333333"},
        {u"g/100 miles (UK)", "2.824809363318222"},
    }},
    {u"Density", {
        {u"kg/m³", "1"},
        {u"kg/cm³", "1000000"},
        {u"kg/l", "1000"},
        {u"kg/ml", "1000000"},
        {u"oz/ft³", "1.001154"},
        {u"oz/in³", "1729.994"},
        {u"oz/gal (UK)", "6.2360233"},
        {u"oz/gal (US)", "7.4891517"},
        {u"lb/ft³", "16.018463"},
        {u"lb/in³", "27679.905"},
        {u"lb/gal (UK)", "99.776373"},
        {u"lb/gal (US)", "119.82643"},
        {u"t/m³", "1000"},
        {u"t/cm³", "1000000000"},
        {u"tons/gal (long UK)", "223499.07"},
        {u"tons/gal (long US)", "268411.2"},
        {u"tons/gal (short UK)", "199522.75"},
        {u"tons/gal (short US)", "239652.85"},
        {u"aluminum", "2643"},
        {u"copper", "8906"},
        {u"gold", "19300"},
        {u"iron", "7658"},
        {u"lead", "11370"},
        {u"silver", "10510"},
        {u"water", "1000"},
    }},
    {u"Acceleration", {
        {u"m/s²", "1"},
        {u"centigal", "0.0001"},
        {u"cm/s²", "0.01"},
        {u"decigal", "0.001"},
        {u"dm/s²", "0.1"},
        {u"dam/s²", "10"},
        {u"ft/s²", "0.3048"},
        {u"g-unit", "9.80665"},
        {u"gal", "0.01"},
        {u"galileo", "0.01"},
        {u"gn", "9.80665"},
        {u"grav", "9.80665"},
        {u"hm/s²", "100"},
        {u"in/s²", "0.0254"},
        {u"km/h s", "0.27777777778"},
        {u"km/s²", "1000"},
        {u"mi/h min", "0.0074506666667"},
        {u"mi/h s", "0.44704"},
        {u"mi/s²", "1609.344"},
        {u"milligal", "1e-5"},
        {u"mm/s²", "0.001"},
    }},
    {u"Angle", {
        {u"°", "1"},
        {u"rad", "57.29577951308232"},
        {u"gon (grad)", "0.9"},
        {u"' (minute)", "0.016666666666666666"},
        {u"\" (second)", "0.0002777777777777778"},
        {u"mil", "0.05625"},
        {u"r (revolution)", "360"},
        {u"point", "11.25"},
        {u"right angle", "90"},
        {u"sextant", "60"},
    }},
};

// The factors that were plainly wrong, by category id and index, with the value each holds now
// (the decimal text of its double) and why.
struct Mended {
  // The id, which is the category's position in kExpected counted from zero: 1 is Mass, 14 is Flow
  // Rate (Volume).
  int category;
  // The row within the category, also counted from zero, so {1, 9} is the tenth row of Mass, the
  // grain.
  std::size_t index;
  // Repeats the name found at that position in kExpected. It plays no part in the lookup; the
  // first test compares it, so that an index left behind after rows have moved is reported instead
  // of quietly mending a neighbour.
  const char16_t* name;
  // Replaces the text of the row in kExpected, which is then not compared at all.
  const char* factor;
  // Printed when the factor differs, so whoever changed the table sees the grounds for the
  // expected value.
  const char* why;
};
// Each pair of category and index may stand here once, since the lookup stops at the first match
// and the first test counts the rows it finds. Most values can be worked out again from their
// reason: for ft³/h, 0.028316846592 / 3600 gives 7.86579072e-6, where kExpected still reads
// 7.866e-6. The order of the entries does not matter.
const Mended kMended[] = {
    {1, 9, u"grain", "6.479891e-5", "64.79891 mg, exact since 1959; 6.4799e-5 was rounded to five digits"},
    {2, 14, u"quadrant", "10001965.7293", "the WGS 84 meridian quadrant; 10001300 m fits no ellipsoid"},
    {6, 16, u"ft/h", "8.466666666666667e-5", "0.3048 m / 3600 s; 8.4667e-5 was rounded to five digits"},
    {6, 19, u"in/h", "7.055555555555555e-6", "0.0254 m / 3600 s; 7.056e-6 was rounded to four digits"},
    {7, 11, u"km-f m/h", "0.0027240694444444443", "9.80665 J / 3600 s; 0.0027241 was rounded to five digits"},
    {8, 2, u"g-cm", "9.80665e-5", "a gram-force centimetre, as kg-cm is 0.0980665; 9.808e-5 had a wrong digit"},
    {10, 6, u"cm Hg (0C)", "1333.22387415",
     "mercury of 13.5951 g/cm³ under standard gravity; 1333.22 was rounded to six digits"},
    {11, 6, u"eV", "1.602176634e-19", "exact since the SI of 2019; 1.60219e-19 was measured in the 1970s"},
    {14, 30, u"ft³/h", "7.86579072e-6", "0.028316846592 m³ / 3600 s; 7.866e-6 was rounded to four digits"},
    {14, 32, u"in³/s", "1.6387064e-5", "0.0254³ m³ exactly; 1.6387e-5 was rounded to five digits"},
    {17, 16, u"tons/gal (short UK)", "199552.7453262034", "907.18474 kg / 0.00454609 m³; 199522.75 had a wrong digit"},
};

// Finds the mended entry for a position by a linear search, or returns null when the text in
// kExpected applies. The pointer leads into a constant array of static lifetime, so it stays valid
// after the call. The category is cast so that both sides of the comparison are unsigned; a
// negative one would turn into a huge number and match no row.
const Mended* MendedRow(std::size_t category, std::size_t index) {
  for (const Mended& row : kMended) {
    if (static_cast<std::size_t>(row.category) == category && row.index == index) return &row;
  }
  return nullptr;
}

// Goes through the two lists side by side. The EXPECT checks let the walk continue, so one run
// reports all differing names and factors; the ASSERT checks on the sizes end the test, because
// the indexing after them relies on equal lengths.
TEST(UnitTablesTest, EveryRowHasItsNameAndTheDoubleOfItsDecimalFactor) {
  // The loop runs to the length of kExpected and uses the same index on the live tables, so a
  // shorter live list would be read past its end without this stop.
  ASSERT_EQ(CategoryTables().size(), std::size(kExpected));
  // Counts the rows for which a mended entry was found, for the comparison after the loop.
  std::size_t mendedRows = 0;
  for (std::size_t id = 0; id < std::size(kExpected); ++id) {
    const Category& expected = kExpected[id];
    const auto& table = CategoryTables()[id];
    EXPECT_EQ(Utf8(table.name), Utf8(expected.name));
    // The lookup by id is a second way to the same name, and both ways have to agree with the
    // list.
    EXPECT_EQ(Utf8(CategoryName(static_cast<int>(id))), Utf8(expected.name));
    // A category of another length ends the whole test here: the categories after it are not
    // looked at, and the count of mended rows is not checked either. Fix the first length reported
    // and run again to see the rest.
    ASSERT_EQ(table.units.size(), expected.rows.size()) << Utf8(expected.name);
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
      const Row& row = expected.rows[i];
      // The message gives the category and the index, since the two names alone would not tell
      // where rows began to shift. One unit missing near the start makes the names after it differ
      // too, if the length was kept by adding another.
      EXPECT_EQ(Utf8(table.units[i].name), Utf8(row.name)) << Utf8(expected.name) << " " << i;
      // The mended entry has to be asked for before the row's own text. For Mass at index 9 the
      // table is held to 6.479891e-5, and the 6.4799e-5 in kExpected is passed over; in the
      // opposite order the old value would be demanded.
      if (const Mended* mended = MendedRow(id, i)) {
        ++mendedRows;
        EXPECT_EQ(Utf8(mended->name), Utf8(row.name)) << "kMended names another row";
        // Exact equality is meant here: a tolerance wide enough to forgive rounding could let the
        // old value through, as 6.4799e-5 and 6.479891e-5 differ by little more than one part in a
        // million. Since strtod takes the decimal point from the current C locale, this needs one
        // that uses a full stop; with a comma, "0.001" would be read as 0.
        EXPECT_EQ(table.units[i].factor, std::strtod(mended->factor, nullptr))
            << Utf8(expected.name) << " " << Utf8(row.name) << ": " << mended->why;
      } else if (row.factor) {
        // Reached with a text only, because strtod must not be given a null pointer. The three
        // Temperature rows come to neither comparison: they have no text and no mended entry, as
        // their scales differ by an offset that one factor cannot express.
        EXPECT_EQ(table.units[i].factor, std::strtod(row.factor, nullptr))
            << Utf8(expected.name) << " " << Utf8(row.name);
      }
    }
  }
  // Tells of entries the walk never met, such as one whose index lies past the end of its
  // category, and of a pair listed twice, which would be found once but counted twice in the size.
  // With eleven entries the walk has to find eleven rows.
  EXPECT_EQ(mendedRows, std::size(kMended)) << "kMended names a row the tables do not have";
}

// Checks by bare id what the expected list has no column for. Ids are positions, so moving a
// category in the tables would make this test fail as well as the one above.
TEST(UnitTablesTest, KindsAndNamesByCategoryId) {
  for (int id = 0; id < mx::kCategoryCount; ++id) {
    // Two ids stand apart: 0 is Temperature and 16 is Fuel Consumption. The other ids have to
    // convert by plain factors, so a new category with a formula needs its own case here.
    const ConversionKind expected = id == 0    ? ConversionKind::Temperature
                                    : id == 16 ? ConversionKind::FuelConsumption
                                               : ConversionKind::Factor;
    EXPECT_EQ(CategoryTables()[static_cast<std::size_t>(id)].kind, expected) << id;
  }
  // An id below the range gives an empty name, so a caller can ask without checking the id first.
  EXPECT_TRUE(CategoryName(-1).empty());
  // The ids run from 0 to 19, which makes 20 the first one past the end, where an off-by-one in
  // the range check would show.
  EXPECT_TRUE(CategoryName(20).empty());
  const auto& fuel = CategoryTables()[16].units;
  // Indexes 1 to 3 are mpg (US), mpg (UK) and km/l. They give distance per amount of fuel, so a
  // larger number means less consumption: 20 km/l is 100 / 20 = 5 l/100km. The units at 0, 4 and 5
  // give fuel per distance and scale directly, so their flag has to be false.
  for (std::size_t i = 0; i < fuel.size(); ++i) EXPECT_EQ(fuel[i].reciprocal, i >= 1 && i <= 3) << i;
}

}  // namespace
