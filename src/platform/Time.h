#pragma once

#include <chrono>

namespace quorvex {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_seconds;

} // namespace quorvex
