// Checks every factor of the unit tables, and the temperature and fuel formulas on a few points,
// against GNU units (Debian's "units"), a long-maintained database of unit definitions that
// shares nothing with this program. gnu_units_names.tsv says which GNU units expression each of
// our units is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include "UnitsTestFixture.h"
#include "platform/core/Utf8.h"
#include "units/UnitCategory.h"

extern char** environ;

namespace {

using mx::units::CategoryTables;
using mx::units::ConversionKind;
using mx::units::CreateUnitCategory;

constexpr double kTolerance = 1e-6;  // relative

std::string Utf8(std::u16string_view text) { return mx::platform::Utf16ToUtf8(text).value_or("(not UTF-16)"); }

// Differences kept on purpose: the table's value is a defensible definition, or a material or
// fuel property measured differently from GNU units' one. Each must still differ (an entry that
// came to agree is taken out).
struct KeptDifference {
  const char* category;
  const char* unit;
  const char* reason;
};
const KeptDifference kKept[] = {
    {"Speed", "mach", "sound at sea level in the standard atmosphere, 15 °C; GNU units' mach is dry air at 0 °C"},
    {"Length", "league", "the US survey league, 3 survey miles; GNU units' league is 3 international miles"},
    // Calorie variants: GNU units builds these on the thermochemical calorie (4.184 J).
    {"Energy", "cal (nutritional)", "the food Calorie as 4.186 kJ; GNU units' is the thermochemical 4.184 kJ"},
    {"Energy", "kg cal", "the 15 °C kilocalorie, 4.1858 kJ"},
    {"Energy", "°C heat unit", "1.8 IT Btu, on the IT calorie"},
    {"Energy", "therms", "105.5 MJ, the usual rounding of 100 000 Btu; GNU units' therm is the US 105.4804 MJ"},
    // Fuel energies depend on the blend: ours are 34.81 MJ/l for petrol and 38.71 MJ/l for diesel,
    // GNU units' 125 000 and 130 500 Btu per US gallon (34.84 and 36.37 MJ/l).
    {"Energy", "gal (UK-auto gas)", "energy of petrol"},
    {"Energy", "gal (US-auto gas)", "energy of petrol"},
    {"Energy", "gal (UK-aviation gas)", "energy of aviation petrol"},
    {"Energy", "gal (US-aviation gas)", "energy of aviation petrol"},
    {"Energy", "gal (UK-diesel)", "energy of diesel"},
    {"Energy", "gal (US-diesel)", "energy of diesel"},
    // Metal densities depend on alloy, purity and temperature; GNU units gives the pure elements'.
    {"Density", "aluminum", "2643 kg/m³ against 2700"},
    {"Density", "copper", "8906 kg/m³ against 8890 (IACS copper at 20 °C)"},
    {"Density", "iron", "7658 kg/m³ against 7874"},
    {"Density", "lead", "11370 kg/m³ against 11340"},
    {"Density", "silver", "10510 kg/m³ against 10490"},
};

// category and unit name (UTF-8) -> GNU units expression; "-" where GNU units has none.
using NameMap = std::map<std::pair<std::string, std::string>, std::string>;

struct NamesFile {
  NameMap expressions;
  std::vector<std::string> faults;  // malformed or repeated lines
};

NamesFile ReadNamesFile() {
  NamesFile file;
  std::ifstream in(MX_GNU_UNITS_NAMES);
  if (!in) file.faults.push_back("cannot read " MX_GNU_UNITS_NAMES);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    const bool noted = fields.size() == 4 && fields[3].starts_with("#");
    if ((fields.size() != 3 && !noted) || fields[2].empty()) {
      file.faults.push_back("line " + std::to_string(number) + ": " + line);
    } else if (!file.expressions.emplace(std::pair(fields[0], fields[1]), fields[2]).second) {
      file.faults.push_back("line " + std::to_string(number) + " repeats " + fields[0] + " " + fields[1]);
    }
  }
  return file;
}

// One conversion asked of GNU units: `have` expressed in `want`.
struct Query {
  std::string have;
  std::string want;
  bool reciprocal = false;  // GNU units may convert to the reciprocal (fuel consumption)
};

struct Answer {
  std::optional<double> value;
  std::string output;  // what GNU units said, when it gave no plain number
};

std::optional<double> PlainNumber(const std::string& line) {
  const char* begin = line.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin || *end != '\0') return std::nullopt;
  return value;
}

