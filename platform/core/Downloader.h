#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace mx::platform {

enum class DownloadOutcome {
  Fetched,       // status 200, the whole body within the cap
  HttpError,     // the server answered with another status (httpStatus says which)
  TooLarge,      // the body is longer than the cap
  TimedOut,      // no whole answer within the time-out
  NetworkError,  // no connection, a refused or broken one, a bad certificate, too many redirects
  BadAddress,    // not an absolute http or https address
  Busy,          // a fetch is already running: fetches never nest
};

struct DownloadRequest {
  std::u16string address;
  std::size_t maxBytes = 1 << 20;
  std::chrono::milliseconds timeout{30000};  // for the whole fetch, redirects included
};

struct DownloadResult {
  DownloadOutcome outcome = DownloadOutcome::NetworkError;
  int httpStatus = 0;  // the final answer's status; 0 when there was none
  std::string body;    // the body of a fetched answer, else empty
};

// Fetches one address into memory, following redirects (never from https to http), and blocks
// until it has the whole body or fails. The user's input waits meanwhile; the time-out bounds
// the wait.
class Downloader {
 public:
  virtual ~Downloader() = default;
  virtual DownloadResult Fetch(const DownloadRequest& request) = 0;
  // True while a fetch runs: a close request should wait for it (the time-out bounds the wait).
  virtual bool Fetching() const = 0;
};

}  // namespace mx::platform
