#include "refs/EmergencyNotice.h"

namespace mx::refs {

std::u16string EmergencyNoticeFor(std::u16string_view notice, int dpiX) {
  std::u16string text(notice);
  if (dpiX != 192) return text;
  for (std::size_t at = text.find(u"\t\t"); at != std::u16string::npos; at = text.find(u"\t\t", at + 1)) {
    text.erase(at, 1);
  }
  return text;
}

}  // namespace mx::refs
