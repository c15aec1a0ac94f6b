// The screen parts' tests run on the screen parts' own resources (the list screens' dialog, the
// shared strings and the empty menu bar), installed once for the whole binary.

#include "platform/core/ResourceTypes.h"
#include "screenparts/ScreenPartResources.h"

#include <gtest/gtest.h>

namespace {

class ScreenPartTables : public ::testing::Environment {
 public:
  void SetUp() override { mx::res::Resources() = mx::res::kScreenPartResources; }
  void TearDown() override { mx::res::Resources() = {}; }
};

const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new ScreenPartTables);

}  // namespace
