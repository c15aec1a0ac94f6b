#pragma once

// The entry stores of the city area codes and emergency numbers screens: every entry of the
// grouped file under its group, and the groups its combo box offers.

#include "refs/GroupedEntries.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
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

  // An entry as views into the store: the line fields it was kept from (group included).
  using Fields = std::conditional_t<std::same_as<Entry, CityAreaEntry>, CityAreaFields, EmergencyFields>;

  // The entries stored under exactly that group (case counts), in store order, as views into the
  // store's texts: valid while the store lives and takes no more lines. A screen shows one group
  // at a time and copies the texts into its list, so nothing is made a text.
  std::vector<Fields> FieldsOf(std::u16string_view group) const;
  // The same entries, each with texts of its own.
  std::vector<Entry> EntriesOf(std::u16string_view group) const;

  std::size_t EntryCount() const { return entries_.size(); }

  // Makes room for the entries of a text of that many characters, so that filling the store
  // moves nothing.
  void ReserveFor(std::size_t characters);

  // A line's fields, as the grouped file's line handler keeps them.
  void AddLine(const CityAreaFields& fields)
    requires std::same_as<Entry, CityAreaEntry>;
  void AddLine(const EmergencyFields& fields)
    requires std::same_as<Entry, EmergencyEntry>;

 private:
  // A text of an entry: where it lies in texts_.
  struct TextSpan {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  // An entry with its texts kept end to end in one string: a file of many lines costs a few
  // allocations, not one a field. A city has one text, an emergency number three.
  static constexpr std::size_t kTexts = std::same_as<Entry, CityAreaEntry> ? 1 : 3;
  struct PackedEntry {
    std::uint32_t spelling = 0;  // the group's exact spelling, an index into spellings_
    TextSpan texts[kTexts];
    std::int32_t number = 0;
  };
  // Every spelling of a group seen, and whether it was offered.
  struct Spelling {
    std::u16string name;
    std::uint64_t hash = 0;
    bool seenAsGroup = false;
  };
  static constexpr std::uint32_t kNoSpelling = UINT32_MAX;

  // The spelling's place in slots_ (open addressing: a line's group is found with one hash and,
  // mostly, one comparison).
  std::size_t SlotOf(std::u16string_view group, std::uint64_t hash) const;
  Spelling& SpellingOf(std::u16string_view group);
  void Offer(Spelling& spelling, std::u16string_view group);
  std::uint32_t SpellingIndex(std::u16string_view group) const;
  TextSpan Keep(std::u16string_view text);
  std::u16string_view TextOf(TextSpan span) const {
    return std::u16string_view(texts_).substr(span.offset, span.length);
  }
  // At most kTexts texts, kept in texts_.
  PackedEntry Pack(std::initializer_list<std::u16string_view> texts, std::int32_t number);
  void Store(const Spelling& spelling, PackedEntry entry);
  Fields FieldsAt(std::uint32_t at) const;

  std::vector<std::u16string> groups_;
  std::unordered_set<std::u16string> foldedGroups_;
  std::vector<Spelling> spellings_;
  std::vector<std::uint32_t> slots_;  // a power of two of them: spelling index + 1, 0 when free
  std::u16string texts_;
  std::vector<PackedEntry> entries_;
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
