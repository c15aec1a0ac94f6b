#pragma once

#include <filesystem>

namespace mx::test {

// The temporary HOME of this test process; XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME
// lie below it as .config, .local/share and .cache.
const std::filesystem::path& TemporaryHome();

// Empties the XDG folders, for a test that needs a first run.
void ResetUserFolders();

}  // namespace mx::test
