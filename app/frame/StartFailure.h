#pragma once

// What a start says when it cannot run, or runs beside an instance that does not answer: on
// standard error, and in a message box when it cannot run, so that a start from a menu says it
// too.

#include <filesystem>
#include <string>

namespace mx {

// Why the folder of the running instance cannot be used, and what the user can do about it.
std::string InstanceFolderProblem(const std::filesystem::path& folder, int error);

// Says the problem on standard error and in a message box (a QApplication is made for it).
void ReportStartFailure(const std::string& problem, int argc, char** argv);

// A running instance that did not answer: this start runs on without it.
inline constexpr char kUnansweredInstance[] =
    "Mensurix: a running Mensurix did not answer (it may be stopped or busy); this start runs on "
    "its own.\n";

}  // namespace mx
