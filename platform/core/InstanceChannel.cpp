#include "platform/core/InstanceChannel.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace mx::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A request: "MXI1", the kind (1 byte), the command line's length in UTF-16 units (4 bytes,
// little-endian) and its units. The answer is one byte: 1 done, 0 not.
constexpr char kMagic[4] = {'M', 'X', 'I', '1'};
constexpr std::size_t kHeaderSize = 9;
constexpr std::uint32_t kMaxCommandLine = 32768;
// A sender writes its request as soon as it connects; one that does not is dropped after this.
constexpr std::chrono::milliseconds kRequestWait{500};

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Letters, digits, "." "_" "-": the program's name as the file names use it.
std::string FileName(std::u16string_view programName) {
  std::string name;
  for (const char16_t c : programName)
    name += (c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == u'.' || c == u'_' || c == u'-'))
                ? static_cast<char>(c)
                : '_';
  return name;
}

bool IsPrivateFolder(const struct stat& status) {
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

std::filesystem::path AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  return value;
}

bool FitsSocketAddress(const std::filesystem::path& path) { return path.native().size() < sizeof(sockaddr_un{}.sun_path); }

std::filesystem::path SocketPath(const std::filesystem::path& folder, std::u16string_view programName) {
  return folder / (FileName(programName) + ".socket");
}

std::filesystem::path LockPath(const std::filesystem::path& folder, std::u16string_view programName) {
  return folder / (FileName(programName) + ".lock");
}

