// Reads every data file delivered beside the program with the program's own readers, and checks
// that no line is lost, cut or misread, that no field passes its limit, and that the facts agree
// with the maintained sources they were derived from (iso-codes, python3-phonenumbers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "refs/Anniversaries.h"
#include "refs/CurrencyList.h"
#include "refs/DataFileText.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedEntries.h"
#include "refs/GroupedFile.h"
#include "refs/HeaderLineTable.h"
#include "refs/PictureRows.h"
#include "refs/TabTokens.h"
#include "refs/TableFiles.h"
#include "TestEnvironment.h"
#include "platform/core/Utf8.h"

namespace {

namespace fs = std::filesystem;
using namespace mx::refs;

const fs::path kStage = MX_STAGE_DIR;

// Lines of the list files longer than this are cut by the readers.
constexpr std::size_t kLongestWholeLine = 128;

const std::vector<std::string> kAnsiFiles = {
    "CurrencyCode.dat", "Euro.dat",     "Countries.dat",  "CountryAbbr.dat", "CanVat.dat",
    "UsaVat.dat",       "EuroVat.dat",  "VoltPlugs.dat",  "MetricCook.dat",  "UsFluidCook.dat",
    "UsDryCook.dat",    "OvenTemp.dat", "LargeNum.dat",   "ScrRes.dat",      "hdtvsys.dat",
    "DvdCodes.dat",     "WireGauges.dat", "WedAnni.dat", "CountryFacts.dat"};
const std::vector<std::string> kUtf16Files = {"CityArea.dat", "EmerNums.dat"};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::u16string Utf16Of(std::string_view utf8) { return mx::platform::Utf8ToUtf16(utf8).value(); }

std::string Utf8Of(std::u16string_view text) { return mx::platform::Utf16ToUtf8(text).value(); }

// The lines of a text cut at runs of CR and LF, independently of the readers.
std::vector<std::u16string> RawLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (char16_t c : text) {
    if (c == u'\r' || c == u'\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::u16string TextOf(const std::string& name) {
  std::optional<std::u16string> text = DataFileText(kStage / name);
  EXPECT_TRUE(text) << name << " cannot be read";
  return text.value_or(u"");
}

std::vector<std::u16string_view> Tokens(std::u16string_view line) {
  std::vector<std::u16string_view> tokens;
  TabTokens splitter(line);
  while (std::optional<std::u16string_view> token = splitter.Next()) tokens.push_back(*token);
  return tokens;
}

std::u16string Fold(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

// The facts of the sources, as the Debian packages installed now hold them.
struct SourceFacts {
  std::map<std::string, std::u16string> countries;       // ISO 3166-1 alpha-2 to name
  std::map<std::u16string, std::u16string> currencies;   // current ISO 4217 code to name
  std::set<std::u16string> states;                       // US states, DC, Canadian provinces
  std::set<int> areaCodes;                               // geographic area codes of US and Canada
  struct Calling { std::string region; std::u16string name; int code; std::u16string areaCode; };
  std::vector<Calling> calling;
  std::vector<std::string> unknownEmergencyNumbers;
  // dtv-scan-tables' terrestrial files: the country part of the name, the place, the delivery
  // systems, and whether the heading names DMB-TH.
  struct ScanFile { std::string country, place; std::vector<std::string> systems; bool dmbTh; };
  std::vector<ScanFile> scanFiles;
};

const std::vector<std::string> kCallingRegions = {
    "US", "CA", "GB", "FR", "DE", "IT", "ES", "JP", "CN", "IN", "BR", "MX", "AU", "NZ", "ZA",
    "RU", "KR", "EG", "NG", "AR", "SE", "CH", "TR", "JM", "DO", "AG", "PR", "VA", "KZ", "AX"};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// Runs the facts script once, asking it about the emergency numbers the shipped file holds.
SourceFacts LoadFacts(const std::vector<std::pair<std::u16string, std::u16string>>& emergencyNumbers) {
  fs::path query = mx::test::TemporaryHome() / "emergency-numbers.txt";
  {
    std::ofstream out(query, std::ios::binary);
    for (const auto& [country, number] : emergencyNumbers) out << Utf8Of(country) << '\t' << Utf8Of(number) << '\n';
  }
  std::string command = std::string("'") + MX_SOURCE_PYTHON + "' '" + MX_SOURCE_FACTS + "'";
  for (const std::string& region : kCallingRegions) command += " " + region;
  command += " --emergency '" + query.string() + "'";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
  } else {
    ADD_FAILURE() << "cannot run " << command;
  }

  SourceFacts facts;
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> f = Fields(line);
    if (f[0] == "iso3166") facts.countries[f[1]] = Utf16Of(f[2]);
    else if (f[0] == "iso4217") facts.currencies[Utf16Of(f[1])] = Utf16Of(f[2]);
    else if (f[0] == "state") facts.states.insert(Utf16Of(f[1]));
    else if (f[0] == "npa") facts.areaCodes.insert(std::stoi(f[1]));
    else if (f[0] == "calling") facts.calling.push_back({f[1], Utf16Of(f[2]), std::stoi(f[3]), Utf16Of(f[4])});
    else if (f[0] == "emergency-unknown") facts.unknownEmergencyNumbers.push_back(f[1] + " " + f[2]);
    else if (f[0] == "scan") {
      std::vector<std::string> systems;
      std::stringstream list(f[3]);
      for (std::string system; std::getline(list, system, ',');) systems.push_back(system);
      facts.scanFiles.push_back({f[1], f[2], systems, f[4] == "DMB-TH"});
    }
  }
  return facts;
}

struct GroupedLines {
  std::vector<std::u16string> lines;
  bool read = false;
};

GroupedLines ReadGrouped(const std::string& name) {
  GroupedLines result;
  result.read = ReadGroupedFile(kStage / name, [&](std::u16string_view line) { result.lines.emplace_back(line); });
  return result;
}

class ShippedFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<std::pair<std::u16string, std::u16string>> numbers;
    for (const std::u16string& line : ReadGrouped("EmerNums.dat").lines) {
      std::optional<EmergencyLine> parsed = EmergencyLineOf(line);
      if (parsed && parsed->entry) numbers.emplace_back(parsed->country, parsed->entry->number);
    }
    facts_ = new SourceFacts(LoadFacts(numbers));
  }
  static void TearDownTestSuite() {
    delete facts_;
    facts_ = nullptr;
  }
  static const SourceFacts& Facts() { return *facts_; }

 private:
  static inline SourceFacts* facts_ = nullptr;
};

