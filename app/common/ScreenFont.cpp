#include "app/common/ScreenFont.h"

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
  platform::ValueType type{};
  std::vector<std::uint8_t> bytes;
  const bool found = registry->QueryValue(key, u"ClearType", type, bytes);
  registry->CloseKey(key);
  return found && type == platform::ValueType::Dword && bytes.size() == 4 && bytes[0] == 1 && bytes[1] == 0 &&
         bytes[2] == 0 && bytes[3] == 0;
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
