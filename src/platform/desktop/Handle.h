#pragma once

#include <memory>

namespace quorvex {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and gives it back through the library's own function.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace quorvex
