#include "app/frame/ForcedDensity.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/qt/Density.h"

#include <cstdlib>

namespace mx {
namespace {

std::optional<int> ForcedByEnvironment() {
  const char* value = std::getenv("MX_DPI");
  if (!value || !*value) return std::nullopt;
  char* end = nullptr;
  const long dpi = std::strtol(value, &end, 10);
  if (*end != '\0' || !platform::IsDeviceDensity(static_cast<int>(dpi))) return std::nullopt;
  return static_cast<int>(dpi);
}

std::optional<int> ForcedByRegistry() {
  platform::Registry* registry = platform::Core().registry;
  if (!registry) return std::nullopt;
  platform::RegKey key = 0;
  if (!registry->OpenKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Device", key)) return std::nullopt;
  const std::optional<std::uint32_t> dpi = registry->ReadDword(key, u"Dpi");
  registry->CloseKey(key);
  if (!dpi || !platform::IsDeviceDensity(static_cast<int>(*dpi))) return std::nullopt;
  return static_cast<int>(*dpi);
}

}  // namespace

std::optional<int> ForcedScreenDensity() {
  if (auto dpi = ForcedByEnvironment()) return dpi;
  return ForcedByRegistry();
}

void ApplyForcedScreenDensity() {
  if (const std::optional<int> dpi = ForcedScreenDensity()) platform::OverrideScreenDensity({*dpi, *dpi});
}

}  // namespace mx
