#pragma once

#include <string_view>

namespace quorvex {

/// Where messages for developers go.
class Console {
public:
    virtual ~Console() = default;

    virtual void WriteLine(std::string_view line) = 0;
};

} // namespace quorvex