// Fills an address for the path; false when it does not fit.
bool Address(const std::filesystem::path& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (!FitsSocketAddress(path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.native().size());
  return true;
}

bool PeerIsOwner(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Reads exactly size bytes before the deadline; false on end, error or time out.
bool ReadExact(int fd, void* data, std::size_t size, Clock::time_point deadline) {
  auto* bytes = static_cast<std::uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, Remaining(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = recv(fd, bytes + done, size - done, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Sends everything before the deadline; a peer that takes nothing more is given up.
bool SendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      const int ready = poll(&p, 1, Remaining(deadline));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      continue;
    }
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string EncodeRequest(InstanceRequestKind kind, std::u16string_view commandLine) {
  const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(commandLine.size(), kMaxCommandLine));
  std::string bytes(kMagic, sizeof kMagic);
  bytes += static_cast<char>(kind);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(length >> shift);
  for (std::uint32_t i = 0; i < length; ++i) {
    bytes += static_cast<char>(commandLine[i] & 0xFF);
    bytes += static_cast<char>(commandLine[i] >> 8);
  }
  return bytes;
}

std::optional<InstanceRequest> ReadRequest(int fd) {
  const auto deadline = Clock::now() + kRequestWait;
  std::uint8_t header[kHeaderSize];
  if (!ReadExact(fd, header, sizeof header, deadline) || std::memcmp(header, kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  const auto kind = static_cast<InstanceRequestKind>(header[4]);
  if (kind != InstanceRequestKind::Activate && kind != InstanceRequestKind::Close) return std::nullopt;
  const std::uint32_t length = header[5] | (header[6] << 8) | (header[7] << 16) | (std::uint32_t{header[8]} << 24);
  if (length > kMaxCommandLine) return std::nullopt;
  std::vector<std::uint8_t> units(std::size_t{length} * 2);
  if (!ReadExact(fd, units.data(), units.size(), deadline)) return std::nullopt;
  InstanceRequest request;
  request.kind = kind;
  for (std::size_t i = 0; i < units.size(); i += 2)
    request.commandLine += static_cast<char16_t>(units[i] | (units[i + 1] << 8));
  return request;
}

// The running instance's end: the lock (held for the object's life) and the listening socket.
class LocalInstanceChannel : public InstanceChannel {
 public:
  LocalInstanceChannel(int lock, int listener, std::filesystem::path socketPath)
      : lock_(lock), listener_(listener), socketPath_(std::move(socketPath)) {}
  ~LocalInstanceChannel() override {
    for (auto& [id, fd] : waiting_) CloseFd(fd);
    if (listener_ >= 0) {
      unlink(socketPath_.c_str());
      CloseFd(listener_);
    }
    CloseFd(lock_);
  }

  int NotifyDescriptor() const override { return listener_; }

  std::vector<InstanceRequest> TakeRequests() override {
    std::vector<InstanceRequest> requests;
    if (listener_ < 0) return requests;
    while (true) {
      int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        break;
      }
      std::optional<InstanceRequest> request;
      if (PeerIsOwner(fd)) request = ReadRequest(fd);
      if (!request) {
        CloseFd(fd);
        continue;
      }
      request->id = ++lastId_;
      waiting_.emplace(request->id, fd);
      requests.push_back(std::move(*request));
    }
    return requests;
  }

  void Answer(std::uint64_t id, bool done) override {
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) return;
    const char answer = done ? 1 : 0;
    send(it->second, &answer, 1, MSG_NOSIGNAL);
    CloseFd(it->second);
    waiting_.erase(it);
  }

 private:
  int lock_;
  int listener_;
  std::filesystem::path socketPath_;
  std::map<std::uint64_t, int> waiting_;
  std::uint64_t lastId_ = 0;
};

// Replaces whatever socket file a crashed instance left; only the lock's holder calls it.
int Listen(const std::filesystem::path& path) {
  sockaddr_un address{};
  if (!Address(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0 ||
      listen(fd, 16) != 0) {
    CloseFd(fd);
    return -1;
  }
  return fd;
}

// Connects within the wait: a frozen instance (stopped, or its queue full) is never waited for
// longer. The descriptor stays non-blocking: sending and reading wait with poll.
int Connect(const std::filesystem::path& path, std::chrono::milliseconds wait) {
  sockaddr_un address{};
  if (!Address(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  const auto deadline = Clock::now() + wait;
  while (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (errno == EINTR) continue;
    // A full queue answers EAGAIN at once on a local socket: try again until the wait ends.
    if (errno == EAGAIN && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(10), deadline - Clock::now()));
      continue;
    }
    if (errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int ready = 0;
      do ready = poll(&p, 1, Remaining(deadline));
      while (ready < 0 && errno == EINTR);
      int error = 0;
      socklen_t size = sizeof error;
      if (ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) break;
    }
    CloseFd(fd);
    return -1;
  }
  if (!PeerIsOwner(fd)) CloseFd(fd);
  return fd;
}

enum class Reply { Done, NotDone, Ended, Unsent, NoAnswer };

// Sends one request and waits for its answer.
Reply Ask(int fd, InstanceRequestKind kind, std::u16string_view commandLine, std::chrono::milliseconds wait) {
  const auto deadline = Clock::now() + wait;
  if (!SendAll(fd, EncodeRequest(kind, commandLine), deadline)) return Reply::Unsent;
  while (true) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, Remaining(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Reply::NoAnswer;
    char answer = 0;
    const ssize_t n = ready < 0 ? -1 : recv(fd, &answer, 1, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return Reply::Ended;
    return answer == 1 ? Reply::Done : Reply::NotDone;
  }
}

bool UseFolder(const std::filesystem::path& folder, std::u16string_view programName) {
  return FitsSocketAddress(SocketPath(folder, programName));
}

// True while some process holds the lock. Asking takes a shared lock for an instant, which a
// start at that moment meets as a running instance and tries again.
bool LockHeld(const std::filesystem::path& lockPath) {
  int fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0) return false;  // no lock file, or one no start of ours can take
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  CloseFd(fd);
  return held;
}

bool WaitUntilFree(const std::filesystem::path& lockPath, Clock::time_point deadline) {
  constexpr std::chrono::milliseconds kLook{20};
  while (LockHeld(lockPath)) {
    const auto now = Clock::now();
    if (now >= deadline) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(kLook, deadline - now));
  }
  return true;
}

// The process that listens at the other end of a connection; 0 when it cannot be told.
pid_t ListeningProcess(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? peer.pid : 0;
}

// An instance frees its lock as it ends; this waits for the very end of its process too.
bool WaitUntilEnded(pid_t process, Clock::time_point deadline) {
  if (process <= 0) return true;
  int fd = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
  if (fd < 0) return errno == ESRCH || errno == ENOSYS;  // gone already, or no way to watch
  int ready = 0;
  do {
    pollfd p{fd, POLLIN, 0};
    ready = poll(&p, 1, Remaining(deadline));
  } while (ready < 0 && errno == EINTR);
  CloseFd(fd);
  return ready > 0;
}

}  // namespace

std::filesystem::path InstanceFolder(std::u16string_view programName) {
  struct stat status {};
  const auto runtime = AbsoluteVariable("XDG_RUNTIME_DIR");
  if (!runtime.empty() && lstat(runtime.c_str(), &status) == 0 && IsPrivateFolder(status) &&
      UseFolder(runtime, programName))
    return runtime;

  const auto folder = TemporaryInstanceFolder(programName);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  if (lstat(folder.c_str(), &status) != 0) return {};
  // A folder someone else made, or a link, is never used.
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
    errno = EACCES;
    return {};
  }
  if ((status.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) return {};
  if (!UseFolder(folder, programName)) {
    errno = ENAMETOOLONG;
    return {};
  }
  return folder;
}

std::filesystem::path TemporaryInstanceFolder(std::u16string_view programName) {
  auto temporary = AbsoluteVariable("TMPDIR");
  if (temporary.empty()) temporary = "/tmp";
  return temporary / (FileName(programName) + "-" + std::to_string(geteuid()));
}

InstanceStart StartSingleInstance(std::u16string_view programName, std::u16string_view commandLine,
                                  const InstanceOptions& options) {
  InstanceStart start;
  if (programName.empty()) {
    start.error = EINVAL;
    return start;
  }
  const auto folder = options.folder.empty() ? InstanceFolder(programName) : options.folder;
  if (folder.empty()) {
    start.error = errno ? errno : EACCES;
    start.folder = TemporaryInstanceFolder(programName);
    return start;
  }
  const auto lockPath = LockPath(folder, programName);
  const auto socketPath = SocketPath(folder, programName);
  // The whole search takes the attempts' own time and one answer wait at most: a frozen instance
  // (stopped, or its queue full) would otherwise cost every attempt the whole answer wait, and
  // this start would show nothing for half a minute.
  const auto searchEnd = Clock::now() + options.attempts * options.interval + options.answerWait;
  const auto waitLeft = [&] {
    return std::min(options.answerWait, std::chrono::milliseconds(Remaining(searchEnd)));
  };
  for (int attempt = 0; attempt < options.attempts && Clock::now() < searchEnd; ++attempt) {
    int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (lock < 0) {
      start.error = errno;
      start.folder = folder;
      return start;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
      start.outcome = InstanceStartOutcome::First;
      start.channel = std::make_unique<LocalInstanceChannel>(lock, Listen(socketPath), socketPath);
      return start;
    }
    const int error = errno;
    CloseFd(lock);
    if (error != EWOULDBLOCK && error != EINTR) {
      start.error = error;
      return start;
    }
    int peer = Connect(socketPath, waitLeft());
    if (peer >= 0) {
      const Reply reply = Ask(peer, InstanceRequestKind::Activate, commandLine, waitLeft());
      CloseFd(peer);
      if (reply == Reply::Done) {
        start.outcome = InstanceStartOutcome::Activated;
        return start;
      }
    }
    if (attempt + 1 < options.attempts) std::this_thread::sleep_for(options.interval);
  }
  start.outcome = InstanceStartOutcome::Unanswered;
  start.channel = std::make_unique<LocalInstanceChannel>(-1, -1, std::filesystem::path());
  return start;
}

InstanceCloseOutcome RequestInstanceClose(std::u16string_view programName, std::chrono::milliseconds wait,
                                          const std::filesystem::path& folder) {
  const auto deadline = Clock::now() + wait;
  const auto where = folder.empty() ? InstanceFolder(programName) : folder;
  if (programName.empty() || where.empty()) return InstanceCloseOutcome::NotRunning;
  const auto lockPath = LockPath(where, programName);
  int peer = Connect(SocketPath(where, programName), wait);
  if (peer < 0) return LockHeld(lockPath) ? InstanceCloseOutcome::NoAnswer : InstanceCloseOutcome::NotRunning;
  const pid_t instance = ListeningProcess(peer);
  const Reply reply = Ask(peer, InstanceRequestKind::Close, {}, wait);
  CloseFd(peer);
  if (reply == Reply::NotDone) return InstanceCloseOutcome::Refused;
  // Whatever came back, or failed to go, only a free lock says that the instance has ended.
  return WaitUntilFree(lockPath, deadline) && WaitUntilEnded(instance, deadline) ? InstanceCloseOutcome::Closed
                                                                                 : InstanceCloseOutcome::NoAnswer;
}

bool InstanceRunning(std::u16string_view programName, const std::filesystem::path& folder) {
  const auto where = folder.empty() ? InstanceFolder(programName) : folder;
  return !programName.empty() && !where.empty() && LockHeld(LockPath(where, programName));
}

FakeInstanceChannel::FakeInstanceChannel() : event_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

FakeInstanceChannel::~FakeInstanceChannel() { CloseFd(event_); }

std::uint64_t FakeInstanceChannel::Push(InstanceRequestKind kind, std::u16string commandLine) {
  waiting_.push_back({++lastId_, kind, std::move(commandLine)});
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(event_, &one, sizeof one);
  return lastId_;
}

int FakeInstanceChannel::AnswerTo(std::uint64_t id) const {
  for (const auto& [answered, done] : answers_)
    if (answered == id) return done ? 1 : 0;
  return -1;
}

std::vector<InstanceRequest> FakeInstanceChannel::TakeRequests() {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t n = read(event_, &count, sizeof count);
  return std::exchange(waiting_, {});
}

void FakeInstanceChannel::Answer(std::uint64_t id, bool done) { answers_.emplace_back(id, done); }

}  // namespace mx::platform
