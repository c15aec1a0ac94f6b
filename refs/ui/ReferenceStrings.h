#pragma once

// The reference screens' strings.

#include "refs/ui/CareLabelIds.h"
#include "refs/ui/ClothingSizeIds.h"
#include "refs/ui/EmergencyListIds.h"
#include "refs/ui/FindCodeIds.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/SocketListIds.h"
#include "refs/ui/TableSheetIds.h"
#include "refs/ui/TaxInfoIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kReferenceStrings[] = {
    {refs::CareLabelIds::kStringAllLabels, u"(All Labels)"},
    {refs::FindCodeIds::kStringAreaCodeNotFound, u"Cannot find area code %d."},
    {refs::FindCodeIds::kStringIddCodeNotFound, u"Cannot find IDD code %d."},
    {refs::EmergencyListIds::kStringAbout,
     u"Emergency numbers are for reference only and are subject to changes without notice. Please contact "
     u"local authority for the most current numbers."},
    // The clothing size sheets, in sheet order.
    {refs::ClothingSizeIds::kStringFirstSheet + 0, u"Women Dress Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 1, u"Women Shoe Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 2, u"Women Hosiery Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 3, u"Men Shirt Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 4, u"Men Shoe Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 5, u"Girl Shoe Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 6, u"Boy Shoe Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 7, u"Children Clothing Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 8, u"Infant Clothing Sizes"},
    {refs::ClothingSizeIds::kStringFirstSheet + 9, u"Women Bra Sizes"},
    {refs::ClothingSizeIds::kStringLastSheet, u"Men Suit/Coat Sizes"},
    {refs::TaxInfoIds::kStringCanada, u"Canada"},
    {refs::TaxInfoIds::kStringUsa, u"USA"},
    {refs::TaxInfoIds::kStringEurope, u"Europe"},
    {refs::DisplayStandardIds::kStringComputerDisplays, u"Computer Display Standards"},
    {refs::CookingUnitIds::kStringMetric, u"Metric Measures"},
    {refs::CookingUnitIds::kStringUsFluid, u"Fluid Measures (US)"},
    {refs::CookingUnitIds::kStringUsDry, u"Dry Measures (US)"},
    {refs::CookingUnitIds::kStringOven, u"Oven Temperatures"},
    {refs::HdtvDvdIds::kStringHdtv, u"HDTV Systems"},
    {refs::HdtvDvdIds::kStringDvd, u"DVD Region Codes"},
    {refs::WireGaugeIds::kStringWireGauges, u"American wire gauge sizes"},
    {refs::SocketListIds::kStringVoltages, u"World Voltage & Socket Reference"},
    {refs::SocketListIds::kStringSockets, u"Socket Reference"},
    // Soft-key labels.
    {refs::FindCodeIds::kStringFind, u"Find"},
    {refs::FindCodeIds::kStringFindAgain, u"Find Again"},
    {refs::AboutMenuIds::kStringAbout, u"About"},
    {refs::CountryCardMenuIds::kStringTools, u"Tools"},
    {refs::kCommandDone, u"Done"},
    {refs::kCommandCancel, u"Cancel"},
};
static_assert(detail::SortedById<StringEntry>(kReferenceStrings));

}  // namespace mx::res
