#pragma once

// Where a command writes: answers on standard output, messages on standard error, in UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace mx::cli {

// The exit codes of every command.
enum ExitCode : int {
  kAnswered = 0,
  kNoAnswer = 1,  // no rate, an invalid value: the program's own message on standard error
  kUsage = 2,     // words or options the command does not take
};

std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view text);

void WriteOut(std::string_view text);
void WriteError(std::string_view text);
// "mensurix: " and the message, then a line end, on standard error.
void Complain(std::string_view message);

bool OutputIsTerminal();
bool ErrorIsTerminal();
bool InputIsTerminal();

// Rows of texts as a terminal shows them, each column as wide as its widest text and two spaces
// between them, or tab-separated for a program reading them (a pipe, a file).
std::string ColumnsText(const std::vector<std::vector<std::string>>& rows, bool aligned);

}  // namespace mx::cli
