#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace mx::test {

// The temporary HOME of this test process; XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME
// lie below it as .config, .local/share and .cache.
const std::filesystem::path& TemporaryHome();

// Empties the XDG folders, for a test that needs a first run.
void ResetUserFolders();

// Sets an environment variable (or unsets it, for nullptr) and puts back its old value at the
// end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace mx::test
