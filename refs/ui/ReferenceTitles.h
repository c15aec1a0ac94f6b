#pragma once

// The titles of the reference tables as the References list shows them: its rows
// (ReferenceEntries.cpp) and `mensurix lookup`, which has no screens, name the tables by them.

#include <string_view>

namespace mx::refs {

inline constexpr std::u16string_view kDialingCodesTitle = u"International dialing codes";
inline constexpr std::u16string_view kCityAreaCodesTitle = u"City area codes";
inline constexpr std::u16string_view kEmergencyNumbersTitle = u"Worldwide emergency numbers";
inline constexpr std::u16string_view kCountryCodesTitle = u"Country/Region codes";
inline constexpr std::u16string_view kSalesTaxTitle = u"Sales tax/VAT rates";
inline constexpr std::u16string_view kCareLabelsTitle = u"Clothing care labels";
inline constexpr std::u16string_view kLargeNumbersTitle = u"Names of large numbers";
inline constexpr std::u16string_view kDisplayStandardsTitle = u"Digital display standards";
inline constexpr std::u16string_view kHdtvDvdTitle = u"HDTV systems and DVD regions";
inline constexpr std::u16string_view kVoltagesTitle = u"World voltages and sockets";
inline constexpr std::u16string_view kWireGaugesTitle = u"American wire gauge sizes";
inline constexpr std::u16string_view kClothingSizesTitle = u"Clothing sizes";
inline constexpr std::u16string_view kCookingUnitsTitle = u"Cooking units";
inline constexpr std::u16string_view kAnniversariesTitle = u"Wedding anniversary gifts";
inline constexpr std::u16string_view kCountryCardTitle = u"Country card";

}  // namespace mx::refs
