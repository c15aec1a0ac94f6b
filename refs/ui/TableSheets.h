#pragma once

// The sheets of the reference screens whose sheets are header-line table files, in combo box
// order: what the screens show and the lookup command reads (no Qt here).

#include "refs/TableFiles.h"
#include "refs/ui/TableSheetIds.h"
#include "refs/ui/TaxInfoIds.h"

namespace mx::refs {

// A sheet: its name's string and its file.
struct TableSheet {
  int stringId;
  HeaderLineFile file;
};

namespace table_sheets {
inline constexpr TableSheet kDisplayStandards[] = {{DisplayStandardIds::kStringComputerDisplays, kScrResFile}};
inline constexpr TableSheet kCookingUnits[] = {
    {CookingUnitIds::kStringMetric, kMetricCookFile},
    {CookingUnitIds::kStringUsFluid, kUsFluidCookFile},
    {CookingUnitIds::kStringUsDry, kUsDryCookFile},
    {CookingUnitIds::kStringOven, kOvenTempFile},
};
inline constexpr TableSheet kHdtvDvd[] = {{HdtvDvdIds::kStringHdtv, kHdtvSysFile}, {HdtvDvdIds::kStringDvd, kDvdCodesFile}};
inline constexpr TableSheet kWireGauges[] = {{WireGaugeIds::kStringWireGauges, kWireGaugesFile}};
// The sales tax and VAT screen's three sheets.
inline constexpr TableSheet kSalesTax[] = {
    {TaxInfoIds::kStringCanada, kCanVatFile}, {TaxInfoIds::kStringUsa, kUsaVatFile}, {TaxInfoIds::kStringEurope, kEuroVatFile}};
}  // namespace table_sheets

}  // namespace mx::refs
