#include "cli/LookupCommand.h"

#include "cli/Console.h"
#include "cli/Json.h"
#include "cli/LookupTables.h"
#include "refs/DataFolder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mx::cli {

namespace {

std::vector<std::string> Utf8Row(const std::vector<std::u16string>& row) {
  std::vector<std::string> texts;
  for (const std::u16string& text : row) texts.push_back(Utf8(text));
  return texts;
}

int ListTables(bool json) {
  if (json) {
    std::vector<std::string> tables;
    for (const LookupTable& table : LookupTables())
      tables.push_back(JsonObject().Text("name", table.name).Text("title", Utf8(table.title)).Close());
    WriteOut(JsonArray(tables) + "\n");
    return kAnswered;
  }
  std::vector<std::vector<std::string>> rows;
  for (const LookupTable& table : LookupTables())
    rows.push_back({std::string(table.name), Utf8(table.title)});
  WriteOut(ColumnsText(rows, OutputIsTerminal()));
  return kAnswered;
}

std::string JsonSections(const std::vector<LookupSection>& sections) {
  std::vector<std::string> values;
  for (const LookupSection& section : sections) {
    std::vector<std::string> headings, rows;
    for (const std::u16string& heading : section.headings) headings.push_back(JsonString(Utf8(heading)));
    for (const auto& row : section.rows) {
      std::vector<std::string> cells;
      for (const std::u16string& cell : row) cells.push_back(JsonString(Utf8(cell)));
      rows.push_back(JsonArray(cells));
    }
    values.push_back(
        JsonObject().Text("name", Utf8(section.name)).Raw("headings", JsonArray(headings)).Raw("rows", JsonArray(rows)).Close());
  }
  return JsonArray(values);
}

// On a terminal each section under its name, its headings above its aligned rows; for a program,
// one tab-separated line a row, the section's name first where it has one.
std::string PlainSections(const std::vector<LookupSection>& sections, bool terminal) {
  std::string text;
  for (const LookupSection& section : sections) {
    std::vector<std::vector<std::string>> rows;
    const std::string prefix = terminal && !section.name.empty() ? "  " : "";
    if (terminal && !section.headings.empty()) {
      rows.push_back(Utf8Row(section.headings));
    }
    for (const auto& row : section.rows) {
      std::vector<std::string> cells = Utf8Row(row);
      if (!terminal && !section.name.empty()) cells.insert(cells.begin(), Utf8(section.name));
      rows.push_back(std::move(cells));
    }
    if (terminal && !section.name.empty()) text += Utf8(section.name) + "\n";
    std::string columns = ColumnsText(rows, terminal);
    if (!prefix.empty()) {
      for (std::size_t at = 0; at < columns.size(); at = columns.find('\n', at) + 1) columns.insert(at, prefix);
    }
    text += columns;
  }
  return text;
}

}  // namespace

int RunLookup(const Arguments& arguments) {
  const bool json = arguments.Has("--json");
  if (arguments.Has("--list")) return ListTables(json);
  if (arguments.words.size() != 2) {
    Complain("lookup takes TABLE QUERY (mensurix lookup --list names the tables)");
    return kUsage;
  }
  const std::string& name = arguments.words[0];
  const std::string& query = arguments.words[1];
  const auto tables = LookupTables();
  const auto table = std::find_if(tables.begin(), tables.end(), [&](const LookupTable& t) { return t.name == name; });
  if (table == tables.end()) {
    Complain("no table " + name + " (mensurix lookup --list names the tables)");
    return kUsage;
  }
  if (query.empty()) {
    Complain("lookup takes a QUERY that is not empty");
    return kUsage;
  }
  const std::optional<std::vector<LookupSection>> sections = table->load();
  if (!sections) {
    Complain("the data of " + name + " cannot be read in " + refs::DataFolder().string());
    return kNoAnswer;
  }
  const std::vector<LookupSection> found = MatchingSections(*sections, Utf16(query), table->codeColumn);
  if (found.empty()) {
    Complain("nothing in " + name + " matches " + query);
    return kNoAnswer;
  }
  if (json) {
    WriteOut(JsonObject().Text("table", name).Text("query", query).Raw("sections", JsonSections(found)).Close() + "\n");
  } else {
    WriteOut(PlainSections(found, OutputIsTerminal()));
  }
  return kAnswered;
}

}  // namespace mx::cli
