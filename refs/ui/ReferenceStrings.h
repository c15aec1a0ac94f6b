#pragma once

// The reference screens' strings.

#include "refs/ui/EmergencyListIds.h"
#include "refs/ui/FindCodeIds.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/TaxInfoIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kReferenceStrings[] = {
    {refs::FindCodeIds::kStringAreaCodeNotFound, u"Cannot find area code %d."},
    {refs::FindCodeIds::kStringIddCodeNotFound, u"Cannot find IDD code %d."},
    {refs::EmergencyListIds::kStringAbout,
     u"Emergency numbers are for reference only and are subject to changes without notice. Please contact "
     u"local authority for the most current numbers."},
    {refs::TaxInfoIds::kStringCanada, u"Canada"},
    {refs::TaxInfoIds::kStringUsa, u"USA"},
    {refs::TaxInfoIds::kStringEurope, u"Europe"},
    // Soft-key labels.
    {refs::FindCodeIds::kStringFind, u"Find"},
    {refs::FindCodeIds::kStringFindAgain, u"Find Again"},
    {refs::AboutMenuIds::kStringAbout, u"About"},
    {refs::kCommandDone, u"Done"},
    {refs::kCommandCancel, u"Cancel"},
};
static_assert(detail::SortedById<StringEntry>(kReferenceStrings));

}  // namespace mx::res
