// mensurix lookup: the rows the reference screens' finds reach, in the three forms.

#include "InstalledProgram.h"

#include <gtest/gtest.h>

namespace mx::test {
namespace {

TEST(LookupCommand, NamesAndCodesFindRowsAsTheScreensFindsDo) {
  ExpectAnswers({
      {{"lookup", "dialing", "France"}, 0, "France\t33\n", ""},
      {{"lookup", "dialing", "fr"}, 0, "France\t33\nFrench Guiana\t594\nFrench Polynesia\t689\n", ""},
      {{"lookup", "dialing", "33"}, 0, "France\t33\n", ""},
      {{"lookup", "country-codes", "fr"}, 0, "France\tFR\nFrench Guiana\tGF\nFrench Polynesia\tPF\nFrench Southern Territories\tTF\n", ""},
      {{"lookup", "area", "416"}, 0, "Ontario\tEtobicoke\t416\nOntario\tNorth York\t416\nOntario\tScarborough\t416\nOntario\tToronto\t416\n", ""},
      {{"lookup", "emergency", "France"}, 0,
       "France\tNationwide\tAmbulance\t15\nFrance\tNationwide\tPolice\t17\nFrance\tNationwide\tFire\t18\nFrance\tNationwide\tEmergency\t112\n",
       ""},
      {{"lookup", "vat", "germany"}, 0, "Europe\tGermany\t19%\n", ""},
      {{"lookup", "voltage", "Japan"}, 0, "Japan\t100 V\t50/60 Hz\tA, B\n", ""},
      {{"lookup", "anniversaries", "25"}, 0, "25th\tSilver\tSilver\n", ""},
      // The card as its page shows it; the Canadian dollar has no rate against itself, the
      // first target of a first run.
      {{"lookup", "country", "canada"}, 0,
       "Canada\tISO codes: CA, CAN, 124\nCanada\tDialing code: 1\nCanada\tEmergency: 911\nCanada\tMains: 120 V, 60 Hz\n"
       "Canada\tType A\nCanada\tType B\nCanada\tSales tax: by province\nCanada\tCurrency: CAD, Canadian Dollar\n"
       "Canada\tDVD region: 1\nCanada\tDigital TV: ATSC\n",
       ""},
  });
}

TEST(LookupCommand, ATerminalGetsHeadingsAndAlignedColumnsUnderEachSheet) {
  ExpectAnswers({
      {{"lookup", "dialing", "fr"}, 0, "Name              Code\nFrance            33\nFrench Guiana     594\nFrench Polynesia  689\n", "",
       true},
      {{"lookup", "cooking", "teaspoon"}, 0,
       "Metric Measures\n"
       "  Measure   Symbol  mL\n"
       "  Teaspoon  tsp     5\n"
       "Fluid Measures (US)\n"
       "  Unit      Symbol  Equals    fl oz  mL\n"
       "  Teaspoon  tsp     1/3 tbsp  1/6    4.93\n",
       "", true},
  });
}

TEST(LookupCommand, JsonGivesEachSectionWithItsHeadingsAndRows) {
  ExpectAnswers({
      {{"lookup", "vat", "Ger", "--json"}, 0,
       R"j({"table":"vat","query":"Ger","sections":[{"name":"Europe","headings":["Country","VAT"],"rows":[["Germany","19%"]]}]})j" "\n",
       ""},
      {{"lookup", "dialing", "33", "--json"}, 0,
       R"j({"table":"dialing","query":"33","sections":[{"name":"","headings":["Name","Code"],"rows":[["France","33"]]}]})j" "\n", ""},
  });
}

TEST(LookupCommand, UnknownTablesEmptyQueriesAndMissesAreRefused) {
  ExpectAnswers({
      {{"lookup", "planets", "Mars"}, 2, "", "mensurix: no table planets (mensurix lookup --list names the tables)\n"},
      {{"lookup", "dialing"}, 2, "", "mensurix: lookup takes TABLE QUERY (mensurix lookup --list names the tables)\n"},
      {{"lookup", "dialing", ""}, 2, "", "mensurix: lookup takes a QUERY that is not empty\n"},
      {{"lookup", "dialing", "Atlantis"}, 1, "", "mensurix: nothing in dialing matches Atlantis\n"},
  });
}

TEST(LookupCommand, ListNamesTheTablesAndTheCountryCard) {
  ExpectAnswers({
      {{"lookup", "--list"}, 0,
       "dialing\tInternational dialing codes\narea\tCity area codes\nemergency\tWorldwide emergency numbers\n"
       "country-codes\tCountry/Region codes\nvat\tSales tax/VAT rates\ncare\tClothing care labels\n"
       "large-numbers\tNames of large numbers\ndisplay\tDigital display standards\nhdtv\tHDTV systems and DVD regions\n"
       "voltage\tWorld voltages and sockets\nwire\tAmerican wire gauge sizes\nsizes\tClothing sizes\ncooking\tCooking units\n"
       "anniversaries\tWedding anniversary gifts\ncountry\tCountry card\n",
       ""},
  });
}

}  // namespace
}  // namespace mx::test
