#pragma once

#include <string>

#include "calc/logic/Outcome.h"
#include "platform/core/LocaleInfo.h"

// The package comparison: the price per unit of quantity of two products.
namespace mx::calc {

enum class PackageField { Price1, Quantity1, Price2, Quantity2 };

struct Package {
  double price = 0;
  double quantity = 0;
};

struct PackageInput {
  Package first;
  Package second;
};

// Each product's unit-price field text.
struct PackagePrices {
  std::u16string first;
  std::u16string second;
};

// Each product's (price ÷ quantity) + 1e-10 (the nudge carries a last digit of 5 over the
// rounding boundary: 0.15 for 1000 shows 0.0002) as "%.04f", grouped by the locale with four
// fraction digits when groupDigits is on. A quantity of 0 or below gives an empty text (no stale
// price is left beside the new inputs); a negative price is used as typed. A price or quantity
// that is not finite, or a unit price that is not, refuses its field and changes neither product.
Outcome<PackagePrices, PackageField> CalculatePackagePrices(const PackageInput& input, bool groupDigits,
                                                            const platform::LocaleNumberValues& locale);

}  // namespace mx::calc
