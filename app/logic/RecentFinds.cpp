#include "app/logic/RecentFinds.h"

#include "shared/settings/ChoiceList.h"
#include "shared/settings/SettingsStore.h"

#include <algorithm>
#include <optional>
#include <array>

namespace mx {
namespace {

// The keys' kinds the list keeps (FindTable's keys).
constexpr std::array<std::u16string_view, 5> kKeptKinds{u"country:", u"calculator:", u"reference:", u"home:", u"row:"};

bool IsKeptKey(std::u16string_view key) {
  return std::any_of(kKeptKinds.begin(), kKeptKinds.end(),
                     [&](std::u16string_view kind) { return key.size() > kind.size() && key.starts_with(kind); });
}

}  // namespace

std::vector<std::u16string> ReadRecentFinds(std::u16string_view text) {
  return ReadChoiceList(text, kRecentFindCount, [](std::u16string_view item) {
    return IsKeptKey(item) ? std::optional<std::u16string>(item) : std::nullopt;
  });
}

bool IsRememberedFind(const FindEntry& entry) {
  return entry.key.find(kChoiceSeparator) == std::u16string::npos && IsKeptKey(entry.key);
}

std::u16string RememberFind(std::u16string_view text, const std::u16string& key) {
  std::vector<std::u16string> keys = ReadRecentFinds(text);
  PutFirst(keys, key, kRecentFindCount);
  std::u16string remembered = ChoiceListText(keys);
  while (remembered.size() > kRecentTextLength && keys.size() > 1) {
    keys.pop_back();
    remembered = ChoiceListText(keys);
  }
  return remembered.size() > kRecentTextLength ? std::u16string() : remembered;
}

}  // namespace mx
