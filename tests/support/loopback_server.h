/*
 * Listens on a loopback port that the system picks and answers HTTP requests one after another on
 * a background thread, from the end of the constructor until the destructor. A path without a page
 * gets status 200 and the whole request back, so a test can check what its client sent. The pages
 * are filled in before the thread starts and only read after that, so they need no lock.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace wd {

/// A web server on this machine. It answers the paths that it is given, and any other with the request's own text.
class LoopbackServer {
 public:
  struct Page {
    int Status;
    std::string Body;
    std::string Location;
  };

  explicit LoopbackServer(std::map<std::string, Page> pages = {}) : _pages(std::move(pages)) {
    // Clients that honour this variable, such as libcurl, then connect directly even where a proxy
    // is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    // Port 0 asks for any free port; getsockname writes the chosen one back into address.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, 8) != 0 || getsockname(_socket, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
      for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) Answer(client);
    });
  }
  ~LoopbackServer() {
    // On Linux this makes the blocked accept fail, which ends the loop. The socket is closed only
    // after the join, so the thread cannot use a descriptor that is already closed.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

 private:
  static bool IsComplete(const std::string& request) {
    const std::size_t headEnd = request.find("\r\n\r\n"), length = request.find("Content-Length:");
    if (headEnd == std::string::npos) return false;
    // 15 is the length of "Content-Length:" and 4 that of the blank line's "\r\n\r\n". Without
    // that header the request ends with its head.
    return length == std::string::npos || request.size() >= headEnd + 4 + std::stoul(request.substr(length + 15));
  }

  void Answer(int client) const {
    std::string request;
    while (!IsComplete(request)) {
      char bytes[1024];
      const ssize_t count = recv(client, bytes, sizeof bytes, 0);
      // The client left before its request was whole, so it gets no answer.
      if (count <= 0) return;
      request.append(bytes, count);
    }
    const std::size_t pathStart = request.find(' ') + 1;
    const auto found = _pages.find(request.substr(pathStart, request.find(' ', pathStart) - pathStart));
    const Page page = found == _pages.end() ? Page{200, request} : found->second;
    const std::string answer =
        fmt::format("HTTP/1.1 {} -\r\nLocation: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", page.Status,
                    page.Location, page.Body.size(), page.Body);
    // If the client has already hung up, send fails instead of raising SIGPIPE, which would end
    // the test process.
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  std::map<std::string, Page> _pages;
  int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int _port = 0;
  std::thread _thread;
};

}  // namespace wd
