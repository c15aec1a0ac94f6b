#pragma once

// The program as `cmake --install` lays it out in a temporary prefix, run with a command line
// the way a shell runs it.

#include <filesystem>
#include <string>
#include <vector>

namespace mx::test {

// The installed bin/mensurix; installed once a test process, on first use.
const std::filesystem::path& InstalledProgram();

struct ProgramRun {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the installed program with these words, standard output on a pipe or, with terminal, on
// a terminal of its own (its line ends as the program wrote them); standard input is empty.
ProgramRun RunProgram(const std::vector<std::string>& words, bool terminal = false,
                      const std::vector<std::string>& environment = {});

// One command line and what it answers.
struct CommandCase {
  std::vector<std::string> words;
  int exitCode;
  std::string out;
  std::string err;
  bool terminal = false;
};

// Runs every case and checks its exit code and both outputs, each case named by its words.
void ExpectAnswers(const std::vector<CommandCase>& cases);

}  // namespace mx::test
