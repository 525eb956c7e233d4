#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quorvex {

/// A request under way. Destroying it abandons it.
class HttpRequest {
public:
    struct Response {
        /// 0 after a network error or a time-out.
        int status = 0;
        std::string body;

        bool Failed() const { return status == 0 || status >= 400; }
    };

    virtual ~HttpRequest() = default;

    /// Moves the request on without blocking, and gives the response once it is done.
    virtual std::optional<Response> Poll() = 0;
};

/// Posts forms to web servers.
class Http {
public:
    using Form = std::map<std::string, std::string>;

    virtual ~Http() = default;

    virtual std::unique_ptr<HttpRequest> PostForm(const std::string& url, const Form& form) = 0;
};

} // namespace quorvex
