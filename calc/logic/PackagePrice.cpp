#include "calc/logic/PackagePrice.h"

#include <cmath>
#include <optional>

#include "calc/logic/ResultText.h"
#include "platform/core/CNumber.h"
#include "platform/core/NumberFormat.h"

namespace mx::calc {

namespace {

constexpr double kNudge = 1e-10;
constexpr int kUnitPriceDigits = 4;

// The unit price, none for a quantity of 0 or below.
std::optional<double> UnitPrice(const Package& package) {
  if (!(package.quantity > 0)) return std::nullopt;
  return (package.price / package.quantity) + kNudge;
}

std::optional<PackageField> RefusedField(const Package& package, PackageField price, PackageField quantity) {
  if (!std::isfinite(package.price)) return price;
  if (!std::isfinite(package.quantity)) return quantity;
  const std::optional<double> unitPrice = UnitPrice(package);
  if (unitPrice && !std::isfinite(*unitPrice)) return quantity;
  return std::nullopt;
}

std::u16string UnitPriceText(const Package& package, bool groupDigits, const platform::LocaleNumberValues& locale) {
  const std::optional<double> unitPrice = UnitPrice(package);
  if (!unitPrice) return {};
  const std::string text = platform::FormatFixed(*unitPrice, kUnitPriceDigits);
  if (groupDigits) {
    if (auto grouped = platform::FormatNumberExplicitly(text, locale, kUnitPriceDigits)) {
      return std::move(*grouped);
    }
  }
  return Widened(text);
}

}  // namespace

Outcome<PackagePrices, PackageField> CalculatePackagePrices(const PackageInput& input, bool groupDigits,
                                                            const platform::LocaleNumberValues& locale) {
  using enum PackageField;
  if (const auto field = RefusedField(input.first, Price1, Quantity1)) return Refuse(*field);
  if (const auto field = RefusedField(input.second, Price2, Quantity2)) return Refuse(*field);
  return PackagePrices{UnitPriceText(input.first, groupDigits, locale), UnitPriceText(input.second, groupDigits, locale)};
}

}  // namespace mx::calc
