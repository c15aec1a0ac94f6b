#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace mx::platform {

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

enum class ReadOutcome {
  Read,        // bytes holds the whole file
  Missing,     // nothing at the path
  TooLarge,    // a regular file of more than the limit
  Unreadable,  // no rights, not a regular file (a folder, a FIFO, a device), or a read error
};

struct FileBytes {
  ReadOutcome outcome = ReadOutcome::Missing;
  std::string bytes;
  struct stat status {};  // valid unless the outcome is Missing
  // Why it is Unreadable, as the system's error number: EISDIR for a folder, EINVAL for another
  // file that is not a regular one.
  int error = 0;
};

// The system's reason for an error number, in its own words ("Permission denied").
std::string SystemErrorText(int error);

// Reads a regular file whole with read(), never more than maxBytes: a FIFO or a device at the
// path is refused without blocking, and a file that another writer truncates while it is read
// gives what could be read instead of a fault (as a mapping would).
FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes all of text to fd, going on after interruptions; false on any write error, with errno
// set (ENOSPC when the system wrote nothing and said no more).
bool WriteAll(int fd, std::string_view text);

// Replaces the file at path with bytes, durably and atomically: the bytes go to a new temporary
// file in the same folder, which is flushed to disk and renamed over path, and the folder is
// flushed too. Readers see the old file or the new one, never a part of either; after any
// failure the old file is as it was and no temporary file is left. Without rights, an existing
// file's permissions are kept and a new file gets 0666 less the umask; with rights, the new file
// gets exactly those (0777 at most). On failure errno holds the reason.
//
// FileSync::Deferred leaves out the two syncs: a crash of the program still leaves the old file or
// the new one, but after a power cut the file may be old, new or empty. Only for bytes the program
// makes again when it finds them missing.
enum class FileSync { Durable, Deferred };
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::optional<mode_t> rights = std::nullopt, FileSync sync = FileSync::Durable);

// Removes the temporary files that ReplaceFileAtomically began beside path in processes that
// have ended since (killed before their rename), and no others. For a caller that holds a lock
// every writer of path holds while it writes: a process that still runs may be writing its file.
void RemoveAbandonedTemporaries(const std::filesystem::path& path);

// Whose permissions a copy gets: those of the file it replaces (as ReplaceFileAtomically keeps
// them), or the source's read, write and execute bits (an installed program stays executable).
enum class CopyRights { KeepTarget, FromSource };

// Copies the regular file from (at most maxBytes) over to with ReplaceFileAtomically; on failure
// errno holds the reason, the source's too.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t maxBytes,
                        CopyRights rights = CopyRights::KeepTarget);

}  // namespace mx::platform
