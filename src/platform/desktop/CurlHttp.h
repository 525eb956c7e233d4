#pragma once

#include "platform/Http.h"
#include "platform/Time.h"

namespace quorvex {

/// Form posts through libcurl, which is not even started before the first of them.
class CurlHttp : public Http {
public:
    explicit CurlHttp(Seconds timeOut = 10s) : timeOut(timeOut) {}

    std::unique_ptr<HttpRequest> PostForm(const std::string& url, const Form& form) override;

private:
    Seconds timeOut;
};

} // namespace quorvex
