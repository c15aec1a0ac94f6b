#include "shared/settings/StoredText.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"

#include <optional>

namespace mx {

std::u16string StoredTextOr(std::u16string_view key, std::u16string_view valueName, std::u16string_view byDefault,
                            std::size_t maxBytes) {
  std::optional<std::u16string> stored;
  platform::Registry* registry = platform::Core().registry;
  platform::RegKey opened = 0;
  if (registry && registry->OpenKey(platform::Hive::CurrentUser, key, opened)) {
    stored = registry->ReadText(opened, valueName, maxBytes);
    registry->CloseKey(opened);
  }
  return stored && !stored->empty() ? *stored : std::u16string(byDefault);
}

}  // namespace mx
