#include "CoreDoubles.h"

namespace mx::test {

std::filesystem::path FakeFolders::ApplicationData(bool create) {
  if (create) std::filesystem::create_directories(applicationData);
  return applicationData;
}

}  // namespace mx::test
