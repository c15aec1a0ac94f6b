/*
 * Applies each change to the tree in memory at once and keeps a record of it until it is stored. A
 * change made through a key waits in pending, moves to unsaved when that key closes, and goes to
 * Persist when no key of the hive is open any more; after a failed write it stays in unsaved for
 * the next try. An open key holds its path, not a node pointer, and looks the node up at each use,
 * so ReplaceTree can swap the whole tree beneath it.
 */
#include "platform/core/TreeRegistry.h"

#include <algorithm>
#include <cstring>

namespace mx::platform {
namespace {

// Whether path names the key at or below top.
bool IsWithin(const KeyPath& path, const KeyPath& top) {
  if (path.size() < top.size()) return false;
  // Whole names are compared, so "A\BC" is not within "A\B".
  for (std::size_t i = 0; i < top.size(); ++i)
    if (FoldName(path[i]) != FoldName(top[i])) return false;
  return true;
}

}  // namespace

bool TreeRegistry::OpenKey(Hive hive, std::u16string_view path, RegKey& key) {
  Refresh(hive);
  auto names = SplitKeyPath(path);
  if (!names || !State(hive).tree.Find(*names)) return false;
  key = NewKey(hive, std::move(*names));
  return true;
}

bool TreeRegistry::CreateKey(Hive hive, std::u16string_view path, RegKey& key) {
  Refresh(hive);
  auto names = SplitKeyPath(path);
  if (!names) return false;
  const bool existed = State(hive).tree.Find(*names) != nullptr;
  key = NewKey(hive, *names);
  // One record is enough for the missing keys above as well, since applying it makes the whole
  // path. A key that existed leaves nothing to store.
  if (!existed) Record(key, opened_.at(key), RegChange{RegChange::Kind::CreateKey, std::move(*names), {}, ValueType::Binary, {}});
  return true;
}

void TreeRegistry::CloseKey(RegKey key) {
  const auto it = opened_.find(key);
  if (it == opened_.end()) return;
  const Hive hive = it->second.hive;
  opened_.erase(it);
  HiveState& state = State(hive);
  // The predicate moves this key's changes out as it meets them, so they reach unsaved in the
  // order they were made; those of other keys stay pending.
  std::erase_if(state.pending, [&](auto& entry) {
    if (entry.first != key) return false;
    state.unsaved.push_back(std::move(entry.second));
    return true;
  });
  // While another key of the hive is open its owner is still writing: one file write then takes
  // everything, so a record written through several keys lands whole or not at all.
  for (const auto& [other, opened] : opened_)
    if (opened.hive == hive) return;
  Store(hive, {});
}

bool TreeRegistry::QueryValue(RegKey key, std::u16string_view name, ValueType& type,
                              std::vector<std::uint8_t>& bytes) {
  OpenedKey* opened = Opened(key);
  RegKeyNode* node = opened ? Node(*opened) : nullptr;
  if (!node) return false;
  const auto it = node->values.find(FoldName(name));
  if (it == node->values.end()) return false;
  type = it->second.type;
  bytes = it->second.bytes;
  return true;
}

bool TreeRegistry::SetValue(RegKey key, std::u16string_view name, ValueType type, const void* data,
                            std::size_t size) {
  OpenedKey* opened = Opened(key);
  RegKeyNode* node = opened ? Node(*opened) : nullptr;
  // Null data is accepted only with size 0, which stores an empty value.
  if (!node || !IsStorableValueName(name) || size > kMaxValueSize || (size > 0 && !data)) return false;
  // The value the key already holds changes nothing, so nothing is recorded and the hive is not
  // written again for it.
  if (const auto it = node->values.find(FoldName(name)); it != node->values.end() && it->second.type == type &&
      it->second.bytes.size() == size && (size == 0 || std::memcmp(it->second.bytes.data(), data, size) == 0))
    return true;
  RegChange change{RegChange::Kind::SetValue, opened->path, std::u16string(name), type, {}};
  change.bytes.resize(size);
  // memcpy must not be given a null pointer even for zero bytes.
  if (size > 0) std::memcpy(change.bytes.data(), data, size);
  Record(key, *opened, std::move(change));
  return true;
}

bool TreeRegistry::DeleteValue(RegKey key, std::u16string_view name) {
  OpenedKey* opened = Opened(key);
  RegKeyNode* node = opened ? Node(*opened) : nullptr;
  if (!node || !node->values.contains(FoldName(name))) return false;
  Record(key, *opened, RegChange{RegChange::Kind::DeleteValue, opened->path, std::u16string(name), ValueType::Binary, {}});
  return true;
}

bool TreeRegistry::DeleteKey(Hive hive, std::u16string_view path) {
  Refresh(hive);
  auto names = SplitKeyPath(path);
  HiveState& state = State(hive);
  if (!names || names->empty() || !state.tree.Find(*names)) return false;
  // Changes still waiting below the key would bring it back when their key is closed.
  std::erase_if(state.pending, [&](const auto& entry) { return IsWithin(entry.second.path, *names); });
  // The entry stays in the map, so CloseKey still finds it, but Opened refuses it from now on,
  // even if the same path is created again.
  for (auto& [id, opened] : opened_)
    if (opened.hive == hive && IsWithin(opened.path, *names)) opened.deleted = true;
  RegChange change{RegChange::Kind::DeleteKey, std::move(*names), {}, ValueType::Binary, {}};
  ApplyChange(state.tree, change);
  // Stored at once, even while other keys are open. Older unsaved changes below the key can
  // remain, because the deletion is added after them and undoes them in a replay.
  Store(hive, {std::move(change)});
  return true;
}

void TreeRegistry::ReplaceTree(Hive hive, RegistryTree tree) {
  HiveState& state = State(hive);
  state.tree = std::move(tree);
  // Both lists are replayed, so neither a failed write nor a key still open loses its changes when
  // the tree is swapped.
  for (const RegChange& change : state.unsaved) ApplyChange(state.tree, change);
  for (const auto& [key, change] : state.pending) ApplyChange(state.tree, change);
}

// A derived class has to call this from its own destructor: by the time the base's runs, Persist
// no longer reaches the override.
void TreeRegistry::CloseAllKeys() {
  while (!opened_.empty()) CloseKey(opened_.begin()->first);
  // Closing the last key leaves changes that only make keys waiting. This pass stores them, and
  // gives an earlier failed write one more try.
  for (const Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) Store(hive, {}, NewKeys::StoreNow);
}

RegKey TreeRegistry::NewKey(Hive hive, KeyPath path) {
  // The counter may wrap, so 0, which means no key, and numbers still open are passed over.
  do {
    ++lastKey_;
  } while (lastKey_ == 0 || opened_.contains(lastKey_));
  opened_.emplace(lastKey_, OpenedKey{hive, std::move(path)});
  return lastKey_;
}

TreeRegistry::OpenedKey* TreeRegistry::Opened(RegKey key) {
  const auto it = opened_.find(key);
  return it == opened_.end() || it->second.deleted ? nullptr : &it->second;
}

// Null when the hive was re-read and no longer has the key; the callers then return false.
RegKeyNode* TreeRegistry::Node(const OpenedKey& opened) { return State(opened.hive).tree.Find(opened.path); }

void TreeRegistry::Record(RegKey key, const OpenedKey& opened, RegChange change) {
  HiveState& state = State(opened.hive);
  // Applied before it is stored, so a read through another open key sees it immediately. It must
  // also come before the move below.
  ApplyChange(state.tree, change);
  state.pending.emplace_back(key, std::move(change));
}

bool TreeRegistry::HasUnstoredChanges(Hive hive) const {
  const HiveState& state = State(hive);
  // A filled unsaved list alone proves no failure: it may hold only new keys that wait for the
  // next change.
  return state.storeFailed && !state.unsaved.empty();
}

void TreeRegistry::Store(Hive hive, std::vector<RegChange> changes, NewKeys newKeys) {
  HiveState& state = State(hive);
  // The older changes are taken out first and the new ones added behind them, so a replay keeps
  // their order.
  std::vector<RegChange> all = std::move(state.unsaved);
  state.unsaved.clear();
  all.insert(all.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
  if (all.empty()) return;
  // Keys made empty hold nothing a crash could lose: they wait for the hive's next change, or
  // the registry's end, so that reading the settings on a first run writes no file.
  const bool onlyNewKeys =
      std::all_of(all.begin(), all.end(), [](const RegChange& change) { return change.kind == RegChange::Kind::CreateKey; });
  if (onlyNewKeys && newKeys == NewKeys::Wait) {
    state.unsaved = std::move(all);
    return;
  }
  // The waiting keys go out with the first other change, in one batch. If that fails, the whole
  // batch goes back to unsaved in the same order.
  state.storeFailed = !Persist(hive, all);
  if (state.storeFailed) state.unsaved = std::move(all);
}

}  // namespace mx::platform
