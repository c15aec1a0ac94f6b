/*
 * Reads the version from the machine hive over built-in defaults, and writes those same defaults
 * into a hive that has no System key. Nothing is cached here: each Version call opens the key
 * again.
 */
#include "platform/core/RegistryOsInfo.h"

#include <string_view>

namespace mx::platform {

OsVersion RegistryOsInfo::Version() {
  OsVersion version;
  RegKey key = 0;
  if (!registry_.OpenKey(Hive::LocalMachine, kOsVersionKey, key)) return version;
  // Each number falls back on its own: with only Minor stored as 1, the result is 5.1.0.
  version.major = registry_.ReadDword(key, u"Major").value_or(version.major);
  version.minor = registry_.ReadDword(key, u"Minor").value_or(version.minor);
  version.build = registry_.ReadDword(key, u"Build").value_or(version.build);
  registry_.CloseKey(key);
  return version;
}

void SeedMachineHive(Registry& registry) {
  RegKey key = 0;
  if (registry.OpenKey(Hive::LocalMachine, u"System", key)) {
    registry.CloseKey(key);
    return;
  }
  // The System key stays open while the record is written, so the hive is written once, with
  // the whole record, when it closes.
  RegKey system = 0;
  if (!registry.CreateKey(Hive::LocalMachine, u"System", system)) return;
  // Set before the first value is written and reset only after system is closed, because that
  // close is what stores the record.
  registry.SetRemade(Hive::LocalMachine, true);
  const OsVersion version;
  if (registry.CreateKey(Hive::LocalMachine, kOsVersionKey, key)) {
    registry.WriteDword(key, u"Major", version.major);
    registry.WriteDword(key, u"Minor", version.minor);
    registry.WriteDword(key, u"Build", version.build);
    registry.CloseKey(key);
  }
  if (registry.CreateKey(Hive::LocalMachine, kVersionsKey, key)) {
    const std::u16string_view aku = kFactoryAku;
    // The size counts the terminator: four characters and the zero make 10 bytes.
    registry.SetValue(key, kAkuValue, ValueType::Text, aku.data(), (aku.size() + 1) * sizeof(char16_t));
    registry.CloseKey(key);
  }
  registry.CloseKey(system);
  registry.SetRemade(Hive::LocalMachine, false);
}

}  // namespace mx::platform
