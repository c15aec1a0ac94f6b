#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mx::refs {

// A data file mapped read-only into memory. The file itself is closed as soon as the mapping
// exists; the mapping goes when the object does.
class MappedFile {
 public:
  // Fails for a missing file, anything but a regular file, an empty file (an empty file cannot
  // be mapped) and a mapping that cannot be made.
  static std::optional<MappedFile> Open(const std::filesystem::path& path);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view Bytes() const { return {static_cast<const char*>(address_), size_}; }

 private:
  MappedFile(void* address, std::size_t size) : address_(address), size_(size) {}

  void* address_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace mx::refs
