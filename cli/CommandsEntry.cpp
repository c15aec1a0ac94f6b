#include "cli/CommandsEntry.h"

#include "cli/Commands.h"

extern "C" __attribute__((visibility("default"))) int MxRunCommands(int argc, char** argv) {
  return mx::cli::RunCommandLine(argc, argv);
}
