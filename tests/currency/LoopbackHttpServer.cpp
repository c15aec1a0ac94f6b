#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace mx::test {
namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kRequestWaitMilliseconds = 2000;

int ListenOnLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("bind");
  }
  port = ntohs(address.sin_port);
  return fd;
}

void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

using Response = LoopbackHttpServer::Response;

Response Response::Ok(std::string body, std::string contentType) {
  Response response;
  response.body = std::move(body);
  if (!contentType.empty()) response.headers.emplace_back("Content-Type", std::move(contentType));
  return response;
}

Response Response::Status(int status, std::string body) {
  Response response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

Response Response::Redirect(std::string location, int status) {
  Response response = Status(status);
  response.headers.emplace_back("Location", std::move(location));
  return response;
}

Response Response::Silent() {
  Response response;
  response.silent = true;
  return response;
}

Response Response::Chunked(std::string body) {
  Response response = Ok(std::move(body));
  response.chunked = true;
  return response;
}

Response Response::CutShort(std::string body, std::size_t sent) {
  Response response = Ok(std::move(body));
  response.sendOnly = sent;
  return response;
}

Response Response::CloseDelimited(std::string body, std::optional<std::size_t> sent) {
  Response response = Ok(std::move(body));
  response.closeDelimited = true;
  response.sendOnly = sent;
  return response;
}

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = ListenOnLoopback(port_);
  if (pipe2(wake_, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = write(wake_[1], &byte, 1);
  thread_.join();
  for (const int fd : held_) close(fd);
  close(listener_);
  close(wake_[0]);
  close(wake_[1]);
}

void LoopbackHttpServer::Route(const std::string& path, Response response) {
  const std::lock_guard lock(mutex_);
  routes_[path] = std::move(response);
}

std::u16string LoopbackHttpServer::Address(std::string_view path) const {
  return Wide("http://127.0.0.1:" + std::to_string(port_) + std::string(path));
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::Serve() {
  while (!stopping_) {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(watched, 2, kPollMilliseconds) <= 0 || !(watched[0].revents & POLLIN)) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Answer(connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, kRequestWaitMilliseconds) <= 0) break;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // A client may open a connection it then closes unused (Qt does so beside a redirect on a loaded
  // machine): that is no request.
  if (request.empty()) {
    close(connection);
    return;
  }
  const std::size_t pathStart = request.find(' ');
  const std::size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
  const std::string path = pathEnd == std::string::npos ? "" : request.substr(pathStart + 1, pathEnd - pathStart - 1);

  Response response;
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(path);
    const auto found = routes_.find(path);
    if (found != routes_.end()) {
      response = found->second;
    } else {
      response.status = 404;
      response.body = "<html><body>Not Found</body></html>";
    }
    if (response.silent) {
      held_.push_back(connection);
      return;
    }
  }
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  head += "Connection: close\r\n";
  if (response.chunked) {
    head += "Transfer-Encoding: chunked\r\n";
  } else if (!response.closeDelimited) {
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  }
  head += "\r\n";
  SendAll(connection, head);
  if (response.chunked) {
    constexpr std::size_t kChunk = 1000;
    for (std::size_t at = 0; at < response.body.size(); at += kChunk) {
      const std::string_view chunk = std::string_view(response.body).substr(at, kChunk);
      char size[32];
      snprintf(size, sizeof size, "%zx\r\n", chunk.size());
      SendAll(connection, size);
      SendAll(connection, chunk);
      SendAll(connection, "\r\n");
    }
    SendAll(connection, "0\r\n\r\n");
  } else {
    SendAll(connection, std::string_view(response.body).substr(0, response.sendOnly.value_or(response.body.size())));
  }
  shutdown(connection, SHUT_WR);
  close(connection);
}

std::u16string RefusingAddress() {
  int port = 0;
  const int fd = ListenOnLoopback(port);
  close(fd);  // the port was free a moment ago and nothing listens on it now
  return Wide("http://127.0.0.1:" + std::to_string(port) + "/fx-seven-day.csv");
}

}  // namespace mx::test
