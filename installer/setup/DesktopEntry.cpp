#include "installer/setup/DesktopEntry.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <string_view>

namespace mx::setup {
namespace {

struct EntryLine {
  std::string_view key;
  std::string_view value;
};

// The launcher's lines; Exec, with the program's path, follows them.
constexpr EntryLine kEntryLines[] = {
    {"Type", "Application"},
    {"Name", "Mensurix"},
    {"GenericName", "Converter and Reference"},
    {"Comment", "Convert units and currencies, look up reference tables and use small calculators"},
    {"Icon", MX_DESKTOP_ID},
    {"Terminal", "false"},
    {"Categories", "Utility;Calculator;"},
    {"Keywords", "units;conversion;currency;exchange rates;calculator;reference;"},
};

// The program as the one argument of Exec: quoted whole, with ", `, $ and \ escaped inside the
// quotes and % doubled (it starts a field code); then, as in every string value, each backslash
// is written twice.
std::string ExecValue(std::string_view program) {
  std::string quoted = "\"";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  quoted += '"';
  std::string value;
  for (const char c : quoted) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

}  // namespace

std::optional<std::string> DesktopEntryFor(const std::filesystem::path& program) {
  const std::string& path = program.native();
  if (!program.is_absolute() || !platform::Utf8ToUtf16(path) ||
      std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
    return std::nullopt;
  std::string entry = "[Desktop Entry]\n";
  for (const EntryLine& line : kEntryLines) {
    entry.append(line.key).append("=").append(line.value).append("\n");
  }
  entry += "Exec=" + ExecValue(path) + "\n";
  return entry;
}

}  // namespace mx::setup
