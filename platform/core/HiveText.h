#pragma once

#include "platform/core/Registry.h"
#include "platform/core/RegistryTree.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mx::platform {

// A hive file larger than this is not read: it cannot be one this program wrote. A hive is never
// written larger either, and a file whose hive would be written larger is not well formed, so
// every hive read can be stored again.
inline constexpr std::size_t kMaxHiveFileSize = std::size_t{16} << 20;

// The REGEDIT4 layout, in UTF-8: a "REGEDIT4" line, then for each key a "[HKEY_...\path]" line
// followed by its values: "name"="text", "name"=dword:0000000a, "name"=hex:01,02 (binary) and
// "name"=hex(N):... for a value of type N. A text value whose bytes are not exactly one terminated
// text is written as hex(1): with its UTF-16LE bytes, so every value comes back byte for byte. A
// key with no value of its own and keys below it has no line: the keys below it make it again.
// Nothing when the text would be larger than kMaxHiveFileSize.
std::optional<std::string> HiveText(const RegistryTree& tree, Hive hive);

// Nothing when the text is not such a file as a whole, or when its hive would be written larger
// than kMaxHiveFileSize (a key line under "HKCU" and a text value holding a tab, for two, are
// written longer than they were read).
std::optional<RegistryTree> ParseHiveText(std::string_view text, Hive hive);

// What a damaged file still holds: the keys and values of its well-formed lines before the
// first one that is not (a file cut mid-line keeps what came before the cut). Nothing without
// the "REGEDIT4" line. A file whose hive would be written larger than kMaxHiveFileSize keeps its
// first lines, as many as are written within it.
std::optional<RegistryTree> SalvageHiveText(std::string_view text, Hive hive);

}  // namespace mx::platform
