#include "platform/qt/Text.h"

namespace mx::platform {

QString WithoutPrefix(std::u16string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out += QChar(u'&');
        ++i;
      }
      continue;
    }
    out += QChar(text[i]);
  }
  return out;
}

}  // namespace mx::platform
