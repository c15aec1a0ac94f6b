// The screen parts' tests run on the program's resources, installed once for the whole binary as
// the program's start installs them: the parts' own tables and the screens' they are tried with.

#include "app/resources/ProgramResources.h"

#include <gtest/gtest.h>

namespace {

class ProgramTables : public ::testing::Environment {
 public:
  void SetUp() override { mx::InstallProgramResources(); }
};

const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new ProgramTables);

}  // namespace
