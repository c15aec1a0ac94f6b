#include "refs/GroupedFile.h"

#include "refs/GroupedLines.h"
#include "refs/MappedFile.h"

namespace mx::refs {

bool ReadGroupedBytes(std::string_view bytes, const GroupedLineHandler& handler) {
  return ForEachGroupedLine(bytes, handler);
}

bool ReadGroupedFile(const std::filesystem::path& path, const GroupedLineHandler& handler) {
  std::optional<MappedFile> file = MappedFile::Open(path);
  if (!file) return false;
  return ReadGroupedBytes(file->Bytes(), handler);
}

}  // namespace mx::refs
