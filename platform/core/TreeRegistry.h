#pragma once

#include "platform/core/Registry.h"
#include "platform/core/RegistryTree.h"

#include <map>
#include <utility>
#include <vector>

namespace mx::platform {

// The registry on two hives held in memory: open keys and the changes made through them. A
// stored registry re-reads and writes its hives through the two hooks.
class TreeRegistry : public Registry {
 public:
  bool OpenKey(Hive hive, std::u16string_view path, RegKey& key) override;
  bool CreateKey(Hive hive, std::u16string_view path, RegKey& key) override;
  void CloseKey(RegKey key) override;
  bool QueryValue(RegKey key, std::u16string_view name, ValueType& type,
                  std::vector<std::uint8_t>& bytes) override;
  bool SetValue(RegKey key, std::u16string_view name, ValueType type, const void* data,
                std::size_t size) override;
  bool DeleteValue(RegKey key, std::u16string_view name) override;
  bool DeleteKey(Hive hive, std::u16string_view path) override;
  bool HasUnstoredChanges(Hive hive) const override;

  // A value larger than this is refused: a hive must stay a file that can be read again.
  static constexpr std::size_t kMaxValueSize = std::size_t{1} << 20;

 protected:
  // Called before a key is opened, created or deleted, so a hive changed by another process is
  // seen.
  virtual void Refresh(Hive) {}
  // Makes the changes lasting. On false they are kept and tried again with the next changes.
  virtual bool Persist(Hive, const std::vector<RegChange>&) { return true; }
  // Puts a hive re-read from its store in place, with the changes not yet stored applied again.
  void ReplaceTree(Hive hive, RegistryTree tree);
  // Closes every open key and stores what is left; a stored registry calls it when it ends.
  void CloseAllKeys();

 private:
  struct OpenedKey {
    Hive hive;
    KeyPath path;
    bool deleted = false;  // the key was deleted while open
  };
  struct HiveState {
    RegistryTree tree;
    std::vector<std::pair<RegKey, RegChange>> pending;  // by open key, in the order made
    std::vector<RegChange> unsaved;                     // closed, but not stored yet
    bool storeFailed = false;                           // the last write of the hive failed
  };

  HiveState& State(Hive hive) { return hive == Hive::CurrentUser ? user_ : machine_; }
  const HiveState& State(Hive hive) const { return hive == Hive::CurrentUser ? user_ : machine_; }
  RegKey NewKey(Hive hive, KeyPath path);
  OpenedKey* Opened(RegKey key);
  RegKeyNode* Node(const OpenedKey& opened);
  void Record(RegKey key, const OpenedKey& opened, RegChange change);
  // Whether changes that only make new keys are stored now or wait for the hive's next change.
  enum class NewKeys { Wait, StoreNow };
  void Store(Hive hive, std::vector<RegChange> changes, NewKeys newKeys = NewKeys::Wait);

  HiveState user_;
  HiveState machine_;
  std::map<RegKey, OpenedKey> opened_;
  RegKey lastKey_ = 0;
};

}  // namespace mx::platform
