#include "app/logic/ThemedPlatform.h"

#include "platform/core/OsInfo.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/Services.h"

namespace mx {
namespace {

constexpr std::size_t kAkuBufferBytes = 192;

}  // namespace

bool IsThemedPlatform(platform::Registry& registry, platform::OsInfo& os) {
  const platform::OsVersion version = os.Version();
  if (version.major != 5 || version.minor <= 1) return false;

  platform::RegKey key = 0;
  if (!registry.OpenKey(platform::Hive::LocalMachine, platform::kVersionsKey, key)) return false;
  const std::optional<std::u16string> aku = registry.ReadText(key, platform::kAkuValue, kAkuBufferBytes);
  registry.CloseKey(key);
  if (!aku) return false;

  std::u16string_view text = *aku;
  if (!text.empty() && text.front() == u'.') text.remove_prefix(1);
  return !text.empty() && text.front() >= u'5';
}

bool IsThemedPlatform() {
  platform::CoreServices& core = platform::Core();
  if (!core.registry || !core.os) return false;
  return IsThemedPlatform(*core.registry, *core.os);
}

}  // namespace mx
