#pragma once

// The window's library, libMensurixWindow.so beside the program: the program loads it by its
// absolute path when it opens the window and calls its one function with its own arguments.
namespace mx {

// Runs the window and returns the program's exit code (RunProgram).
using WindowEntry = int (*)(int argc, char** argv);
inline constexpr char kWindowEntryName[] = "MxRunWindow";

}  // namespace mx
