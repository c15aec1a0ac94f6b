#pragma once

#include "currency/logic/CodeSelection.h"
#include "currency/logic/MoneyText.h"

#include <array>
#include <string>
#include <string_view>

// The euro and the currencies it replaced, at their irrevocable conversion rates.
namespace mx::currency {

struct EuroRate {
  std::u16string_view code;
  std::string_view unitsPerEuro;  // the rate as fixed, in decimal: conversions are exact
};

// The order is that of the stored EuroSel codes' table: currencies that joined later are
// appended, so no stored code changes its meaning.
inline constexpr EuroRate kEuroRates[] = {
    {u"EUR", "1.0"},      {u"ATS", "13.7603"},  {u"BEF", "40.3399"},  {u"EEK", "15.6466"},  {u"FIM", "5.94573"},
    {u"FRF", "6.55957"},  {u"DEM", "1.95583"},  {u"GRD", "340.75"},   {u"IEP", "0.787564"}, {u"ITL", "1936.27"},
    {u"LUF", "40.3399"},  {u"NLG", "2.20371"},  {u"PTE", "200.482"},  {u"ESP", "166.386"},  {u"SIT", "239.64"},
    {u"SKK", "30.126"},   {u"CYP", "0.585274"}, {u"MTL", "0.4293"},   {u"LVL", "0.702804"}, {u"LTL", "3.45280"},
    {u"HRK", "7.53450"},  {u"BGN", "1.95583"},
};

// The code's row, compared exactly; a code outside the table is the euro (0).
int EuroIndex(std::u16string_view code);

// The code a button shows: the code itself, or "EUR" for a code outside the table, which
// converts as the euro.
std::u16string_view EuroButtonCode(std::u16string_view code);

// The euro screen's codes at opening: EuroSel read as ReadSelection does, each code as its
// button shows it.
SelectionCodes OpenEuroSelection(std::span<const char16_t> euroSel);

// The amount field's text from source to target as the law converts it: the amount divided by
// the source's rate, held exactly, times the target's rate, rounded to the cent with a half cent
// rounded up (away from zero); as the result field shows it. An amount beyond the range of
// numbers reads "Infinity" or "-Infinity".
std::u16string ConvertEuro(std::u16string_view amountText, std::u16string_view source, std::u16string_view target,
                           bool groupDigits, int field = 1, const FieldFits& fits = {});

// The euro screen's Convert: the amount field's text converted from codes[0] into each of the
// four targets (result field 1 to 4).
std::array<std::u16string, kTargets> EuroResults(std::u16string_view amountText, const SelectionCodes& codes,
                                                 bool groupDigits, const FieldFits& fits = {});

}  // namespace mx::currency
