#pragma once

#include <filesystem>

namespace mx::platform {

class Folders {
 public:
  virtual ~Folders() = default;
  // $XDG_DATA_HOME (default ~/.local/share), created first when create is true.
  virtual std::filesystem::path ApplicationData(bool create) = 0;
  // The folder of the running program: the data files, image libraries, help file and the
  // installed rates file lie there.
  virtual std::filesystem::path ProgramFolder() = 0;
};

}  // namespace mx::platform
