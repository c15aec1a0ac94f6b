#include "currency/logic/CurrencyAddresses.h"

#include "shared/settings/StoredText.h"

namespace mx::currency {

std::u16string CurrencyAddress(Address address) {
  for (const AddressSetting& row : kAddressSettings) {
    if (row.address == address) return StoredTextOr(kCurrencyKey, row.valueName, row.byDefault);
  }
  return {};
}

}  // namespace mx::currency
