#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvex {

/// A 128-bit identifier, compared by value.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// A random one, of version 4.
    static Guid NewGuid();

    friend bool operator==(const Guid&, const Guid&) = default;
};

} // namespace quorvex
