#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {

enum class Hive { CurrentUser, LocalMachine };

enum class ValueType : std::uint32_t { Text = 1, Binary = 3, Dword = 4 };

// An open key. 0 is no key.
using RegKey = std::uint32_t;

// The current-user and machine hives. Key paths use "\" between names, as in
// "Software\Mensurix\Selection", and compare without regard to case.
// Changes made through a key reach the hive's file when the last open key of that hive is closed;
// a key made and left empty reaches it with the hive's next change (or when the registry ends),
// and setting a value to what it already holds is no change.
class Registry {
 public:
  virtual ~Registry() = default;

  // Opens an existing key; false when it does not exist.
  virtual bool OpenKey(Hive hive, std::u16string_view path, RegKey& key) = 0;
  // Opens a key, creating it and the keys above it when missing; false when that fails.
  virtual bool CreateKey(Hive hive, std::u16string_view path, RegKey& key) = 0;
  virtual void CloseKey(RegKey key) = 0;

  // The type and the exact stored bytes of a value; false when the value is missing.
  virtual bool QueryValue(RegKey key, std::u16string_view name, ValueType& type,
                          std::vector<std::uint8_t>& bytes) = 0;
  virtual bool SetValue(RegKey key, std::u16string_view name, ValueType type, const void* data,
                        std::size_t size) = 0;
  virtual bool DeleteValue(RegKey key, std::u16string_view name) = 0;
  // Deletes a key with everything below it.
  virtual bool DeleteKey(Hive hive, std::u16string_view path) = 0;

  // While set, the hive's changes are values that a start makes again, the same, when it finds
  // none (the machine hive's seed, the settings record as a first start has it): a registry on
  // disk may then write them into a hive that held nothing without waiting for the disk, since a
  // power cut that loses them loses nothing else. A registry in memory ignores it.
  virtual void SetRemade(Hive, bool) {}

  // A DWORD value; a missing value or one of another type reads as nothing.
  std::optional<std::uint32_t> ReadDword(RegKey key, std::u16string_view name);
  // A text value up to its first terminator; missing, another type or more than maxBytes
  // stored bytes read as nothing.
  std::optional<std::u16string> ReadText(RegKey key, std::u16string_view name,
                                         std::size_t maxBytes = SIZE_MAX);
  bool WriteDword(RegKey key, std::u16string_view name, std::uint32_t value);

  // What a stored registry tells the program about its files. The hive files of that hive found
  // unreadable and kept aside since the last call, where each now lies:
  virtual std::vector<std::filesystem::path> TakeFilesSetAside(Hive) { return {}; }
  // whether changes made through closed keys could not be stored (a write failed; changes that
  // only wait for the hive's next write do not count):
  virtual bool HasUnstoredChanges(Hive) const { return false; }
  // whether that is because the hive would be larger than its file may be:
  virtual bool UnstoredChangesTooLarge(Hive) const { return false; }
  // and the hive's file; empty for a registry held in memory.
  virtual std::filesystem::path HiveFilePath(Hive) const { return {}; }
  // Why the hive's file could not be read when it was last read, as the system's error number; 0
  // when it was read or is missing. The hive then reads as empty and its file is never written.
  virtual int HiveReadError(Hive) const { return 0; }
  // Why the last store of the hive failed, as the system's error number; 0 when it did not fail.
  virtual int StoreError(Hive) const { return 0; }
};

}  // namespace mx::platform
