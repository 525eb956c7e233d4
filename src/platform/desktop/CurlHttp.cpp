/*
 * Sends a form as a web request that advances only while it is being polled, with no thread of its
 * own here. The constructor sets up one transfer and hands it to a multi handle; polling then
 * drives that handle without waiting. Received bytes gather in the request's own body until the
 * transfer ends. The outcome is then stored, and later polls return it again.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/desktop/Handle.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <stdexcept>

namespace quorvex {

namespace {

// In bytes, 1,048,576: a body of exactly that size is still accepted.
constexpr std::size_t longestBody = 1 << 20;

std::string Escape(const std::string& text) {
    const Handle<char, curl_free> escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return escaped.get();
}

std::string Encode(const Http::Form& form) {
    std::string body;
    // The separator goes before a pair unless the body is still empty, so a = "x y" and b = "1"
    // give `a=x%20y&b=1`.
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    return body;
}

/// Taking less than is offered fails the request.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(bytes, count);
    return body.size() <= longestBody ? count : 0;
}

class CurlRequest : public HttpRequest {
public:
    // libcurl copies the URL and, with COPYPOSTFIELDS, the form, so neither string has to outlive
    // its call. Setting the form also makes the request a POST.
    CurlRequest(const std::string& url, const Http::Form& form, Seconds timeOut) {
        if (!transfer || !driver)
            throw std::runtime_error("cannot start a web request");

        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_COPYPOSTFIELDS, Encode(form).c_str());
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut / 1ms));
        set(CURLOPT_NOSIGNAL, 1L);
        // Or giving up would wait for a name that is still being looked up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, Receive);
        set(CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(driver.get(), transfer.get());
    }
    // libcurl holds the address of `body`, so a request must stay where it was built.
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;
    // The transfer is detached first because members are destroyed in reverse order, the driver
    // before the transfer still attached to it.
    ~CurlRequest() override { curl_multi_remove_handle(driver.get(), transfer.get()); }

    // Empty while the transfer runs. An error from the driver ends the request just as completion
    // does.
    std::optional<Response> Poll() override {
        int running = 0;
        if (!response && (curl_multi_perform(driver.get(), &running) != CURLM_OK || running == 0))
            response = Outcome();
        return response;
    }

private:
    // Must run once only, since it moves the body away; `Poll` sees to that by storing the result.
    // A failed transfer gives a default response, whereas an HTTP error such as 404 is a completed
    // one and keeps its status and body.
    Response Outcome() {
        int unread = 0;
        const CURLMsg* done = curl_multi_info_read(driver.get(), &unread);
        if (!done || done->data.result != CURLE_OK)
            return {};
        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body)};
    }

    std::string body;
    std::optional<Response> response;
    Handle<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> driver{curl_multi_init()};
};

} // namespace

std::unique_ptr<HttpRequest> CurlHttp::PostForm(const std::string& url, const Form& form) {
    return std::make_unique<CurlRequest>(url, form, timeOut);
}

} // namespace quorvex
