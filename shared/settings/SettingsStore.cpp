#include "shared/settings/SettingsStore.h"

#include "platform/core/MemoryRegistry.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace mx {
namespace {

using platform::Hive;
using platform::RegKey;
using platform::Registry;
using platform::ValueType;

constexpr char16_t kMainKey[] = u"Software\\Mensurix";
constexpr char16_t kSelectionKey[] = u"Software\\Mensurix\\Selection";
constexpr char16_t kMoneyKey[] = u"Software\\Mensurix\\Money";
constexpr char16_t kRecentKey[] = u"Software\\Mensurix\\Recent";
constexpr std::size_t kTextBytes = kCodeTextLength * sizeof(char16_t);

using CodeText = char16_t[kCodeTextLength];

// "C0", "C1", ...: the value names of the selections and the amounts.
std::u16string IndexedName(int index) {
  std::u16string name = u"C";
  for (char c : std::to_string(index)) name += static_cast<char16_t>(c);
  return name;
}

// A number value is 4 bytes; anything else (missing, another type or size) is the default.
std::uint32_t ReadNumber(Registry& registry, RegKey key, std::u16string_view name, std::uint32_t missing) {
  return registry.ReadDword(key, name).value_or(missing);
}

// A text value is read into a zero-filled field of 32 bytes; longer ones count as missing. The
// last character stays the terminator, so the field is always a terminated text.
void ReadText(Registry& registry, RegKey key, std::u16string_view name, CodeText& field,
              std::u16string_view missing) {
  ValueType type{};
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, kTextBytes> buffer{};
  if (registry.QueryValue(key, name, type, bytes) && type == ValueType::Text && bytes.size() <= kTextBytes) {
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
  } else {
    std::memcpy(buffer.data(), missing.data(), missing.size() * sizeof(char16_t));
  }
  std::memcpy(field, buffer.data(), kTextBytes);
  field[kCodeTextLength - 1] = u'\0';
}

void WriteText(Registry& registry, RegKey key, std::u16string_view name, const CodeText& field) {
  registry.SetValue(key, name, ValueType::Text, field, kTextBytes);
}

// The lists of the recent and favourite choices, by value name.
struct RecentValue {
  std::u16string_view name;
  std::u16string SettingsStore::*text;
};
constexpr RecentValue kRecentValues[] = {
    {u"Pairs", &SettingsStore::RecentPairs},
    {u"FavouritePairs", &SettingsStore::FavouritePairs},
    {u"Sources", &SettingsStore::RecentSources},
    {u"FavouriteSources", &SettingsStore::FavouriteSources},
    {u"Finds", &SettingsStore::RecentFinds},
};

// A start that has made no such choice writes no key for them.
bool HasRecentChoices(Registry& registry, const SettingsStore& s) {
  for (const RecentValue& value : kRecentValues)
    if (!(s.*value.text).empty()) return true;
  RegKey key = 0;
  if (!registry.OpenKey(Hive::CurrentUser, kRecentKey, key)) return false;
  registry.CloseKey(key);
  return true;
}

void WriteRecentChoices(Registry& registry, const SettingsStore& s) {
  RegKey key = 0;
  if (!HasRecentChoices(registry, s) || !registry.CreateKey(Hive::CurrentUser, kRecentKey, key)) return;
  for (const RecentValue& value : kRecentValues) {
    const std::u16string text = (s.*value.text).substr(0, kRecentTextLength) + u'\0';
    registry.SetValue(key, value.name, ValueType::Text, text.data(), text.size() * sizeof(char16_t));
  }
  registry.CloseKey(key);
}

// A value that is missing, not a text or longer than a list may be reads as no choices.
void ReadRecentChoices(Registry& registry, SettingsStore& s) {
  RegKey key = 0;
  const bool opened = registry.OpenKey(Hive::CurrentUser, kRecentKey, key);
  for (const RecentValue& value : kRecentValues) {
    std::optional<std::u16string> text;
    if (opened) text = registry.ReadText(key, value.name, (kRecentTextLength + 1) * sizeof(char16_t));
    s.*value.text = text && text->size() <= kRecentTextLength ? *text : std::u16string();
  }
  if (opened) registry.CloseKey(key);
}

// The steps of a save, through the main key opened by the caller, which it closes.
void WriteRecord(Registry& registry, RegKey key, const SettingsStore& s) {
  registry.WriteDword(key, u"BoldFont", s.BoldFont ? 1 : 0);
  // FSize is signed: a negative size is stored as its 32-bit two's complement.
  registry.WriteDword(key, u"FSize", static_cast<std::uint32_t>(static_cast<std::int32_t>(s.FSize)));
  registry.WriteDword(key, u"Category", s.Category);
  registry.WriteDword(key, u"DeciSize", s.DeciSize);
  registry.WriteDword(key, u"GroupDigits", s.GroupDigits ? 1 : 0);
  WriteText(registry, key, u"EuroSel", s.EuroSel);
  registry.WriteDword(key, u"TipBeforeTax", s.TipBeforeTax ? 1 : 0);
  registry.CloseKey(key);

  if (!registry.CreateKey(Hive::CurrentUser, kSelectionKey, key)) return;
  for (int i = 0; i < kCategoryCount; ++i) registry.WriteDword(key, IndexedName(i), s.Selection[i]);
  registry.CloseKey(key);

  if (registry.CreateKey(Hive::CurrentUser, kMoneyKey, key)) {
    WriteText(registry, key, u"MoneySel", s.MoneySel);
    for (int i = 0; i < 4; ++i) WriteText(registry, key, IndexedName(i), s.MoneyAmount[i]);
    registry.CloseKey(key);
  }
  WriteRecentChoices(registry, s);
}

// Fills s from the registry; what it lacks keeps the defaults below (and s's own BoldFont and
// DeciSize).
void ReadRecord(Registry* registry, SettingsStore& s) {
  RegKey key = 0;
  if (!registry || !registry->CreateKey(Hive::CurrentUser, kMainKey, key)) return;
  s.BoldFont = ReadNumber(*registry, key, u"BoldFont", s.BoldFont) == 1;
  s.FSize = static_cast<std::int16_t>(ReadNumber(*registry, key, u"FSize", 1));
  s.Category = static_cast<std::uint16_t>(ReadNumber(*registry, key, u"Category", 0));
  s.DeciSize = static_cast<std::uint16_t>(ReadNumber(*registry, key, u"DeciSize", s.DeciSize));
  s.GroupDigits = ReadNumber(*registry, key, u"GroupDigits", s.GroupDigits) == 1;
  ReadText(*registry, key, u"EuroSel", s.EuroSel, u"EURDEMFRFITLNLG");
  s.TipBeforeTax = ReadNumber(*registry, key, u"TipBeforeTax", 0) == 1;
  registry->CloseKey(key);

  if (registry->OpenKey(Hive::CurrentUser, kSelectionKey, key)) {
    for (int i = 0; i < kCategoryCount; ++i) s.Selection[i] = ReadNumber(*registry, key, IndexedName(i), 0);
    registry->CloseKey(key);
  } else {
    std::fill(std::begin(s.Selection), std::end(s.Selection), 0);
  }

  if (registry->CreateKey(Hive::CurrentUser, kMoneyKey, key)) {
    ReadText(*registry, key, u"MoneySel", s.MoneySel, u"USDCADHKDEURCNY");
    for (int i = 0; i < 4; ++i) ReadText(*registry, key, IndexedName(i), s.MoneyAmount[i], u"1.0");
    registry->CloseKey(key);
  }
  ReadRecentChoices(*registry, s);
}

// The record a start has when the user has no settings at all.
const SettingsStore& RecordWithoutSettings() {
  static const SettingsStore record = [] {
    platform::MemoryRegistry nothing;
    SettingsStore s;
    ReadRecord(&nothing, s);
    return s;
  }();
  return record;
}

}  // namespace

SettingsStore& Settings() {
  static SettingsStore settings;
  return settings;
}

void LoadSettings() { ReadRecord(platform::Core().registry, Settings()); }

bool SettingsAreAsWithoutRecord() { return Settings() == RecordWithoutSettings(); }

void SaveSettings() {
  Registry* registry = platform::Core().registry;
  const SettingsStore& s = Settings();
  RegKey key = 0;
  if (!registry || !registry->CreateKey(Hive::CurrentUser, kMainKey, key)) return;
  // A second handle on the main key stays open until the end, so that the hive is written once,
  // with the whole record in it, when the last key closes.
  RegKey wholeRecord = 0;
  registry->OpenKey(Hive::CurrentUser, kMainKey, wholeRecord);
  WriteRecord(*registry, key, s);
  if (wholeRecord) registry->CloseKey(wholeRecord);
}

}  // namespace mx
