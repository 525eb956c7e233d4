#pragma once

#include "platform/Console.h"

#include <cstdio>

namespace quorvex {

/// The standard error stream. Any thread may write to it, and a line that cannot be written is lost quietly.
class Terminal : public Console {
public:
    void WriteLine(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

} // namespace quorvex
