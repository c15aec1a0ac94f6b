/*
 * Decides on the themed look from two sources that must both agree: the version OsInfo gives and
 * the release text in the machine hive. A service or text that is missing gives false, so the
 * plain look is the fallback.
 */
#include "platform/core/ThemedPlatform.h"

#include "platform/core/OsInfo.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/Services.h"

namespace mx::platform {
namespace {

constexpr std::size_t kAkuBufferBytes = 192;

}  // namespace

bool IsThemedPlatform(Registry& registry, OsInfo& os) {
  const OsVersion version = os.Version();
  if (version.major != 5 || version.minor <= 1) return false;

  RegKey key = 0;
  if (!registry.OpenKey(Hive::LocalMachine, kVersionsKey, key)) return false;
  const std::optional<std::u16string> aku = registry.ReadText(key, kAkuValue, kAkuBufferBytes);
  registry.CloseKey(key);
  if (!aku) return false;

  std::u16string_view text = *aku;
  if (!text.empty() && text.front() == u'.') text.remove_prefix(1);
  // Only the first character after the dot counts: ".6.0" passes by its '6', while "10" fails by
  // its '1'.
  return !text.empty() && text.front() >= u'5';
}

bool IsThemedPlatform() {
  CoreServices& core = Core();
  if (!core.registry || !core.os) return false;
  return IsThemedPlatform(*core.registry, *core.os);
}

}  // namespace mx::platform
