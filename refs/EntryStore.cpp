#include "refs/EntryStore.h"

#include "refs/CaseFold.h"
#include "refs/GroupedFile.h"

namespace mx::refs {

template <class Entry>
void EntryStore<Entry>::AddGroup(std::u16string_view group) {
  if (!groups_.empty() && group == lastOffered_) return;
  lastOffered_.assign(group);
  if (foldedGroups_.insert(FoldCase(group)).second) groups_.emplace_back(group);
}

template <class Entry>
void EntryStore<Entry>::Add(std::u16string group, Entry entry) {
  entries_.try_emplace(std::move(group)).first->second.push_back(std::move(entry));
  ++entryCount_;
}

template class EntryStore<CityAreaEntry>;
template class EntryStore<EmergencyEntry>;

namespace {

void AddLine(CityAreaStore& store, std::u16string_view line) {
  std::optional<CityAreaLine> parsed = CityAreaLineOf(line);
  if (!parsed) return;
  store.AddGroup(parsed->group);
  if (parsed->entry) store.Add(std::move(parsed->group), std::move(*parsed->entry));
}

void AddLine(EmergencyStore& store, std::u16string_view line) {
  std::optional<EmergencyLine> parsed = EmergencyLineOf(line);
  if (!parsed) return;
  store.AddGroup(parsed->country);
  if (parsed->entry) store.Add(std::move(parsed->country), std::move(*parsed->entry));
}

template <class Store>
Store StoreOfBytes(std::string_view bytes) {
  Store store;
  ReadGroupedBytes(bytes, [&store](std::u16string_view line) { AddLine(store, line); });
  return store;
}

template <class Store>
Store StoreOfFile(const std::filesystem::path& path) {
  Store store;
  ReadGroupedFile(path, [&store](std::u16string_view line) { AddLine(store, line); });
  return store;
}

}  // namespace

CityAreaStore CityAreaStoreOf(std::string_view fileBytes) { return StoreOfBytes<CityAreaStore>(fileBytes); }
CityAreaStore ReadCityAreaStore(const std::filesystem::path& path) { return StoreOfFile<CityAreaStore>(path); }
EmergencyStore EmergencyStoreOf(std::string_view fileBytes) { return StoreOfBytes<EmergencyStore>(fileBytes); }
EmergencyStore ReadEmergencyStore(const std::filesystem::path& path) { return StoreOfFile<EmergencyStore>(path); }

}  // namespace mx::refs