TEST_F(ShippedFiles, SourcesAnswered) {
  EXPECT_EQ(Facts().countries.size(), 249u);
  EXPECT_GT(Facts().currencies.size(), 150u);
  EXPECT_EQ(Facts().states.size(), 64u);
  EXPECT_GT(Facts().areaCodes.size(), 350u);
  EXPECT_EQ(Facts().calling.size(), kCallingRegions.size());
  EXPECT_GT(Facts().scanFiles.size(), 3000u);
}

TEST_F(ShippedFiles, EveryDataFileIsKnownAndChecked) {
  std::set<std::string> known(kAnsiFiles.begin(), kAnsiFiles.end());
  known.insert(kUtf16Files.begin(), kUtf16Files.end());
  known.insert("wLabels.dat");  // the care labels go with their picture library
  for (const std::string& name : known) {
    if (name != "wLabels.dat") {
      EXPECT_TRUE(fs::is_regular_file(kStage / name)) << name << " is not delivered";
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(kStage)) {
    if (entry.path().extension() == ".dat") {
      EXPECT_TRUE(known.count(entry.path().filename().string())) << entry.path() << " has no check";
    }
  }
}

TEST_F(ShippedFiles, EncodingsAndLineEnds) {
  for (const std::string& name : kUtf16Files) {
    std::string bytes = FileBytes(kStage / name);
    ASSERT_GE(bytes.size(), 4u) << name;
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << name << " lacks the UTF-16 mark";
    EXPECT_EQ(bytes.size() % 2, 0u) << name;
  }
  for (const std::string& name : kAnsiFiles) {
    std::string bytes = FileBytes(kStage / name);
    EXPECT_NE(bytes.substr(0, 2), "\xFF\xFE") << name << " must be in the ANSI code page";
    EXPECT_EQ(bytes.find('\0'), std::string::npos) << name << " holds a zero byte, which ends the text";
    std::u16string text = TextOf(name);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      EXPECT_FALSE(text[i] == u'\u00C3' && text[i + 1] >= 0x80 && text[i + 1] <= 0xBF)
          << name << " holds UTF-8 read as Windows-1252 at " << i;
    }
  }
  for (const std::string& name : kAnsiFiles) {
    SCOPED_TRACE(name);
    std::u16string text = TextOf(name);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), u"\r\n") << "the last line must end with CR LF";
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == u'\r') {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == u'\n') << "CR without LF at " << i;
      }
      if (text[i] == u'\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == u'\r') << "LF without CR at " << i;
      }
    }
    EXPECT_EQ(text.find(u"\r\n\r\n"), std::u16string::npos) << "blank line";
  }
  for (const std::string& name : kUtf16Files) {
    std::u16string text = TextOf(name);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), u"\r\n") << name << ": text after the last CR LF is not read";
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) pairs += text[i] == u'\r' && text[i + 1] == u'\n';
    EXPECT_EQ(pairs, RawLines(text).size()) << name << ": every line ends with CR LF";
  }
}

