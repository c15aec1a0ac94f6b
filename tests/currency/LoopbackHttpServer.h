#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace mx::test {

// An HTTP/1.1 server on 127.0.0.1 (a free port) answering each connection's one request from a
// table of paths, on a thread of its own, until it is destroyed. A path not in the table
// answers 404.
class LoopbackHttpServer {
 public:
  struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool silent = false;                  // reads the request and never answers
    std::optional<std::size_t> sendOnly;  // announces the whole body, sends this much, then closes
    bool chunked = false;                 // the body in chunks, without a length
    bool closeDelimited = false;          // no length: the body (or sendOnly of it) ends at the close

    static Response Ok(std::string body, std::string contentType = {});
    static Response Status(int status, std::string body = {});
    static Response Redirect(std::string location, int status = 302);
    static Response Silent();
    static Response Chunked(std::string body);
    static Response CutShort(std::string body, std::size_t sent);
    // Without a length or chunks; when `sent` is given the connection closes after that much.
    static Response CloseDelimited(std::string body, std::optional<std::size_t> sent = std::nullopt);
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Route(const std::string& path, Response response);
  // "http://127.0.0.1:<port><path>".
  std::u16string Address(std::string_view path) const;
  // The paths asked for, in order.
  std::vector<std::string> Requests() const;

 private:
  void Serve();
  void Answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Response> routes_;
  std::vector<std::string> requests_;
  std::vector<int> held_;  // silent connections, closed at the end
  std::thread thread_;
};

// An address on 127.0.0.1 where nothing listens: a connection to it is refused.
std::u16string RefusingAddress();

}  // namespace mx::test
