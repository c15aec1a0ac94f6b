#pragma once

// The entry stores of the city area codes and emergency numbers screens: every entry of the
// grouped file under its group, and the groups its combo box offers. The entries of a group lie
// together in file order, so that showing a group walks its entries alone.

#include "refs/GroupedEntries.h"

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mx::refs {

template <class Entry>
class EntryStore {
 public:
  // Offers the group unless one equal to it ignoring case is offered already.
  void AddGroup(std::u16string_view group);
  // Keeps the entry under exactly that group; entries of one group keep the order they came in.
  void Add(std::u16string group, Entry entry);

  // The groups for the combo box, each in the spelling it first came with, in file order (the
  // combo box sorts them).
  const std::vector<std::u16string>& Groups() const { return groups_; }

  // The entries stored under exactly that group (case counts), in store order.
  std::span<const Entry> EntriesOf(std::u16string_view group) const {
    const auto found = entries_.find(group);
    return found == entries_.end() ? std::span<const Entry>() : std::span<const Entry>(found->second);
  }

  std::size_t EntryCount() const { return entryCount_; }

 private:
  using EntriesByGroup = std::map<std::u16string, std::vector<Entry>, std::less<>>;

  std::vector<std::u16string> groups_;
  std::unordered_set<std::u16string> foldedGroups_;
  EntriesByGroup entries_;
  std::size_t entryCount_ = 0;
  // Lines of one group mostly follow each other: the group the last line offered.
  std::u16string lastOffered_;
};

using CityAreaStore = EntryStore<CityAreaEntry>;
using EmergencyStore = EntryStore<EmergencyEntry>;

// The store of "CityArea.dat": a line's group is offered once it has a city field, its entry kept
// once it has an area code too.
CityAreaStore CityAreaStoreOf(std::string_view fileBytes);
CityAreaStore ReadCityAreaStore(const std::filesystem::path& path);

// The store of "EmerNums.dat": a line's country is offered once it has one, its entry kept once it
// has place, service and number.
EmergencyStore EmergencyStoreOf(std::string_view fileBytes);
EmergencyStore ReadEmergencyStore(const std::filesystem::path& path);

// A file that cannot be read gives an empty store; one whose reading stops part way keeps what
// was read before.

}  // namespace mx::refs
