#pragma once

// The commands' library, libMensurixCommands.so beside the program: the program loads it by its
// absolute path for any command line that is not the window's and calls its one function.
namespace mx::cli {

// Answers the command line and returns the exit code (RunCommandLine).
using CommandsEntry = int (*)(int argc, char** argv);
inline constexpr char kCommandsEntryName[] = "MxRunCommands";

}  // namespace mx::cli
