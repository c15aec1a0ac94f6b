#include "refs/GroupedEntries.h"

#include "shared/text/LeadingInteger.h"
#include "refs/TabTokens.h"

namespace mx::refs {

std::optional<CityAreaFields> CityAreaFieldsOf(std::u16string_view line) {
  TabTokens tokens(line);
  std::optional<std::u16string_view> city = tokens.Next();
  std::optional<std::u16string_view> group = tokens.Next();
  if (!group) return std::nullopt;
  CityAreaFields fields;
  fields.group = *group;
  if (std::optional<std::u16string_view> code = tokens.Next()) {
    fields.hasEntry = true;
    fields.city = city->substr(0, kCityNameLength);
    fields.areaCode = LeadingDecimalInteger(*code);
  }
  return fields;
}

std::optional<CityAreaLine> CityAreaLineOf(std::u16string_view line) {
  const std::optional<CityAreaFields> fields = CityAreaFieldsOf(line);
  if (!fields) return std::nullopt;
  CityAreaLine result{std::u16string(fields->group), std::nullopt};
  if (fields->hasEntry) result.entry = CityAreaEntry{std::u16string(fields->city), fields->areaCode};
  return result;
}

std::optional<EmergencyFields> EmergencyFieldsOf(std::u16string_view line) {
  TabTokens tokens(line);
  std::optional<std::u16string_view> country = tokens.Next();
  if (!country) return std::nullopt;
  EmergencyFields fields;
  fields.country = *country;
  std::optional<std::u16string_view> place = tokens.Next();
  std::optional<std::u16string_view> service = tokens.Next();
  std::optional<std::u16string_view> number = tokens.Next();
  if (place && service && number) {
    fields.hasEntry = true;
    fields.place = place->substr(0, kPlaceLength);
    fields.service = service->substr(0, kServiceLength);
    fields.number = number->substr(0, kNumberLength);
  }
  return fields;
}

std::optional<EmergencyLine> EmergencyLineOf(std::u16string_view line) {
  const std::optional<EmergencyFields> fields = EmergencyFieldsOf(line);
  if (!fields) return std::nullopt;
  EmergencyLine result{std::u16string(fields->country), std::nullopt};
  if (fields->hasEntry) {
    result.entry = EmergencyEntry{std::u16string(fields->place), std::u16string(fields->service),
                                  std::u16string(fields->number)};
  }
  return result;
}

}  // namespace mx::refs
