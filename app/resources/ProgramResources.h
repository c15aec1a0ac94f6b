#pragma once

// The program's resources: the tables of every subsystem and of the screen parts joined into one
// table per kind, sorted by id. The start installs them in the shell, as the tests and the tools
// that show the program's screens do.

#include "platform/core/ResourceTypes.h"

namespace mx {

const res::ResourceSet& ProgramResources();

// Installs them as the shell's resources (res::Resources()).
void InstallProgramResources();

}  // namespace mx