TEST_F(ShippedFiles, DialingCodes) {
  std::u16string text = TextOf("Countries.dat");
  std::vector<std::u16string> lines = RawLines(text);
  std::optional<FixedColumnList> list = ReadFixedColumnFile(kStage / "Countries.dat", kCountriesLayout);
  ASSERT_TRUE(list);
  const std::vector<FixedColumnRow>& rows = list->rows;
  ASSERT_EQ(rows.size(), lines.size()) << "a line ends the reading early";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(Utf8Of(lines[i]));
    EXPECT_LE(lines[i].size(), kLongestWholeLine);
    EXPECT_EQ(lines[i][kCountriesLayout.splitColumn - 1], u' ') << "the name runs into the code";
    EXPECT_FALSE(rows[i].name.empty());
    EXPECT_EQ(rows[i].code, lines[i].substr(kCountriesLayout.splitColumn));
    EXPECT_GT(rows[i].itemData, 0) << "the code must begin with its number";
  }
  for (const SourceFacts::Calling& expected : Facts().calling) {
    SCOPED_TRACE(expected.region);
    std::vector<std::u16string_view> codes;
    for (const FixedColumnRow& row : rows) {
      if (row.name != expected.name) continue;
      EXPECT_EQ(row.itemData, expected.code);
      codes.push_back(row.code);
    }
    ASSERT_FALSE(codes.empty()) << "no dialing code for " << Utf8Of(expected.name);
    if (expected.code == 1 && expected.region != "US" && expected.region != "CA") {
      // One row an area code, each "1-" and the area code alone, so that it fits its column.
      for (std::u16string_view code : codes) {
        EXPECT_EQ(code.size(), 5u) << Utf8Of(code);
        EXPECT_EQ(code.substr(0, 2), u"1-") << Utf8Of(code);
      }
      EXPECT_NE(std::find(codes.begin(), codes.end(), u"1-" + expected.areaCode), codes.end());
    } else {
      const std::u16string code = Utf16Of(std::to_string(expected.code));
      EXPECT_EQ(codes, std::vector<std::u16string_view>{code});
    }
  }
}