// Runs GNU units once in its batch mode (a "have" line and a "want" line per query), on the
// standard definitions file alone and with the US meanings of ambiguous names: the lines it
// printed, or nothing when it could not be started.
std::optional<std::vector<std::string>> RunGnuUnits(const std::vector<Query>& queries) {
  const auto input = mx::test::TemporaryHome() / "gnu-units-queries.txt";
  const auto output = mx::test::TemporaryHome() / "gnu-units-answers.txt";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    for (const Query& query : queries) out << query.have << '\n' << query.want << '\n';
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> arguments = {MX_GNU_UNITS, "--compact", "--one-line", "--quiet",
                                        "--digits",   "15",        "--locale",   "en_US",
                                        "--history",  "",          "--file",     MX_GNU_UNITS_DEFINITIONS};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, MX_GNU_UNITS, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);

  std::ifstream in(output);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One plain number per query (after "reciprocal conversion" where the query allows it), or
// nothing when the lines do not read so.
std::optional<std::vector<Answer>> AnswersOf(const std::vector<Query>& queries, const std::vector<std::string>& lines) {
  std::vector<Answer> answers;
  std::size_t next = 0;
  for (const Query& query : queries) {
    if (next < lines.size() && lines[next] == "reciprocal conversion" && query.reciprocal) ++next;
    if (next == lines.size()) return std::nullopt;
    const std::optional<double> value = PlainNumber(lines[next++]);
    if (!value) return std::nullopt;
    answers.push_back({value, {}});
  }
  if (next != lines.size()) return std::nullopt;
  return answers;
}

// The answers of one run for all queries. When that run went wrong somewhere (an error shifts
// the lines after it), each query is asked again on its own, so that every failure is told
// against its own query.
std::vector<Answer> AskGnuUnits(const std::vector<Query>& queries) {
  const std::optional<std::vector<std::string>> lines = RunGnuUnits(queries);
  if (!lines) return std::vector<Answer>(queries.size(), Answer{std::nullopt, "GNU units could not be started"});
  if (std::optional<std::vector<Answer>> answers = AnswersOf(queries, *lines)) return *answers;
  std::vector<Answer> answers;
  for (const Query& query : queries) {
    const std::vector<std::string> said = RunGnuUnits({query}).value_or(std::vector<std::string>());
    if (std::optional<std::vector<Answer>> one = AnswersOf({query}, said)) {
      answers.push_back(one->front());
    } else {
      std::string output;
      for (const std::string& line : said) output += line + "\n";
      answers.push_back({std::nullopt, output});
    }
  }
  return answers;
}

double RelativeDifference(double ours, double theirs) { return std::fabs(ours - theirs) / std::fabs(theirs); }

class GnuUnitsTest : public mx::test::UnitsTestFixture {
 protected:
  void SetUp() override {
    UnitsTestFixture::SetUp();
    if (std::string(MX_GNU_UNITS).empty()) GTEST_SKIP() << "GNU units is not installed (tools/deps.sh installs it)";
    names_ = ReadNamesFile();
    ASSERT_TRUE(names_.faults.empty()) << names_.faults.front();
  }
  void TearDown() override {
    categories_.clear();  // they save while the services are still there
    UnitsTestFixture::TearDown();
  }

  // The expression of unit `index` of category `id`; empty when the names file has no line for it.
  std::string Expression(int id, std::size_t index) const {
    const auto& table = CategoryTables()[static_cast<std::size_t>(id)];
    const auto found = names_.expressions.find({Utf8(table.name), Utf8(table.units[index].name)});
    return found == names_.expressions.end() ? std::string() : found->second;
  }

  // One category object for each id: each one saves the settings when it goes.
  mx::units::UnitCategory& Category(int id) {
    std::unique_ptr<mx::units::UnitCategory>& category = categories_[id];
    if (!category) category = CreateUnitCategory(id);
    return *category;
  }

  NamesFile names_;
  std::map<int, std::unique_ptr<mx::units::UnitCategory>> categories_;
};

TEST(GnuUnitsNamesTest, EveryUnitOfTheTablesHasExactlyOneLineAndEveryLineNamesAUnit) {
  NamesFile names = ReadNamesFile();
  for (const std::string& fault : names.faults) ADD_FAILURE() << fault;
  for (const auto& table : CategoryTables()) {
    for (const auto& unit : table.units) {
      EXPECT_EQ(names.expressions.erase({Utf8(table.name), Utf8(unit.name)}), 1u)
          << "no line for " << Utf8(table.name) << " \"" << Utf8(unit.name) << "\"";
    }
  }
  for (const auto& [unit, expression] : names.expressions) {
    ADD_FAILURE() << "a line for a unit the tables do not have: " << unit.first << " \"" << unit.second << "\"";
  }
}

