#pragma once

#include "platform/core/TreeRegistry.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace mx::platform {

// The real registry: the hives user.reg and machine.reg in one folder, in the layout of
// HiveText.h. A hive is re-read when its file changed; closing a key with changes stores them
// under the hive's lock: the file is read again, the changes applied, and the whole hive written
// to a temporary file that is renamed over the old one, so no reader ever sees a torn hive and a
// second writer's values are kept (the temporary files of writers killed before their rename go
// at the hive's next store); changes that would leave the file's bytes as they are write
// nothing. A file that cannot be read as a hive is moved aside to
// "<name>.bad-<UTC time>" and the hive reads as empty; a file that can be neither read nor moved
// is never overwritten. What a damaged file held before its first bad line is kept as the hive.
class FileRegistry : public TreeRegistry {
 public:
  explicit FileRegistry(std::filesystem::path folder = DefaultFolder());
  ~FileRegistry() override;
  FileRegistry(const FileRegistry&) = delete;
  FileRegistry& operator=(const FileRegistry&) = delete;

  // $XDG_CONFIG_HOME/Mensurix.
  static std::filesystem::path DefaultFolder();
  std::filesystem::path HivePath(Hive hive) const { return folder_ / HiveFileName(hive); }
  static const char* HiveFileName(Hive hive) { return hive == Hive::CurrentUser ? "user.reg" : "machine.reg"; }

  std::vector<std::filesystem::path> TakeFilesSetAside(Hive hive) override;
  std::filesystem::path HiveFilePath(Hive hive) const override { return HivePath(hive); }
  void SetRemade(Hive hive, bool remade) override { (hive == Hive::CurrentUser ? userRemade_ : machineRemade_) = remade; }
  int HiveReadError(Hive hive) const override { return File(hive).readError; }
  int StoreError(Hive hive) const override { return File(hive).storeError; }
  bool UnstoredChangesTooLarge(Hive hive) const override {
    return HasUnstoredChanges(hive) && (hive == Hive::CurrentUser ? userTooLarge_ : machineTooLarge_);
  }

 protected:
  void Refresh(Hive hive) override;
  bool Persist(Hive hive, const std::vector<RegChange>& changes) override;

 private:
  struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity& other) const;
  };
  struct Loaded {
    RegistryTree tree;
    std::string text;  // the file's bytes, when it was read as a hive
    FileIdentity identity;
    bool writable = true;  // false while a file that is not a hive stays in the way
    int readError = 0;     // why the file could not be read
    int blockedError = 0;  // why it is not writable
  };
  struct HiveFile {
    bool loaded = false;
    FileIdentity identity;
    bool writable = true;
    int readError = 0;
    int storeError = 0;
  };

  HiveFile& File(Hive hive) { return hive == Hive::CurrentUser ? user_ : machine_; }
  const HiveFile& File(Hive hive) const { return hive == Hive::CurrentUser ? user_ : machine_; }
  std::vector<std::filesystem::path>& SetAside(Hive hive) {
    return hive == Hive::CurrentUser ? userSetAside_ : machineSetAside_;
  }
  // Reads the hive; a file that is not a hive is moved aside, which needs the lock.
  Loaded Load(Hive hive, bool locked);
  // Renames the file aside; the name it now has, empty when it could not be moved.
  std::filesystem::path KeepAside(const std::filesystem::path& path);
  int Lock(Hive hive);

  std::filesystem::path folder_;
  HiveFile user_;
  HiveFile machine_;
  // The files kept aside, not yet taken, by hive.
  std::vector<std::filesystem::path> userSetAside_;
  std::vector<std::filesystem::path> machineSetAside_;
  bool userRemade_ = false;  // SetRemade
  bool machineRemade_ = false;
  bool userTooLarge_ = false;  // the hive's last write was refused: it would not fit its file
  bool machineTooLarge_ = false;
};

}  // namespace mx::platform
