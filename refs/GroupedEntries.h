#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mx::refs {

inline constexpr std::u16string_view kCityAreaFileName = u"CityArea.dat";
inline constexpr std::u16string_view kEmergencyFileName = u"EmerNums.dat";

// Longest kept field texts; longer ones are cut.
inline constexpr std::size_t kCityNameLength = 31;
inline constexpr std::size_t kPlaceLength = 31;
inline constexpr std::size_t kServiceLength = 31;
inline constexpr std::size_t kNumberLength = 7;

struct CityAreaEntry {
  std::u16string city;  // at most kCityNameLength characters
  std::int32_t areaCode = 0;

  bool operator==(const CityAreaEntry&) const = default;
};

// One line of "CityArea.dat": city, group, area code, separated by tabs.
struct CityAreaLine {
  std::u16string group;                // the state, province or country offered in the combo box
  std::optional<CityAreaEntry> entry;  // none when the line has no area code field

  bool operator==(const CityAreaLine&) const = default;
};

// What a line gives; nothing when it has no group field, so the line is ignored.
std::optional<CityAreaLine> CityAreaLineOf(std::u16string_view line);

// The same as views into the line, for a store that keeps the texts its own way.
struct CityAreaFields {
  std::u16string_view group;
  bool hasEntry = false;  // the line has an area code field
  std::u16string_view city;
  std::int32_t areaCode = 0;
};
std::optional<CityAreaFields> CityAreaFieldsOf(std::u16string_view line);

struct EmergencyEntry {
  std::u16string place;    // at most kPlaceLength characters
  std::u16string service;  // at most kServiceLength characters
  std::u16string number;   // at most kNumberLength characters

  bool operator==(const EmergencyEntry&) const = default;
};

// One line of "EmerNums.dat": country, place, service, number, separated by tabs.
struct EmergencyLine {
  std::u16string country;               // the group offered in the combo box
  std::optional<EmergencyEntry> entry;  // none when any of the other three fields is missing

  bool operator==(const EmergencyLine&) const = default;
};

// What a line gives; nothing when it has no field at all, so the line is ignored.
std::optional<EmergencyLine> EmergencyLineOf(std::u16string_view line);

struct EmergencyFields {
  std::u16string_view country;
  bool hasEntry = false;  // the line has place, service and number
  std::u16string_view place;
  std::u16string_view service;
  std::u16string_view number;
};
std::optional<EmergencyFields> EmergencyFieldsOf(std::u16string_view line);

}  // namespace mx::refs
