#include "platform/core/FileAccess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace mx::platform {

// A failure's errno outlasts the descriptor's end.
FileDescriptor::~FileDescriptor() {
  const int error = errno;
  if (fd_ >= 0) close(fd_);
  errno = error;
}

std::string SystemErrorText(int error) {
  char buffer[256];
  // The GNU strerror_r, which may answer with a text of its own instead of the buffer.
  return strerror_r(error, buffer, sizeof buffer);
}

FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileBytes file;
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    file.outcome = errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    file.error = errno;
    return file;
  }
  if (fstat(fd.get(), &file.status) != 0) {
    file.outcome = ReadOutcome::Unreadable;
    file.error = errno;
    return file;
  }
  if (!S_ISREG(file.status.st_mode)) {
    file.outcome = ReadOutcome::Unreadable;
    file.error = S_ISDIR(file.status.st_mode) ? EISDIR : EINVAL;
    return file;
  }
  if (static_cast<std::uintmax_t>(file.status.st_size) > maxBytes) {
    file.outcome = ReadOutcome::TooLarge;
    return file;
  }
  // The size is a hint only: the file may grow or shrink while it is read.
  file.bytes.resize(static_cast<std::size_t>(file.status.st_size));
  std::size_t done = 0;
  while (true) {
    if (done == file.bytes.size()) {
      if (done > maxBytes) {
        file.bytes.clear();
        file.outcome = ReadOutcome::TooLarge;
        return file;
      }
      file.bytes.resize(done + 4096);
    }
    const ssize_t n = read(fd.get(), file.bytes.data() + done, file.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.bytes.clear();
      file.outcome = ReadOutcome::Unreadable;
      file.error = errno;
      return file;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > maxBytes) {
    file.bytes.clear();
    file.outcome = ReadOutcome::TooLarge;
    return file;
  }
  file.bytes.resize(done);
  file.outcome = ReadOutcome::Read;
  return file;
}

bool WriteAll(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

namespace {

// The names of path's temporary files begin so: ".<name>.tmp-", then "<pid>-<counter>-<random>".
std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + ".tmp-"; }

// The process that began the temporary file of that name; nothing for a name of another form.
std::optional<pid_t> WriterOfTemporary(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  pid_t pid = 0;
  int parts = 0;
  for (std::size_t start = 0; start <= name.size(); ++parts) {
    const std::size_t end = std::min(name.find('-', start), name.size());
    const std::string_view digits = name.substr(start, end - start);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    if (parts == 0 && std::from_chars(digits.data(), digits.data() + digits.size(), pid).ec != std::errc()) return std::nullopt;
    start = end + 1;
  }
  if (parts != 3 || pid <= 0) return std::nullopt;
  return pid;
}

// A new file beside path that nobody else can have opened: O_EXCL on a name no other writer
// picks (this process's id, a counter and a random part).
int CreateTemporaryBeside(const std::filesystem::path& path, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  const std::string stem = (path.parent_path() / TemporaryPrefix(path)).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(random() % 1000000);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the temporary file after a failure, keeping the failure's errno.
void RemoveAfterFailure(const std::string& temporary) {
  const int error = errno;
  unlink(temporary.c_str());
  errno = error;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> rights,
                           FileSync sync) {
  std::string temporary;
  {
    const FileDescriptor out(CreateTemporaryBeside(path, temporary));
    if (out.get() < 0) return false;
    struct stat old {};
    if (rights) {
      if (fchmod(out.get(), *rights & 0777) != 0) {
        RemoveAfterFailure(temporary);
        return false;
      }
    } else if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      fchmod(out.get(), old.st_mode & 07777);
    }
    if (!WriteAll(out.get(), bytes) || (sync == FileSync::Durable && fsync(out.get()) != 0)) {
      RemoveAfterFailure(temporary);
      return false;
    }
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    RemoveAfterFailure(temporary);
    return false;
  }
  if (sync == FileSync::Deferred) return true;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const FileDescriptor folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() >= 0) fsync(folderFd.get());
  return true;
}

void RemoveAbandonedTemporaries(const std::filesystem::path& path) {
  const std::string prefix = TemporaryPrefix(path);
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::optional<pid_t> writer = WriterOfTemporary(entry->path().filename().string(), prefix);
    // Only a writer that no longer runs: kill(0) fails with ESRCH for no such process, and
    // succeeds, or fails otherwise, for one that runs.
    if (!writer || *writer == getpid() || kill(*writer, 0) == 0 || errno != ESRCH) continue;
    if (entry->symlink_status(error).type() == std::filesystem::file_type::regular) unlink(entry->path().c_str());
    error.clear();
  }
}

bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t maxBytes,
                        CopyRights rights) {
  const FileBytes source = ReadRegularFile(from, maxBytes);
  if (source.outcome != ReadOutcome::Read) {
    errno = source.outcome == ReadOutcome::Missing ? ENOENT : source.outcome == ReadOutcome::TooLarge ? EFBIG : source.error;
    return false;
  }
  const std::optional<mode_t> sourceRights =
      rights == CopyRights::FromSource ? std::optional<mode_t>(source.status.st_mode & 0777) : std::nullopt;
  return ReplaceFileAtomically(to, source.bytes, sourceRights);
}

}  // namespace mx::platform
