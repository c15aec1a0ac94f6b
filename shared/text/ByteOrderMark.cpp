#include "shared/text/ByteOrderMark.h"

namespace mx {

std::optional<MarkedBytes> SplitByteOrderMark(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE') return MarkedBytes{false, bytes};
  std::string_view body = bytes.substr(2);
  // A mark alone, or with a single byte after it, is an empty text rather than a read past the end.
  if (body.size() >= 2 && body[0] == '\0' && body[1] == '\0') return std::nullopt;
  return MarkedBytes{true, body};
}

}  // namespace mx
