#include "app/WindowEntry.h"

#include "app/frame/ProgramEntry.h"

extern "C" __attribute__((visibility("default"))) int MxRunWindow(int argc, char** argv) {
  return mx::RunProgram(argc, argv);
}
