/*
 * Converts between typed values and the raw little-endian bytes that QueryValue and SetValue
 * carry. The readers turn a missing value, another type or a size that does not fit into the same
 * empty result, so a caller has one case to handle.
 */
#include "platform/core/Registry.h"

namespace mx::platform {

std::optional<std::uint32_t> Registry::ReadDword(RegKey key, std::u16string_view name) {
  ValueType type{};
  std::vector<std::uint8_t> bytes;
  if (!QueryValue(key, name, type, bytes) || type != ValueType::Dword || bytes.size() != 4) return std::nullopt;
  // The top byte is widened first because shifting a promoted int by 24 could reach its sign bit.
  // Bytes 05 01 00 00 give 261.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
}

std::optional<std::u16string> Registry::ReadText(RegKey key, std::u16string_view name, std::size_t maxBytes) {
  ValueType type{};
  std::vector<std::uint8_t> bytes;
  if (!QueryValue(key, name, type, bytes) || type != ValueType::Text || bytes.size() > maxBytes) return std::nullopt;
  std::u16string text;
  // An odd last byte is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c == 0) break;
    text += c;
  }
  return text;
}

bool Registry::WriteDword(RegKey key, std::u16string_view name, std::uint32_t value) {
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return SetValue(key, name, ValueType::Dword, bytes, sizeof bytes);
}

}  // namespace mx::platform