// The names shortened so that they fit the name column of a portrait screen; every other name is
// iso-codes' own.
const std::map<std::string, std::u16string> kShortCountryNames = {
    {"CD", u"Congo, Democratic Republic of"},
    {"GS", u"South Georgia and S. Sandwich Is."},
    {"SH", u"Saint Helena, Ascension, Tristan"},
};

TEST_F(ShippedFiles, CountryCodesAreIso3166) {
  std::vector<std::u16string> lines = RawLines(TextOf("CountryAbbr.dat"));
  std::optional<FixedColumnList> list = ReadFixedColumnFile(kStage / "CountryAbbr.dat", kCountryAbbrLayout);
  ASSERT_TRUE(list);
  const std::vector<FixedColumnRow>& rows = list->rows;
  ASSERT_EQ(rows.size(), lines.size());
  std::map<std::u16string, std::u16string> shipped;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kLongestWholeLine);
    EXPECT_EQ(lines[i][kCountryAbbrLayout.splitColumn - 1], u' ') << Utf8Of(lines[i]);
    shipped[std::u16string(rows[i].code)] = rows[i].name;
  }
  ASSERT_EQ(shipped.size(), Facts().countries.size());
  for (const auto& [code, name] : Facts().countries) {
    const auto shortName = kShortCountryNames.find(code);
    EXPECT_EQ(shipped[Utf16Of(code)], shortName != kShortCountryNames.end() ? shortName->second : name) << code;
  }
}

// The currency codes the rates file gives rates for (line 8 and every line from 12 on, field 2),
// and what its date line and first data line select.
struct RatesFile {
  std::vector<std::u16string> codes;
  std::vector<std::u16string> dates;
  std::vector<std::u16string> firstEntries;
};

std::vector<std::u16string> CommaFields(std::u16string_view line) {
  std::vector<std::u16string> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = std::min(line.find(u',', start), line.size());
    std::u16string field(line.substr(start, end - start));
    if (!field.empty()) {
      std::size_t first = field.find_first_not_of(u" \t");
      std::size_t last = field.find_last_not_of(u" \t");
      fields.push_back(first == std::u16string::npos ? u"" : field.substr(first, last - first + 1));
    }
    start = end + 1;
  }
  return fields;
}

RatesFile ReadRatesFile() {
  RatesFile file;
  std::vector<std::u16string> lines = RawLines(TextOf("exchange_eng.csv"));
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    std::vector<std::u16string> fields = CommaFields(lines[number - 1]);
    if (number == 7) file.dates.assign(fields.begin() + std::min<std::size_t>(2, fields.size()), fields.end());
    if (number == 8) file.firstEntries.assign(fields.begin() + std::min<std::size_t>(2, fields.size()), fields.end());
    if ((number == 8 || number >= 12) && fields.size() >= 2) file.codes.push_back(fields[1]);
  }
  return file;
}

TEST_F(ShippedFiles, RatesFileReadsAsSevenDaysOfRates) {
  RatesFile rates = ReadRatesFile();
  ASSERT_EQ(rates.dates.size(), 7u);
  for (const std::u16string& date : rates.dates) {
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[4], u'-');
    EXPECT_EQ(date[7], u'-');
  }
  ASSERT_EQ(rates.firstEntries.size(), 7u);
  EXPECT_NE(rates.firstEntries.back(), u"NA") << "column 7 is the one read";
  EXPECT_EQ(rates.codes.front(), u"USD");
  EXPECT_GE(rates.codes.size(), 26u);
  std::vector<std::u16string> lines = RawLines(TextOf("exchange_eng.csv"));
  std::size_t withoutRate = 0;
  for (std::size_t number = 12; number <= lines.size(); ++number) {
    std::vector<std::u16string> fields = CommaFields(lines[number - 1]);
    ASSERT_EQ(fields.size(), 9u) << "line " << number;
    // A series the bank no longer quotes has no rate on any day, and no other line lacks one.
    if (std::all_of(fields.begin() + 2, fields.end(), [](const std::u16string& f) { return f == u"NA"; })) {
      ++withoutRate;
      continue;
    }
    EXPECT_GT(std::atof(Utf8Of(fields[8]).c_str()), 0.0) << "line " << number;
  }
  EXPECT_LE(withoutRate, 3u) << "MYR, THB and VND stopped in 2019";
}

