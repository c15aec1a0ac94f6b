#include "currency/logic/CodeList.h"

#include "currency/logic/CodeSelection.h"
#include "shared/settings/ChoiceList.h"
#include "shared/settings/SettingsStore.h"

#include <algorithm>
#include <optional>

namespace mx::currency {
namespace {

bool IsCode(std::u16string_view item) {
  return item.size() == kCodeLength && std::all_of(item.begin(), item.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

}  // namespace

std::vector<std::u16string> ReadCodeList(std::u16string_view text, std::size_t bound) {
  return ReadChoiceList(text, bound, [](std::u16string_view item) {
    return IsCode(item) ? std::optional<std::u16string>(item) : std::nullopt;
  });
}

std::u16string CodeListText(const std::vector<std::u16string>& codes) { return ChoiceListText(codes); }

std::vector<std::u16string> RecentSources() { return ReadCodeList(Settings().RecentSources, kRecentSourceCount); }

void RememberSource(std::u16string_view code) {
  if (!IsCode(code)) return;
  std::vector<std::u16string> recent = RecentSources();
  PutFirst(recent, std::u16string(code), kRecentSourceCount);
  Settings().RecentSources = CodeListText(recent);
}

std::vector<std::u16string> FavouriteSources() { return ReadCodeList(Settings().FavouriteSources, kFavouriteSourceCount); }

bool IsFavouriteSource(std::u16string_view code) {
  const std::vector<std::u16string> favourites = FavouriteSources();
  return std::find(favourites.begin(), favourites.end(), code) != favourites.end();
}

bool AddFavouriteSource(std::u16string_view code) {
  std::vector<std::u16string> favourites = FavouriteSources();
  if (!IsCode(code) || favourites.size() == kFavouriteSourceCount) return false;
  if (std::find(favourites.begin(), favourites.end(), code) == favourites.end()) favourites.emplace_back(code);
  Settings().FavouriteSources = CodeListText(favourites);
  return true;
}

void RemoveFavouriteSource(std::u16string_view code) {
  std::vector<std::u16string> favourites = FavouriteSources();
  favourites.erase(std::remove(favourites.begin(), favourites.end(), code), favourites.end());
  Settings().FavouriteSources = CodeListText(favourites);
}

}  // namespace mx::currency
