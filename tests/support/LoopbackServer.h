#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorvex {

/// A real web server on a free port of this machine, which gives every request the same answer.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    struct Request {
        /// Such as "POST /check".
        std::string line;
        std::string body;
    };

    /// Without an answer it takes requests and leaves them waiting.
    explicit LoopbackServer(std::optional<Answer> answer);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Without a slash at the end.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::vector<Request> Requests() const;

private:
    void Serve(int connection);

    const std::optional<Answer> answer;
    int listener;
    int port = 0;
    std::vector<int> connections;
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

} // namespace quorvex
