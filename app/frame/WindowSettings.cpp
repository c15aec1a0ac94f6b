#include "app/frame/WindowSettings.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"

#include <cstdint>
#include <iterator>

namespace mx {
namespace {

constexpr std::u16string_view kDeviceKey = u"Software\\Mensurix\\Device";

std::optional<std::uint32_t> Read(platform::Registry& registry, platform::RegKey key, std::u16string_view name) {
  return registry.ReadDword(key, name);
}

}  // namespace

WindowPlacement StoredWindowPlacement() {
  WindowPlacement placement;
  platform::Registry* registry = platform::Core().registry;
  platform::RegKey key = 0;
  if (!registry || !registry->OpenKey(platform::Hive::CurrentUser, kDeviceKey, key)) return placement;
  placement.landscape = Read(*registry, key, u"Landscape") == 1u;
  const std::optional<std::uint32_t> left = Read(*registry, key, u"Left");
  const std::optional<std::uint32_t> top = Read(*registry, key, u"Top");
  if (left && top) {
    placement.hasPosition = true;
    placement.left = static_cast<std::int32_t>(*left);
    placement.top = static_cast<std::int32_t>(*top);
  }
  registry->CloseKey(key);
  return placement;
}

void StoreWindowPlacement(const WindowPlacement& placement, std::optional<int> chosenDpi) {
  platform::Registry* registry = platform::Core().registry;
  if (!registry) return;
  const WindowPlacement stored = StoredWindowPlacement();
  if (placement == stored && !chosenDpi) return;
  platform::RegKey key = 0;
  if (!registry->CreateKey(platform::Hive::CurrentUser, kDeviceKey, key)) return;
  if (placement.landscape != stored.landscape) registry->WriteDword(key, u"Landscape", placement.landscape ? 1 : 0);
  if (placement.hasPosition && (!stored.hasPosition || placement.left != stored.left || placement.top != stored.top)) {
    registry->WriteDword(key, u"Left", static_cast<std::uint32_t>(placement.left));
    registry->WriteDword(key, u"Top", static_cast<std::uint32_t>(placement.top));
  }
  if (chosenDpi) registry->WriteDword(key, u"Dpi", static_cast<std::uint32_t>(*chosenDpi));
  registry->CloseKey(key);
}

int NextZoomDensity(int dpi, bool up) {
  if (up) {
    for (const int density : kZoomDensities)
      if (density > dpi) return density;
    return std::cend(kZoomDensities)[-1];
  }
  for (auto it = std::crbegin(kZoomDensities); it != std::crend(kZoomDensities); ++it)
    if (*it < dpi) return *it;
  return kZoomDensities[0];
}

}  // namespace mx
