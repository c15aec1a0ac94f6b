/*
 * Refuses marked keys before the tree is asked; marking and lookup both fold the path, so the two
 * spellings meet.
 */
#include "platform/core/MemoryRegistry.h"

namespace mx::platform {

void MemoryRegistry::FailKey(Hive hive, std::u16string_view path) { failing_.emplace(hive, FoldName(path)); }

bool MemoryRegistry::OpenKey(Hive hive, std::u16string_view path, RegKey& key) {
  return !Fails(hive, path) && TreeRegistry::OpenKey(hive, path, key);
}

bool MemoryRegistry::CreateKey(Hive hive, std::u16string_view path, RegKey& key) {
  return !Fails(hive, path) && TreeRegistry::CreateKey(hive, path, key);
}

// Compares the whole path, so marking a key does not refuse its subkeys here.
bool MemoryRegistry::Fails(Hive hive, std::u16string_view path) const {
  return failing_.contains({hive, FoldName(path)});
}

}  // namespace mx::platform
