#pragma once

#include <string>
#include <string_view>

namespace mx::platform {

// The device's ANSI code page is Windows-1252.
inline constexpr char kAnsiDefaultChar = '?';

// Each character without a Windows-1252 form becomes kAnsiDefaultChar.
std::string Utf16ToAnsi(std::u16string_view text);
std::u16string AnsiToUtf16(std::string_view bytes);

}  // namespace mx::platform
