#pragma once

#include <cstdint>

namespace mx::platform {

struct OsVersion {
  std::uint32_t major = 5;
  std::uint32_t minor = 2;
  std::uint32_t build = 0;
};

class OsInfo {
 public:
  virtual ~OsInfo() = default;
  // The version the platform reports; the machine hive can override it so that both looks of
  // the program (themed and not) can be run.
  virtual OsVersion Version() = 0;
};

}  // namespace mx::platform
