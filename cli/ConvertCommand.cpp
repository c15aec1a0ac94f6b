#include "cli/ConvertCommand.h"

#include "cli/Console.h"
#include "cli/DisplayOptions.h"
#include "cli/Json.h"
#include "cli/NumberWord.h"
#include "shared/numbers/NumberText.h"
#include "units/UnitCategory.h"
#include "units/UnitNames.h"
#include "units/UnitTables.h"

#include <string>
#include <vector>

namespace mx::cli {

namespace {

std::string UnitText(const units::UnitRef& unit) {
  return Utf8(units::CategoryTables()[static_cast<std::size_t>(unit.category)].units[static_cast<std::size_t>(unit.unit)].name);
}

std::string CategoryText(int category) { return Utf8(units::CategoryName(category)); }

// "  ft (Length)" lines, one a unit.
std::string CandidateLines(const std::vector<units::UnitRef>& units) {
  std::string lines;
  for (const units::UnitRef& unit : units) lines += "  " + UnitText(unit) + " (" + CategoryText(unit.category) + ")\n";
  return lines;
}

// Every unit in the unit lists, by category.
int ListUnits() {
  std::vector<std::vector<std::string>> rows;
  for (int category = 0; category < kCategoryCount; ++category)
    for (const units::UnitRow& unit : units::CategoryTables()[static_cast<std::size_t>(category)].units)
      rows.push_back({CategoryText(category), Utf8(unit.name)});
  WriteOut(ColumnsText(rows, OutputIsTerminal()));
  return kAnswered;
}

// The message for a name that names no unit, or no unit of a category the other name shares.
int ComplainUnmatched(const std::string& from, const std::string& to) {
  const std::vector<units::UnitRef> fromUnits = units::UnitsNamed(Utf16(from));
  const std::vector<units::UnitRef> toUnits = units::UnitsNamed(Utf16(to));
  if (fromUnits.empty() || toUnits.empty()) {
    const std::string& unknown = fromUnits.empty() ? from : to;
    std::vector<units::UnitRef> candidates = units::UnitsBeginningWith(Utf16(unknown));
    if (candidates.empty()) {
      Complain("unknown unit " + unknown + " (mensurix convert --list names them all)");
      return kUsage;
    }
    constexpr std::size_t kMostCandidates = 12;
    const std::size_t more = candidates.size() > kMostCandidates ? candidates.size() - kMostCandidates : 0;
    candidates.resize(candidates.size() - more);
    Complain("unknown unit " + unknown + "; the units that begin so:");
    WriteError(CandidateLines(candidates) + (more ? "  and " + std::to_string(more) + " more (mensurix convert --list)\n" : ""));
    return kUsage;
  }
  Complain("no category holds both " + from + " and " + to + ":");
  WriteError(from + ":\n" + CandidateLines(fromUnits) + to + ":\n" + CandidateLines(toUnits));
  return kUsage;
}

}  // namespace

int RunConvert(const Arguments& arguments) {
  if (arguments.Has("--list")) return ListUnits();
  if (arguments.words.size() != 3) {
    Complain("convert takes VALUE FROM TO (mensurix convert --help)");
    return kUsage;
  }
  const std::optional<DisplayChoices> display = ReadDisplayChoices(arguments);
  if (!display) return kUsage;
  const std::string& valueWord = arguments.words[0];
  const std::string& from = arguments.words[1];
  const std::string& to = arguments.words[2];

  const units::UnitPair pair = units::ResolveUnitPair(Utf16(from), Utf16(to));
  if (pair.category < 0) return ComplainUnmatched(from, to);
  for (const auto& [name, candidates] : {std::pair{&from, &pair.from}, std::pair{&to, &pair.to}}) {
    if (candidates->size() > 1) {
      Complain(*name + " is ambiguous:");
      WriteError(CandidateLines(*candidates));
      return kUsage;
    }
  }
  const std::optional<double> value = ValueOfWord(valueWord);
  if (!value) {
    ComplainInvalidValue(valueWord);
    return kNoAnswer;
  }

  const units::UnitRef source = pair.from.front();
  const units::UnitRef target = pair.to.front();
  const double result = units::ConvertUnits(pair.category, *value, source.unit, target.unit);
  const std::string text = Utf8(FormatResult(result, display->deciSize, display->groupDigits, UserNumberValues()));
  if (arguments.Has("--json")) {
    WriteOut(JsonObject()
                 .Number("value", *value)
                 .Text("from", UnitText(source))
                 .Text("to", UnitText(target))
                 .Text("category", CategoryText(pair.category))
                 .Number("result", result)
                 .Text("text", text)
                 .Close() +
             "\n");
  } else {
    WriteOut(valueWord + " " + UnitText(source) + " = " + text + " " + UnitText(target) + "\n");
  }
  return kAnswered;
}

}  // namespace mx::cli