TEST_F(ShippedFiles, CurrencyLists) {
  std::map<std::u16string, std::u16string> all;
  for (const std::string name : {"CurrencyCode.dat", "Euro.dat"}) {
    SCOPED_TRACE(name);
    std::vector<std::u16string> lines = RawLines(TextOf(name));
    std::optional<CurrencyList> list = ReadCurrencyList(kStage / name);
    ASSERT_TRUE(list);
    const std::vector<CurrencyRow>& rows = list->rows;
    ASSERT_EQ(rows.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(Utf8Of(lines[i]));
      EXPECT_LE(lines[i].size(), kLongestWholeLine);
      ASSERT_GT(lines[i].size(), 4u);
      EXPECT_EQ(lines[i][3], u'\t');
      EXPECT_TRUE(std::all_of(lines[i].begin(), lines[i].begin() + 3, [](char16_t c) { return c >= u'A' && c <= u'Z'; }));
      EXPECT_EQ(rows[i].name, lines[i].substr(4));
    }
    if (name == std::string("CurrencyCode.dat")) {
      for (const CurrencyRow& row : rows) EXPECT_TRUE(all.emplace(row.code, row.name).second) << Utf8Of(row.code) << " twice";
      for (const CurrencyRow& row : rows) {
        auto iso = Facts().currencies.find(std::u16string(row.code));
        if (iso != Facts().currencies.end()) {
          EXPECT_EQ(row.name, iso->second) << Utf8Of(row.code);
        }
      }
    } else {
      std::vector<std::u16string> codes;
      for (const CurrencyRow& row : rows) {
        const std::u16string code(row.code);
        codes.push_back(code);
        ASSERT_TRUE(all.count(code)) << Utf8Of(code) << " of Euro.dat is not in CurrencyCode.dat";
        EXPECT_EQ(all[code], row.name);
      }
      EXPECT_EQ(codes, (std::vector<std::u16string>{u"EUR", u"ATS", u"BEF", u"EEK", u"FIM", u"FRF", u"DEM", u"GRD",
                                                    u"IEP", u"ITL", u"LUF", u"NLG", u"PTE", u"ESP", u"SIT", u"SKK",
                                                    u"CYP", u"MTL", u"LVL", u"LTL", u"HRK", u"BGN"}));
    }
  }
  std::set<std::u16string> ratesCodes;
  for (const std::u16string& code : ReadRatesFile().codes) {
    ratesCodes.insert(code);
    EXPECT_TRUE(all.count(code)) << Utf8Of(code) << " of the rates file is not in CurrencyCode.dat";
  }
  EXPECT_TRUE(all.count(u"CAD"));
  // A code that ISO no longer lists must be one the program needs: a former euro currency or a
  // code of the rates file.
  std::optional<CurrencyList> euro = ReadCurrencyList(kStage / "Euro.dat");
  ASSERT_TRUE(euro);
  for (const auto& [code, name] : all) {
    bool needed = ratesCodes.count(code) ||
                  std::any_of(euro->rows.begin(), euro->rows.end(), [&](const CurrencyRow& r) { return r.code == code; });
    EXPECT_TRUE(Facts().currencies.count(code) || needed) << Utf8Of(code) << " is neither current nor needed";
  }
}

