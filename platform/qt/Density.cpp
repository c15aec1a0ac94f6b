#include "platform/qt/Density.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace mx::platform {
namespace {

std::optional<Density>& Kept() {
  static std::optional<Density> density;
  return density;
}

std::optional<int> ForcedByEnvironment() {
  const char* value = std::getenv("MX_DPI");
  if (!value || !*value) return std::nullopt;
  char* end = nullptr;
  const long dpi = std::strtol(value, &end, 10);
  if (*end != '\0' || !IsDeviceDensity(static_cast<int>(dpi))) return std::nullopt;
  return static_cast<int>(dpi);
}

std::optional<int> ForcedByRegistry() {
  Registry* registry = Core().registry;
  if (!registry) return std::nullopt;
  RegKey key = 0;
  if (!registry->OpenKey(Hive::CurrentUser, u"Software\\Mensurix\\Device", key)) return std::nullopt;
  const std::optional<std::uint32_t> dpi = registry->ReadDword(key, u"Dpi");
  registry->CloseKey(key);
  if (!dpi || !IsDeviceDensity(static_cast<int>(*dpi))) return std::nullopt;
  return static_cast<int>(*dpi);
}

Density ReadDensity() {
  if (auto dpi = ForcedByEnvironment()) return {*dpi, *dpi};
  if (auto dpi = ForcedByRegistry()) return {*dpi, *dpi};
  if (qGuiApp) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const int x = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
      const int y = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
      if (x > 0 && y > 0) return {x, y};
    }
  }
  return {};
}

}  // namespace

const Density& ScreenDensity() {
  std::optional<Density>& kept = Kept();
  if (!kept) kept = ReadDensity();
  return *kept;
}

void OverrideScreenDensity(Density density) { Kept() = density; }

void ForgetScreenDensity() { Kept().reset(); }

}  // namespace mx::platform
