#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace mx::refs {

// Called with each line of a grouped file, without its CR; the view lasts for the call only.
using GroupedLineHandler = std::function<void(std::u16string_view line)>;

// Reads a grouped tab file: the bytes after the optional mark FF FE are UTF-16 little-endian
// (never the ANSI code page). A line runs to the next CR; the character after the CR (the LF)
// is skipped; empty lines are skipped; text after the last CR, or after a zero character, is
// not read. Failure when the file cannot be read (the handler is never called) or when a line
// buffer cannot be had (the lines handed over so far stay handed over). On a little-endian
// machine the lines are views into the file's own bytes; elsewhere, or on bytes at an odd
// address, each is copied into a line buffer first (GroupedLines.h).
bool ReadGroupedFile(const std::filesystem::path& path, const GroupedLineHandler& handler);

// The same on the bytes of a whole file already in memory.
bool ReadGroupedBytes(std::string_view bytes, const GroupedLineHandler& handler);

}  // namespace mx::refs
