#pragma once

#include "platform/core/Registry.h"
#include "platform/core/RegistryTree.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mx::platform {

// A hive file larger than this is not read: it cannot be one this program wrote.
inline constexpr std::size_t kMaxHiveFileSize = std::size_t{16} << 20;

// The REGEDIT4 layout, in UTF-8: a "REGEDIT4" line, then for each key a "[HKEY_...\path]" line
// followed by its values: "name"="text", "name"=dword:0000000a, "name"=hex:01,02 (binary) and
// "name"=hex(N):... for a value of type N. A text value whose bytes are not exactly one terminated
// text is written as hex(1): with its UTF-16LE bytes, so every value comes back byte for byte.
std::string HiveText(const RegistryTree& tree, Hive hive);

// Nothing when the text is not such a file as a whole.
std::optional<RegistryTree> ParseHiveText(std::string_view text, Hive hive);

// What a damaged file still holds: the keys and values of its well-formed lines before the
// first one that is not (a file cut mid-line keeps what came before the cut). Nothing without
// the "REGEDIT4" line.
std::optional<RegistryTree> SalvageHiveText(std::string_view text, Hive hive);

}  // namespace mx::platform
