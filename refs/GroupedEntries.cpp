#include "refs/GroupedEntries.h"

#include "refs/LeadingInteger.h"
#include "refs/TabTokens.h"

namespace mx::refs {

std::optional<CityAreaLine> CityAreaLineOf(std::u16string_view line) {
  TabTokens tokens(line);
  std::optional<std::u16string_view> city = tokens.Next();
  std::optional<std::u16string_view> group = tokens.Next();
  if (!group) return std::nullopt;
  CityAreaLine result{std::u16string(*group), std::nullopt};
  if (std::optional<std::u16string_view> code = tokens.Next()) {
    result.entry = CityAreaEntry{std::u16string(city->substr(0, kCityNameLength)), LeadingDecimalInteger(*code)};
  }
  return result;
}

std::optional<EmergencyLine> EmergencyLineOf(std::u16string_view line) {
  TabTokens tokens(line);
  std::optional<std::u16string_view> country = tokens.Next();
  if (!country) return std::nullopt;
  EmergencyLine result{std::u16string(*country), std::nullopt};
  std::optional<std::u16string_view> place = tokens.Next();
  std::optional<std::u16string_view> service = tokens.Next();
  std::optional<std::u16string_view> number = tokens.Next();
  if (place && service && number) {
    result.entry = EmergencyEntry{std::u16string(place->substr(0, kPlaceLength)),
                                  std::u16string(service->substr(0, kServiceLength)),
                                  std::u16string(number->substr(0, kNumberLength))};
  }
  return result;
}

}  // namespace mx::refs
