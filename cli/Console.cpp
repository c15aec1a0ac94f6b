#include "cli/Console.h"

#include "platform/core/Utf8.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace mx::cli {

namespace {

// Columns are measured in characters, as a terminal shows them: UTF-8 continuation bytes take
// no column.
std::size_t ShownWidth(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string Utf8(std::u16string_view text) {
  if (auto bytes = platform::Utf16ToUtf8(text)) return *std::move(bytes);
  // An unpaired surrogate in a data file: each unit as it stands, the unpaired ones as U+FFFD.
  std::string bytes;
  for (char16_t c : text) platform::AppendUtf8(bytes, c >= 0xD800 && c <= 0xDFFF ? U'\uFFFD' : c);
  return bytes;
}

std::u16string Utf16(std::string_view text) {
  if (auto units = platform::Utf8ToUtf16(text)) return *std::move(units);
  // Not UTF-8: read as Latin-1, so that it still matches nothing rather than something else.
  return std::u16string(text.begin(), text.end());
}

void WriteOut(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void WriteError(std::string_view text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void Complain(std::string_view message) {
  std::string line = "mensurix: ";
  line += message;
  line += '\n';
  WriteError(line);
}

bool OutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
bool ErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }
bool InputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

std::string ColumnsText(const std::vector<std::vector<std::string>>& rows, bool aligned) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size());
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], ShownWidth(row[c]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += aligned ? "  " : "\t";
      line += row[c];
      if (aligned && c + 1 < row.size()) line.append(widths[c] - ShownWidth(row[c]), ' ');
    }
    if (aligned) line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace mx::cli
