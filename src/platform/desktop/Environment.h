#pragma once

#include <cstdlib>
#include <string>

namespace quorvex {

/// Empty when the variable is not set.
inline std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace quorvex