TEST_F(ShippedFiles, CityAreaCodes) {
  GroupedLines read = ReadGrouped("CityArea.dat");
  ASSERT_TRUE(read.read);
  ASSERT_EQ(read.lines.size(), RawLines(TextOf("CityArea.dat")).size()) << "a line is not handed over";
  std::map<std::u16string, std::u16string> spellingOfGroup;
  std::set<int> northAmericanCodes;
  for (const std::u16string& line : read.lines) {
    SCOPED_TRACE(Utf8Of(line));
    std::vector<std::u16string_view> tokens = Tokens(line);
    ASSERT_EQ(tokens.size(), 3u);
    std::optional<CityAreaLine> parsed = CityAreaLineOf(line);
    ASSERT_TRUE(parsed && parsed->entry);
    EXPECT_LE(tokens[0].size(), kCityNameLength) << "the city name would be cut";
    EXPECT_EQ(parsed->entry->city, tokens[0]);
    EXPECT_TRUE(std::all_of(tokens[2].begin(), tokens[2].end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }));
    EXPECT_NE(tokens[2][0], u'0') << "a leading zero is lost in the code shown";
    EXPECT_EQ(Utf16Of(std::to_string(parsed->entry->areaCode)), tokens[2]);
    auto [it, added] = spellingOfGroup.emplace(Fold(parsed->group), parsed->group);
    EXPECT_EQ(it->second, parsed->group) << "two groups differ only in letter case";
    if (Facts().states.count(parsed->group)) northAmericanCodes.insert(parsed->entry->areaCode);
  }
  for (const std::u16string& state : Facts().states) {
    EXPECT_TRUE(spellingOfGroup.count(Fold(state))) << Utf8Of(state) << " has no cities";
  }
  EXPECT_EQ(northAmericanCodes, Facts().areaCodes) << "the area codes of the states and provinces";
}

TEST_F(ShippedFiles, AnOverlayCodeListsTheCitiesOfTheCodeItOverlays) {
  // 659 overlays 205 in Alabama since 2019.
  std::map<int, std::set<std::u16string>> alabama;
  for (const std::u16string& line : ReadGrouped("CityArea.dat").lines) {
    std::optional<CityAreaLine> parsed = CityAreaLineOf(line);
    if (parsed && parsed->entry && parsed->group == u"Alabama") alabama[parsed->entry->areaCode].insert(parsed->entry->city);
  }
  EXPECT_TRUE(alabama[205].count(u"Birmingham"));
  EXPECT_EQ(alabama[659], alabama[205]);
}

TEST_F(ShippedFiles, EmergencyNumbers) {
  GroupedLines read = ReadGrouped("EmerNums.dat");
  ASSERT_TRUE(read.read);
  ASSERT_EQ(read.lines.size(), RawLines(TextOf("EmerNums.dat")).size());
  std::set<std::u16string> countries;
  for (const std::u16string& line : read.lines) {
    SCOPED_TRACE(Utf8Of(line));
    std::vector<std::u16string_view> tokens = Tokens(line);
    ASSERT_EQ(tokens.size(), 4u);
    std::optional<EmergencyLine> parsed = EmergencyLineOf(line);
    ASSERT_TRUE(parsed && parsed->entry);
    EXPECT_EQ(parsed->entry->place, tokens[1]) << "the place would be cut";
    EXPECT_EQ(parsed->entry->service, tokens[2]) << "the service would be cut";
    EXPECT_EQ(parsed->entry->number, tokens[3]) << "the number would be cut";
    countries.insert(parsed->country);
  }
  EXPECT_GT(countries.size(), 100u);
  EXPECT_TRUE(Facts().unknownEmergencyNumbers.empty())
      << "not emergency numbers in the phone metadata: " << ::testing::PrintToString(Facts().unknownEmergencyNumbers);
}

