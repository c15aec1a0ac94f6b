#include "platform/core/FileRegistry.h"

#include "platform/core/FileAccess.h"
#include "platform/core/HiveText.h"
#include "platform/core/XdgFolders.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mx::platform {
namespace {

enum class HiveOutcome { Missing, Read, NotAHive, Unreadable };

struct FileContent {
  HiveOutcome outcome = HiveOutcome::Missing;
  std::string text;
  struct stat status {};
  int error = 0;  // when Unreadable
};

FileContent ReadHiveFile(const std::filesystem::path& path) {
  FileBytes file = ReadRegularFile(path, kMaxHiveFileSize);
  FileContent content;
  content.status = file.status;
  content.error = file.error;
  switch (file.outcome) {
    case ReadOutcome::Read:
      content.outcome = HiveOutcome::Read;
      content.text = std::move(file.bytes);
      break;
    case ReadOutcome::Missing:
      content.outcome = HiveOutcome::Missing;
      break;
    case ReadOutcome::TooLarge:
      content.outcome = HiveOutcome::NotAHive;
      break;
    case ReadOutcome::Unreadable:
      content.outcome = HiveOutcome::Unreadable;
      break;
  }
  return content;
}

// Renames without ever replacing a file already there.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

std::string AsideSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".bad-%Y%m%d-%H%M%S", &utc);
  return stamp;
}

}  // namespace

bool FileRegistry::FileIdentity::operator==(const FileIdentity& other) const {
  if (exists != other.exists) return false;
  return !exists || (device == other.device && inode == other.inode && size == other.size &&
                     modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec);
}

FileRegistry::FileRegistry(std::filesystem::path folder) : folder_(std::move(folder)) {}

FileRegistry::~FileRegistry() { CloseAllKeys(); }

std::filesystem::path FileRegistry::DefaultFolder() { return UserConfigHome() / "Mensurix"; }

FileRegistry::Loaded FileRegistry::Load(Hive hive, bool locked) {
  const auto path = HivePath(hive);
  FileContent content = ReadHiveFile(path);
  Loaded loaded;
  if (content.outcome != HiveOutcome::Missing) {
    loaded.identity = {true, content.status.st_dev, content.status.st_ino, content.status.st_size,
                       content.status.st_mtim};
  }
  std::optional<RegistryTree> tree;
  if (content.outcome == HiveOutcome::Read) {
    // An empty file holds nothing to keep: it reads as an empty hive.
    tree = content.text.empty() ? RegistryTree() : ParseHiveText(content.text, hive);
    if (!tree) content.outcome = HiveOutcome::NotAHive;
  }
  switch (content.outcome) {
    case HiveOutcome::Missing:
      break;
    case HiveOutcome::Read:
      loaded.tree = std::move(*tree);
      loaded.text = std::move(content.text);
      break;
    case HiveOutcome::Unreadable:
      loaded.writable = false;
      loaded.readError = content.error;
      loaded.blockedError = content.error;
      break;
    case HiveOutcome::NotAHive:
      if (!locked) {
        const FileDescriptor lock(Lock(hive));
        if (lock.get() < 0) {
          loaded.writable = false;
          loaded.blockedError = errno;
          break;
        }
        return Load(hive, true);
      }
      if (std::filesystem::path aside = KeepAside(path); !aside.empty()) {
        loaded.identity = {};
        SetAside(hive).push_back(std::move(aside));
        // What the file held before its first bad line becomes the hive, so it lasts.
        if (std::optional<RegistryTree> salvaged = SalvageHiveText(content.text, hive);
            salvaged && (!salvaged->Root().values.empty() || !salvaged->Root().children.empty())) {
          struct stat status {};
          if (const std::optional<std::string> text = HiveText(*salvaged, hive);
              text && ReplaceFileAtomically(path, *text) && stat(path.c_str(), &status) == 0) {
            loaded.identity = {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
          }
          loaded.tree = std::move(*salvaged);
        }
      } else {
        loaded.writable = false;
        loaded.blockedError = errno;
      }
      break;
  }
  return loaded;
}

std::filesystem::path FileRegistry::KeepAside(const std::filesystem::path& path) {
  const std::string base = path.string() + AsideSuffix();
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (RenameNoReplace(path, aside)) return aside;
    if (errno != EEXIST) return {};
  }
  return {};
}

std::vector<std::filesystem::path> FileRegistry::TakeFilesSetAside(Hive hive) {
  return std::exchange(SetAside(hive), {});
}

int FileRegistry::Lock(Hive hive) {
  if (!CreateFolders(folder_, std::filesystem::perms::owner_all)) return -1;
  const std::string lockPath = HivePath(hive).string() + ".lock";
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return -1;
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      return -1;
    }
  }
  return fd;
}

void FileRegistry::Refresh(Hive hive) {
  HiveFile& file = File(hive);
  if (file.loaded) {
    struct stat status {};
    FileIdentity now;
    if (stat(HivePath(hive).c_str(), &status) == 0)
      now = {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    if (now == file.identity) return;
  }
  Loaded loaded = Load(hive, false);
  file = {true, loaded.identity, loaded.writable, loaded.readError, file.storeError};
  ReplaceTree(hive, std::move(loaded.tree));
}

bool FileRegistry::Persist(Hive hive, const std::vector<RegChange>& changes) {
  bool& tooLarge = hive == Hive::CurrentUser ? userTooLarge_ : machineTooLarge_;
  tooLarge = false;
  HiveFile& file = File(hive);
  const FileDescriptor lock(Lock(hive));
  if (lock.get() < 0) {
    file.storeError = errno;
    return false;
  }
  // Every write of the hive holds its lock: the temporary files beside it now are those of
  // writers killed before their rename.
  RemoveAbandonedTemporaries(HivePath(hive));
  Loaded loaded = Load(hive, true);
  if (!loaded.writable) {
    file.writable = false;
    file.readError = loaded.readError;
    file.storeError = loaded.blockedError;
    return false;
  }
  for (const RegChange& change : changes) ApplyChange(loaded.tree, change);
  // Refused before the file is touched: no reader would take it back.
  const std::optional<std::string> hiveText = HiveText(loaded.tree, hive);
  if (!hiveText) {
    tooLarge = true;
    file.storeError = EFBIG;
    return false;
  }
  const std::string& text = *hiveText;

  // Changes that leave the file as it is cost no write: a run that changes nothing writes nothing.
  if (loaded.identity.exists && text == loaded.text) {
    file = {true, loaded.identity, true};
    ReplaceTree(hive, std::move(loaded.tree));
    return true;
  }
  // Values a start makes again, written into a hive that held nothing (no file, an empty one, or
  // one moved aside), lose nothing else to a power cut: that write does not wait for the disk.
  // Everything else is written durably.
  const bool remade = (hive == Hive::CurrentUser ? userRemade_ : machineRemade_) && loaded.text.empty();
  const auto path = HivePath(hive);
  if (!ReplaceFileAtomically(path, text, std::nullopt, remade ? FileSync::Deferred : FileSync::Durable)) {
    file.storeError = errno;
    return false;
  }

  struct stat status {};
  FileIdentity written;
  if (stat(path.c_str(), &status) == 0) written = {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
  file = {true, written, true};
  ReplaceTree(hive, std::move(loaded.tree));
  return true;
}

}  // namespace mx::platform
