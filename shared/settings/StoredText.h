#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mx {

// A current-user text value that replaces a default when it is set (the web addresses of the
// currency and weather screens): the value under the key, or byDefault when the key or the value
// is missing, empty, not a text or more than maxBytes long.
std::u16string StoredTextOr(std::u16string_view key, std::u16string_view valueName, std::u16string_view byDefault,
                            std::size_t maxBytes = 4096);

}  // namespace mx