TEST_F(ShippedFiles, HeaderLineTables) {
  for (const HeaderLineFile& file : kHeaderLineFiles) {
    std::string name = Utf8Of(file.fileName);
    SCOPED_TRACE(name);
    std::vector<std::u16string> lines = RawLines(TextOf(name));
    std::optional<HeaderLineTable> table = ReadHeaderLineTable(kStage / name, file.columns.size());
    ASSERT_TRUE(table);
    ASSERT_EQ(table->headings.size(), file.columns.size());
    ASSERT_EQ(table->rows.size() + 1, lines.size()) << "a line ends the reading early";
    for (std::u16string_view heading : table->headings) EXPECT_FALSE(heading.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(static_cast<std::size_t>(std::count(lines[i].begin(), lines[i].end(), u'\t')), file.columns.size() - 1)
          << Utf8Of(lines[i]) << ": one field a column";
    }
    for (const std::vector<std::u16string_view>& row : table->rows) {
      for (std::u16string_view field : row) EXPECT_FALSE(field.empty()) << Utf8Of(row.front());
    }
  }
}

// The country card's facts: a row for each ISO 3166-1 country and no other, its three codes,
// a current ISO 4217 currency, and DVD regions the DVD table has.
TEST_F(ShippedFiles, CountryFactsCoverEveryIsoCountry) {
  std::optional<HeaderLineTable> table = ReadHeaderLineTable(kStage / "CountryFacts.dat", 8);
  ASSERT_TRUE(table);
  std::set<std::u16string> codes;
  for (const std::vector<std::u16string_view>& row : table->rows) {
    SCOPED_TRACE(Utf8Of(row[0]));
    codes.emplace(row[0]);
    EXPECT_EQ(row[1].size(), 3u);
    EXPECT_EQ(row[2].size(), 3u);
    EXPECT_TRUE(row[3] == u"-" || Facts().currencies.count(std::u16string(row[3])));
    EXPECT_TRUE(row[4] == u"-" || row[3] == u"EUR") << "only the euro replaced a national currency";
    EXPECT_TRUE(row[6] == u"-" || (row[6].size() == 1 && row[6][0] >= u'1' && row[6][0] <= u'6'));
  }
  std::set<std::u16string> iso;
  for (const auto& [code, name] : Facts().countries) iso.insert(Utf16Of(code));
  EXPECT_EQ(codes, iso);
}

// The TV standards of the country card: what the scan tables' files of the country are broadcast
// in through the air (not the ATSC folder's cable channels), from the file for the whole country
// where there is one, DTMB where a file's heading names its former name DMB-TH; "-" for a country
// without files.
TEST_F(ShippedFiles, CountryFactsNameTheTvStandardsOfTheScanTables) {
  const std::map<std::string, std::string> standards = {
      {"DVBT", "DVB-T"}, {"DVBT2", "DVB-T2"}, {"ATSC", "ATSC"}, {"ISDBT", "ISDB-T"}, {"DTMB", "DTMB"}};
  const std::vector<std::string> order = {"DVB-T", "DVB-T2", "ATSC", "ISDB-T", "DTMB"};
  const auto folded = [](std::string text, int (*to)(int)) {
    std::transform(text.begin(), text.end(), text.begin(), [to](char c) { return static_cast<char>(to(c)); });
    return text;
  };
  struct Country { std::set<std::string> all, nationwide; bool anyNationwide = false; };
  std::map<std::string, Country> byCode;
  for (const SourceFacts::ScanFile& file : Facts().scanFiles) {
    if (file.country == "auto") continue;  // frequency sweeps for any country
    const std::string code = file.country == "uk" ? "GB" : folded(file.country, ::toupper);
    ASSERT_TRUE(Facts().countries.count(code)) << file.country << "-" << file.place;
    Country& country = byCode[code];
    const bool nationwide = folded(file.place, ::tolower) == "all";
    country.anyNationwide |= nationwide;
    for (const std::string& system : file.systems) {
      if (system == "DVBC/ANNEX_B") continue;
      ASSERT_TRUE(standards.count(system)) << system;
      const std::string name = file.dmbTh && system == "DVBT" ? "DTMB" : standards.at(system);
      country.all.insert(name);
      if (nationwide) country.nationwide.insert(name);
    }
  }
  std::optional<HeaderLineTable> table = ReadHeaderLineTable(kStage / "CountryFacts.dat", 8);
  ASSERT_TRUE(table);
  std::map<std::string, std::string> shipped;
  for (const std::vector<std::u16string_view>& row : table->rows) shipped[Utf8Of(row[0])] = Utf8Of(row[7]);
  for (const auto& [code, tv] : shipped) {
    const auto found = byCode.find(code);
    std::string expected = "-";
    if (found != byCode.end()) {
      const Country& country = found->second;
      const std::set<std::string>& systems = country.anyNationwide ? country.nationwide : country.all;
      expected.clear();
      for (const std::string& name : order) {
        if (systems.count(name)) expected += (expected.empty() ? "" : ", ") + name;
      }
    }
    EXPECT_EQ(tv, expected) << code;
  }
  // Germany's towns' older files list DVB-T; its list of the whole country's current channels has
  // DVB-T2 alone. Hong Kong's file tunes DTMB's channels as DVB-T.
  const std::map<std::string, std::string> known = {{"FR", "DVB-T"}, {"DE", "DVB-T2"}, {"GB", "DVB-T, DVB-T2"},
                                                    {"US", "ATSC"},  {"CA", "ATSC"},   {"BR", "ISDB-T"},
                                                    {"HK", "DTMB"},  {"JP", "-"},      {"CN", "-"}};
  for (const auto& [code, tv] : known) EXPECT_EQ(shipped[code], tv) << code;
}

