#pragma once

// The rows of the calculators' combo boxes that are not strings of the string table, each in
// the order of the logic's enum or of the values offered.

#include <string_view>

namespace mx::calc {

// By TemperatureUnit, on the windchill and humidex screens.
inline constexpr std::u16string_view kTemperatureUnitRows[] = {u"°C", u"°F"};
// By WindUnit.
inline constexpr std::u16string_view kWindUnitRows[] = {u"km/h", u"mph", u"knot"};
// By FileSizeUnit.
inline constexpr std::u16string_view kFileSizeUnitRows[] = {u"Bytes", u"KB", u"MB", u"GB"};

// The tip screen's common percentages and party sizes; any whole number may be typed instead.
inline constexpr std::u16string_view kTipPercentRows[] = {u"10", u"11", u"12", u"13", u"14", u"15",
                                                          u"16", u"17", u"18", u"19", u"20"};
inline constexpr int kInitialTipPercentRow = 5;  // "15"
inline constexpr std::u16string_view kPartySizeRows[] = {u"1", u"2", u"3", u"4", u"5",
                                                         u"6", u"7", u"8", u"9", u"10"};

// What the closed formula box shows for the rows too long for it on the narrowest screen (96
// dpi, portrait), by the row's string; the open list shows every row whole.
struct ShortRowText {
  int stringId;
  std::u16string_view text;
};
inline constexpr ShortRowText kShortRowTexts[] = {
    {255, u"Ohms using Watts & Amperes"},
    {258, u"Amperes using Watts & Ohms"},
    {260, u"Watts using Amperes & Ohms"},
    {305, u"Pyramid Volume (Rect. Base)"},
};

}  // namespace mx::calc
