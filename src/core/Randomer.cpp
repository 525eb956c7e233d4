/*
 * Draws integers, fractions and bytes from one seeded generator, so the order of calls decides
 * what each gets.
 */
#include "core/Randomer.h"

#include "platform/Platform.h"

#include <limits>

namespace quorvex {

Randomer::Randomer() : rand(Device().system.RandomSeed()) {}

int Randomer::Next() {
    return Next(std::numeric_limits<int>::max());
}

int Randomer::Next(int maxValue) {
    return Next(0, maxValue);
}

// The distribution includes both its ends, hence the minus one: Next(0, 6) gives 0 to 5, while
// Next(3, 3) gives 3 without a draw.
int Randomer::Next(int minValue, int maxValue) {
    return maxValue > minValue ? std::uniform_int_distribution(minValue, maxValue - 1)(rand) : minValue;
}

double Randomer::NextDouble() {
    return std::uniform_real_distribution()(rand);
}

void Randomer::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer)
        byte = static_cast<std::uint8_t>(Next(256));
}

} // namespace quorvex
