#pragma once

#include "platform/core/OsInfo.h"
#include "platform/core/Registry.h"

namespace mx::platform {

// Where the machine hive overrides the reported version: DWORD values "Major", "Minor" and
// "Build" under this key, each on its own; a missing one, or one of another type, keeps the
// built-in number (OsVersion's defaults: 5.2, a Windows Mobile 6 handheld).
inline constexpr char16_t kOsVersionKey[] = u"System\\OsVersion";
// The machine's release record that the themed look is tested against.
inline constexpr char16_t kVersionsKey[] = u"System\\Versions";
inline constexpr char16_t kAkuValue[] = u"Aku";
inline constexpr char16_t kFactoryAku[] = u".6.0";

class RegistryOsInfo : public OsInfo {
 public:
  explicit RegistryOsInfo(Registry& registry) : registry_(registry) {}
  OsVersion Version() override;

 private:
  Registry& registry_;
};

// A machine hive without a "System" key is given what the handheld ships with: the version
// record and the release text, so that both can be edited in machine.reg.
void SeedMachineHive(Registry& registry);

// The test double: a version set by the test.
class FixedOsInfo : public OsInfo {
 public:
  explicit FixedOsInfo(OsVersion version = {}) : version_(version) {}
  OsVersion Version() override { return version_; }
  void Set(OsVersion version) { version_ = version; }

 private:
  OsVersion version_;
};

}  // namespace mx::platform
