#include "currency/logic/CurrencyAddresses.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"

#include <optional>

namespace mx::currency {
namespace {

constexpr std::size_t kMostAddressBytes = 4096;

}  // namespace

std::u16string CurrencyAddress(Address address) {
  const AddressSetting* setting = nullptr;
  for (const AddressSetting& row : kAddressSettings) {
    if (row.address == address) setting = &row;
  }
  if (!setting) return {};
  std::optional<std::u16string> stored;
  platform::Registry* registry = platform::Core().registry;
  platform::RegKey key = 0;
  if (registry && registry->OpenKey(platform::Hive::CurrentUser, kCurrencyKey, key)) {
    stored = registry->ReadText(key, setting->valueName, kMostAddressBytes);
    registry->CloseKey(key);
  }
  return stored && !stored->empty() ? *stored : std::u16string(setting->byDefault);
}

}  // namespace mx::currency
