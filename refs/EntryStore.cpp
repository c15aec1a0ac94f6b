#include "refs/EntryStore.h"

#include "refs/CaseFold.h"
#include "shared/text/CharWords.h"
#include "refs/GroupedLines.h"
#include "refs/MappedFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <new>
#include <optional>
#include <type_traits>

namespace mx::refs {
namespace {

// Few lines that give an entry are shorter: a name, a group, a code, two tabs and CR LF.
constexpr std::size_t kShortestEntryLine = 8;

// A group's hash, four characters at a time: the groups are short names. The table takes the
// top bits of the last product, which depend on every character.
std::uint64_t HashOf(std::u16string_view text) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = text.size();
  std::size_t i = 0;
  for (; i + 4 <= text.size(); i += 4) hash = std::rotl((hash ^ FourChars(text.data() + i)) * kMix, 29);
  std::uint64_t tail = 0;
  for (; i < text.size(); ++i) tail = tail << 16 | text[i];
  return (hash ^ tail) * kMix;
}

bool SameChars(const char16_t* a, const char16_t* b, std::size_t count) {
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    if (FourChars(a + i) != FourChars(b + i)) return false;
  }
  for (; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

template <class Entry>
std::size_t EntryStore<Entry>::SlotOf(std::u16string_view group, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;  // a power of two, at least 64
  for (std::size_t slot = hash >> std::countl_zero(mask);; slot = (slot + 1) & mask) {
    const std::uint32_t taken = slots_[slot];
    if (taken == 0) return slot;
    const Spelling& spelling = spellings_[taken - 1];
    if (spelling.hash == hash && spelling.name.size() == group.size() &&
        SameChars(spelling.name.data(), group.data(), group.size()))
      return slot;
  }
}

template <class Entry>
std::uint32_t EntryStore<Entry>::SpellingIndex(std::u16string_view group) const {
  if (slots_.empty()) return kNoSpelling;
  const std::uint32_t taken = slots_[SlotOf(group, HashOf(group))];
  return taken ? taken - 1 : kNoSpelling;
}

template <class Entry>
typename EntryStore<Entry>::Spelling& EntryStore<Entry>::SpellingOf(std::u16string_view group) {
  // At most a quarter of the slots are taken, so a search mostly ends at its first slot: a
  // file's lines come in any order of their groups, and a second probe is a branch mispredicted.
  if (4 * (spellings_.size() + 1) > slots_.size()) {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    for (std::size_t i = 0; i < spellings_.size(); ++i)
      slots_[SlotOf(spellings_[i].name, spellings_[i].hash)] = static_cast<std::uint32_t>(i + 1);
  }
  const std::uint64_t hash = HashOf(group);
  const std::size_t slot = SlotOf(group, hash);
  if (slots_[slot] == 0) {
    spellings_.push_back(Spelling{std::u16string(group), hash, false});
    slots_[slot] = static_cast<std::uint32_t>(spellings_.size());
  }
  return spellings_[slots_[slot] - 1];
}

template <class Entry>
void EntryStore<Entry>::Offer(Spelling& spelling, std::u16string_view group) {
  // A spelling seen before was offered then, or folds to one that was.
  if (spelling.seenAsGroup) return;
  spelling.seenAsGroup = true;
  if (foldedGroups_.insert(FoldCase(group)).second) groups_.emplace_back(group);
}

template <class Entry>
void EntryStore<Entry>::AddGroup(std::u16string_view group) {
  Offer(SpellingOf(group), group);
}

template <class Entry>
void EntryStore<Entry>::ReserveFor(std::size_t characters) {
  texts_.reserve(texts_.size() + characters);
  entries_.reserve(entries_.size() + characters / kShortestEntryLine);
}

template <class Entry>
typename EntryStore<Entry>::TextSpan EntryStore<Entry>::Keep(std::u16string_view text) {
  // Beyond what a span can say the store is full, as when memory runs out: reading stops there.
  if (text.size() > UINT32_MAX - texts_.size()) throw std::bad_alloc();
  const TextSpan span{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
  texts_.append(text);
  return span;
}

template <class Entry>
void EntryStore<Entry>::Store(const Spelling& spelling, PackedEntry entry) {
  entry.spelling = static_cast<std::uint32_t>(&spelling - spellings_.data());
  entries_.push_back(entry);
}

template <class Entry>
typename EntryStore<Entry>::PackedEntry EntryStore<Entry>::Pack(std::initializer_list<std::u16string_view> texts,
                                                              std::int32_t number) {
  PackedEntry packed;
  std::size_t at = 0;
  for (std::u16string_view text : texts) packed.texts[at++] = Keep(text);
  packed.number = number;
  return packed;
}

template <class Entry>
void EntryStore<Entry>::Add(std::u16string group, Entry entry) {
  if constexpr (std::is_same_v<Entry, CityAreaEntry>) {
    Store(SpellingOf(group), Pack({entry.city}, entry.areaCode));
  } else {
    Store(SpellingOf(group), Pack({entry.place, entry.service, entry.number}, 0));
  }
}

template <class Entry>
void EntryStore<Entry>::AddLine(const CityAreaFields& fields)
  requires std::same_as<Entry, CityAreaEntry>
{
  Spelling& spelling = SpellingOf(fields.group);
  Offer(spelling, fields.group);
  if (fields.hasEntry) Store(spelling, Pack({fields.city}, fields.areaCode));
}

template <class Entry>
void EntryStore<Entry>::AddLine(const EmergencyFields& fields)
  requires std::same_as<Entry, EmergencyEntry>
{
  Spelling& spelling = SpellingOf(fields.country);
  Offer(spelling, fields.country);
  if (fields.hasEntry) Store(spelling, Pack({fields.place, fields.service, fields.number}, 0));
}

template <class Entry>
typename EntryStore<Entry>::Fields EntryStore<Entry>::FieldsAt(std::uint32_t at) const {
  const PackedEntry& packed = entries_[at];
  const std::u16string_view group = spellings_[packed.spelling].name;
  if constexpr (std::is_same_v<Entry, CityAreaEntry>) {
    return CityAreaFields{.group = group, .hasEntry = true, .city = TextOf(packed.texts[0]), .areaCode = packed.number};
  } else {
    return EmergencyFields{.country = group,
                           .hasEntry = true,
                           .place = TextOf(packed.texts[0]),
                           .service = TextOf(packed.texts[1]),
                           .number = TextOf(packed.texts[2])};
  }
}

template <class Entry>
std::vector<typename EntryStore<Entry>::Fields> EntryStore<Entry>::FieldsOf(std::u16string_view group) const {
  std::vector<Fields> fields;
  const std::uint32_t spelling = SpellingIndex(group);
  if (spelling == kNoSpelling) return fields;
  // Counted first: a group of many entries is gathered without the vector growing.
  fields.reserve(static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [spelling](const PackedEntry& entry) { return entry.spelling == spelling; })));
  for (std::uint32_t at = 0; at < entries_.size(); ++at)
    if (entries_[at].spelling == spelling) fields.push_back(FieldsAt(at));
  return fields;
}

template <class Entry>
std::vector<Entry> EntryStore<Entry>::EntriesOf(std::u16string_view group) const {
  std::vector<Entry> entries;
  for (const Fields& fields : FieldsOf(group)) {
    if constexpr (std::is_same_v<Entry, CityAreaEntry>) {
      entries.push_back(CityAreaEntry{std::u16string(fields.city), fields.areaCode});
    } else {
      entries.push_back(EmergencyEntry{std::u16string(fields.place), std::u16string(fields.service),
                                       std::u16string(fields.number)});
    }
  }
  return entries;
}

template class EntryStore<CityAreaEntry>;
template class EntryStore<EmergencyEntry>;

namespace {

// The store of a grouped file's bytes, each line's fields kept as fieldsOf reads them.
template <class Store, class FieldsOf>
Store StoreOf(std::string_view bytes, FieldsOf fieldsOf) {
  Store store;
  store.ReserveFor(bytes.size() / 2);
  ForEachGroupedLine(bytes, [&store, fieldsOf](std::u16string_view line) {
    if (const auto fields = fieldsOf(line)) store.AddLine(*fields);
  });
  return store;
}

template <class Store, class FieldsOf>
Store StoreOfFile(const std::filesystem::path& path, FieldsOf fieldsOf) {
  const std::optional<MappedFile> file = MappedFile::Open(path);
  return file ? StoreOf<Store>(file->Bytes(), fieldsOf) : Store();
}

}  // namespace

CityAreaStore CityAreaStoreOf(std::string_view fileBytes) { return StoreOf<CityAreaStore>(fileBytes, CityAreaFieldsOf); }
CityAreaStore ReadCityAreaStore(const std::filesystem::path& path) {
  return StoreOfFile<CityAreaStore>(path, CityAreaFieldsOf);
}
EmergencyStore EmergencyStoreOf(std::string_view fileBytes) {
  return StoreOf<EmergencyStore>(fileBytes, EmergencyFieldsOf);
}
EmergencyStore ReadEmergencyStore(const std::filesystem::path& path) {
  return StoreOfFile<EmergencyStore>(path, EmergencyFieldsOf);
}

}  // namespace mx::refs
