#pragma once

// The `column spec` of every reference list that is not a header-line table file (those are in
// TableFiles.h; the clothing sizes carry their widths in their own tables). The screens insert
// their columns from these rows, and the shipped data is checked against them.

#include "refs/ColumnSpec.h"

namespace mx::refs {

namespace list_columns {
using enum ColumnAlign;
using enum ColumnWidth;
// Country name, dialing code text.
inline constexpr ColumnSpec kDialingCodes[] = {{Rest, 0, Left}, {Pixels, 40, Left}};
// City name, area code as "%d".
inline constexpr ColumnSpec kCityAreaCodes[] = {{Rest, 0, Left}, {SampleText, 4, Left, u"99999"}};
// Place, service, number.
inline constexpr ColumnSpec kEmergencyNumbers[] = {
    {Rest, 0, Left}, {SampleText, 4, Left, u"Traffic Accident"}, {SampleText, 4, Left, u"999999999"}};
// Country or region name, code.
inline constexpr ColumnSpec kCountryCodes[] = {{Rest, 0, Left}, {Pixels, 35, Left}};
// The anniversary, the traditional and the modern gift.
inline constexpr ColumnSpec kAnniversaries[] = {{Pixels, 70, Left}, {Pixels, 90, Left}, {Pixels, 100, Left}};
// The picture rows of the care labels (as wide as the screen) and of the sockets (as wide as the
// list's client area), each less a scroll bar.
inline constexpr ColumnSpec kPictureRows[] = {{Rest, 0, Left}};
// The country card's countries: their names alone.
inline constexpr ColumnSpec kCountryCards[] = {{Rest, 0, Left}};
}  // namespace list_columns

}  // namespace mx::refs
