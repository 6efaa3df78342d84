#pragma once
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine_test {

// An HTTP server on 127.0.0.1 for tests, on a port of its own. Each request gets the bytes the handler gives for
// its path; an empty answer means the server stays silent on that connection. It stops when destroyed, and by
// itself after kLifetime, so a test that hangs can't keep it running.
class LocalHttpServer {
public:
    using Handler = std::function<std::string(const std::string& path)>;
    static constexpr std::chrono::seconds kLifetime{20};

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(listener_, 16) == 0 &&
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A whole answer; without a length the end of the body is the end of the connection.
    static std::string Answer(int status, const std::string& body, bool withLength = true,
                              const std::string& headers = "") {
        std::string head = "HTTP/1.1 " + std::to_string(status) + " Answer\r\nConnection: close\r\n" + headers;
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

private:
    void Serve() {
        std::vector<int> silent;
        auto end = std::chrono::steady_clock::now() + kLifetime;
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::string answer = handler_(RequestedPath(connection));
            if (answer.empty()) {
                silent.push_back(connection);
                continue;
            }
            for (size_t sent = 0; sent < answer.size();) {
                ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;  // the client hung up, as it should for an answer over its limit
                sent += static_cast<size_t>(n);
            }
            close(connection);
        }
        for (int connection : silent) close(connection);
    }

    // The path of the request line, read up to the end of the headers (or for a second at most).
    static std::string RequestedPath(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 1000) <= 0) break;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        size_t start = request.find(' ') + 1, stop = request.find(' ', start);
        return start == 0 || stop == std::string::npos ? "" : request.substr(start, stop - start);
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace engine_test