TEST_F(ShippedFiles, EverySocketTypeOfTheVoltagesHasItsPicture) {
  std::optional<HeaderLineTable> table = ReadHeaderLineTable(kStage / "VoltPlugs.dat", kVoltPlugsFile.columns.size());
  ASSERT_TRUE(table);
  std::set<char16_t> letters;
  for (const std::vector<std::u16string_view>& row : table->rows) {
    for (char16_t c : row[3]) {  // "A, B, F, I"
      if (c == u',' || c == u' ') continue;
      letters.insert(c);
      EXPECT_TRUE(SocketRowOf(c)) << Utf8Of(row[0]) << ": type " << Utf8Of(std::u16string(1, c)) << " has no picture";
    }
  }
  EXPECT_TRUE(letters.count(u'N') && letters.count(u'O'));
}

TEST_F(ShippedFiles, WireGaugesFollowTheGaugeFormula) {
  std::optional<HeaderLineTable> table = ReadHeaderLineTable(kStage / "WireGauges.dat", 3);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size(), 44u) << "0000 to 40";
  for (std::size_t i = 0; i < table->rows.size(); ++i) {
    int n = static_cast<int>(i) - 3;
    double inches = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
    double shownInches = std::atof(Utf8Of(table->rows[i][1]).c_str());
    double shownMm = std::atof(Utf8Of(table->rows[i][2]).c_str());
    EXPECT_NEAR(shownInches / inches, 1.0, 5e-4) << "AWG " << n;
    EXPECT_NEAR(shownMm / (inches * 25.4), 1.0, 5e-4) << "AWG " << n;
  }
  EXPECT_EQ(table->rows.front()[0], u"0000 (4/0)");
  EXPECT_EQ(table->rows.back()[0], u"40");
}

TEST_F(ShippedFiles, Anniversaries) {
  std::vector<std::u16string> lines = RawLines(TextOf("WedAnni.dat"));
  std::optional<AnniversaryTable> table = ReadAnniversaryTable(kStage / "WedAnni.dat");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size() + 1, lines.size());
  for (std::u16string_view heading : table->headings) EXPECT_FALSE(heading.empty());
  for (const std::vector<std::u16string_view>& row : table->rows) {
    EXPECT_EQ(row.size(), kAnniversaryColumns) << Utf8Of(row.front());
  }
}

}  // namespace