TEST_F(GnuUnitsTest, EveryFactorAgreesWithGnuUnitsOrIsAKeptDifference) {
  struct Compared {
    int id;
    std::size_t index;
    std::size_t reference;
  };
  std::vector<Compared> compared;
  std::vector<Query> queries;
  for (int id = 0; id < mx::kCategoryCount; ++id) {
    const auto& table = CategoryTables()[static_cast<std::size_t>(id)];
    if (table.kind != ConversionKind::Factor) continue;
    std::size_t reference = 0;
    while (reference < table.units.size() && table.units[reference].factor != 1) ++reference;
    ASSERT_LT(reference, table.units.size()) << Utf8(table.name) << " has no unit of factor 1";
    ASSERT_NE(Expression(id, reference), "-") << Utf8(table.name);
    for (std::size_t i = 0; i < table.units.size(); ++i) {
      const std::string expression = Expression(id, i);
      ASSERT_FALSE(expression.empty()) << Utf8(table.name) << " " << Utf8(table.units[i].name);
      if (expression == "-") continue;
      compared.push_back({id, i, reference});
      queries.push_back({expression, Expression(id, reference)});
    }
  }

  const std::vector<Answer> answers = AskGnuUnits(queries);
  ASSERT_EQ(answers.size(), queries.size());
  std::set<std::pair<std::string, std::string>> differing;
  for (std::size_t q = 0; q < queries.size(); ++q) {
    const auto& table = CategoryTables()[static_cast<std::size_t>(compared[q].id)];
    const std::string category = Utf8(table.name);
    const std::string unit = Utf8(table.units[compared[q].index].name);
    if (!answers[q].value) {
      ADD_FAILURE() << category << " \"" << unit << "\": GNU units cannot convert " << queries[q].have << " to "
                    << queries[q].want << ": " << answers[q].output;
      continue;
    }
    const double ours = Category(compared[q].id)
                            .Convert(1, static_cast<int>(compared[q].index), static_cast<int>(compared[q].reference));
    const double theirs = *answers[q].value;
    const bool kept =
        std::ranges::any_of(kKept, [&](const KeptDifference& k) { return k.category == category && k.unit == unit; });
    const double difference = RelativeDifference(ours, theirs);
    if (difference > kTolerance) differing.insert({category, unit});
    if (!kept) {
      EXPECT_LE(difference, kTolerance) << category << " \"" << unit << "\" is " << std::setprecision(17) << ours
                                        << ", GNU units' " << queries[q].have << " is " << theirs;
    }
  }
  for (const KeptDifference& k : kKept) {
    EXPECT_TRUE(differing.contains({k.category, k.unit}))
        << k.category << " \"" << k.unit << "\" (" << k.reason << ") agrees with GNU units now: take it off the list";
  }
}

TEST_F(GnuUnitsTest, TemperatureAndFuelFormulasAgreeWithGnuUnitsOnAFewPoints) {
  struct Point {
    int id;
    int from;
    int to;
    double value;
  };
  std::vector<Point> points;
  std::vector<Query> queries;
  auto number = [](double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  };
  constexpr int kTemperature = 0;
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      if (from == to) continue;
      for (double value : {0.0, 36.6, 100.0, 451.0}) {
        points.push_back({kTemperature, from, to, value});
        queries.push_back({Expression(kTemperature, from) + "(" + number(value) + ")", Expression(kTemperature, to)});
      }
    }
  }
  constexpr int kFuel = 16;
  for (int unit = 1; unit < 6; ++unit) {
    for (double value : {4.5, 30.0}) {
      points.push_back({kFuel, unit, 0, value});
      queries.push_back({number(value) + " (" + Expression(kFuel, unit) + ")", Expression(kFuel, 0), true});
      points.push_back({kFuel, 0, unit, value});
      queries.push_back({number(value) + " (" + Expression(kFuel, 0) + ")", Expression(kFuel, unit), true});
    }
  }

  const std::vector<Answer> answers = AskGnuUnits(queries);
  ASSERT_EQ(answers.size(), queries.size());
  for (std::size_t q = 0; q < queries.size(); ++q) {
    const Point& p = points[q];
    const std::string said = queries[q].have + " in " + queries[q].want;
    ASSERT_TRUE(answers[q].value) << "GNU units cannot convert " << said << ": " << answers[q].output;
    const double ours = Category(p.id).Convert(p.value, p.from, p.to);
    // Near zero (0 °C, say) the difference counts against one degree or one unit.
    const double theirs = *answers[q].value;
    EXPECT_LE(std::fabs(ours - theirs), kTolerance * std::max(1.0, std::fabs(theirs)))
        << said << ": ours " << std::setprecision(17) << ours << ", GNU units " << theirs;
  }
}

}  // namespace
