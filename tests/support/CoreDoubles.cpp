/*
 * Hands tests a preset application data folder, creating it on request and ignoring errors.
 */
#include "CoreDoubles.h"

namespace mx::test {

std::filesystem::path FakeFolders::ApplicationData(bool create) {
  std::error_code ignored;
  if (create && !applicationData.empty()) std::filesystem::create_directories(applicationData, ignored);
  return applicationData;
}

}  // namespace mx::test
