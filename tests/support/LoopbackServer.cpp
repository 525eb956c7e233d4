/*
 * Runs a tiny HTTP server on its own thread, which takes connections one after another. For each
 * it reads until Parse finds a complete request, records that under the mutex and sends the fixed
 * answer, if there is one. Connections stay open until the destructor, after joining the thread,
 * closes them.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace quorvex {

namespace {

/// Nothing while more is still to come.
std::optional<LoopbackServer::Request> Parse(const std::string& text) {
    constexpr std::string_view blankLine = "\r\n\r\n";
    constexpr std::string_view lengthField = "Content-Length: ";
    const std::size_t headEnd = text.find(blankLine);
    if (headEnd == text.npos)
        return std::nullopt;

    const std::size_t field = text.find(lengthField);
    const std::string body = text.substr(headEnd + blankLine.size());
    // Without the field its position is npos, which is never below headEnd, so the request is
    // complete with its head. With a length of 10 and 4 bytes of body so far, Parse asks for more.
    if (field < headEnd && body.size() < std::stoul(text.substr(field + lengthField.size())))
        return std::nullopt;
    return LoopbackServer::Request{text.substr(0, text.find(" HTTP/")), body};
}

} // namespace

LoopbackServer::LoopbackServer(std::optional<Answer> answer)
    : answer(std::move(answer)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays zero, so the system picks a free one, and getsockname reads it back into the
    // same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    port = ntohs(address.sin_port);

    thread = std::thread([this] {
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;)
            Serve(connections.emplace_back(connection));
    });
}

LoopbackServer::~LoopbackServer() {
    // This makes the blocked accept fail, which ends the thread's loop; without it the join would
    // wait for ever.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
    for (const int connection : connections)
        close(connection);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Serve(int connection) {
    const timeval patience{.tv_sec = 5};
    // A silent client makes recv fail after five seconds, so it cannot hold up the thread and the
    // destructor.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string text;
    std::optional<Request> request;
    while (!(request = Parse(text))) {
        std::array<char, 4096> block;
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        if (count <= 0)
            return;
        text.append(block.data(), static_cast<std::size_t>(count));
    }

    const std::scoped_lock lock(mutex);
    requests.push_back(*request);
    if (answer) {
        const std::string reply = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                              answer->status, answer->body.size(), answer->body);
        // If the client has gone, this fails quietly instead of raising SIGPIPE, which would end
        // the test.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

} // namespace quorvex
