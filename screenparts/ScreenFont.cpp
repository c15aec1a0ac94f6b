#include "screenparts/ScreenFont.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

namespace mx {

bool IsClearTypeOn() {
  platform::Registry* registry = platform::Core().registry;
  if (!registry) return false;
  platform::RegKey key = 0;
  if (!registry->OpenKey(platform::Hive::CurrentUser, u"Software\\Microsoft\\Shell", key)) return false;
  const std::optional<std::uint32_t> clearType = registry->ReadDword(key, u"ClearType");
  registry->CloseKey(key);
  return clearType == 1u;
}

QFont CreateScreenFont(std::u16string_view face, int tenthsOfPoint, bool bold, bool italic) {
  QFont font(platform::ToQString(face));
  font.setPixelSize(platform::FontPixelHeight(tenthsOfPoint / 10.0, platform::ScreenDensity().y));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  font.setUnderline(false);
  font.setStyleStrategy(IsClearTypeOn() ? QFont::PreferAntialias : QFont::PreferDefault);
  return font;
}

}  // namespace mx
