#pragma once

// The program's text is UTF-16 and so is QString: the two convert without loss.

#include <QString>

#include <string>
#include <string_view>

namespace mx::platform {

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                        static_cast<std::size_t>(text.size()));
}

// A resource text as the system shows it: "&&" is one "&" and a single "&" only marks the
// mnemonic letter, which this desktop does not underline.
QString WithoutPrefix(std::u16string_view text);

}  // namespace mx::platform
