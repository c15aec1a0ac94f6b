#pragma once

#include "platform/core/TreeRegistry.h"

#include <set>
#include <string>
#include <utility>

namespace mx::platform {

// The test double: both hives in memory, nothing stored, and keys that can be made to fail.
class MemoryRegistry : public TreeRegistry {
 public:
  // From now on, opening or creating this key fails as if the system refused it.
  void FailKey(Hive hive, std::u16string_view path);

  bool OpenKey(Hive hive, std::u16string_view path, RegKey& key) override;
  bool CreateKey(Hive hive, std::u16string_view path, RegKey& key) override;

 private:
  bool Fails(Hive hive, std::u16string_view path) const;

  std::set<std::pair<Hive, std::u16string>> failing_;
};

}  // namespace mx::platform
