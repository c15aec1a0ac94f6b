#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mx::platform {

// Strict conversions between UTF-8 and UTF-16: nothing when the input is not well formed
// (an unpaired surrogate, an overlong or truncated sequence), so text never changes silently.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);
std::optional<std::u16string> Utf8ToUtf16(std::string_view bytes);

// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, char32_t c);

}  // namespace mx::platform
