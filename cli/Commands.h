#pragma once

// The program's commands: `mensurix COMMAND ...` answers in the shell, without the window.

#include "cli/Arguments.h"

#include <span>
#include <string>
#include <string_view>

namespace mx::cli {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // what follows the name in the usage line
  std::string_view summary;   // one line of `mensurix --help`
  std::string_view details;   // the rest of `mensurix COMMAND --help`
  std::span<const OptionSpec> options;  // besides --json and --help, which every command takes
  int (*run)(const Arguments& arguments);
  std::string (*moreDetails)() = nullptr;  // help made from a table (the calculators')
};

std::span<const Command> Commands();

// The answer to a command line that is not the window's: the exit code of a command, --help or
// --version, or 2 for anything else.
int RunCommandLine(int argc, char** argv);

}  // namespace mx::cli
