#pragma once

#include "platform/engine/Singleton.h"

#include <cstdint>
#include <random>
#include <span>

namespace quorvex {

/// The one source of chance in the game. A run repeats from the platform's seed.
class Randomer : public Singleton<Randomer> {
public:
    Randomer();

    // Upper bounds are exclusive; an empty range gives its lower bound.
    int Next();
    int Next(int maxValue);
    int Next(int minValue, int maxValue);
    double NextDouble();
    void NextBytes(std::span<std::uint8_t> buffer);

    /// Any element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Next(static_cast<int>(list.size())));
    }

private:
    std::mt19937 rand;
};

} // namespace quorvex
