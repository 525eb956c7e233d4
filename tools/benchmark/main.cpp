// Measures the game against its goals for speed and memory, and fails if it misses one. tools/benchmark.sh builds it
// and gives it a display.
//
//     benchmark [board] [play] [bank] [start] [still]

#include "Measurements.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

int main(int argc, char** argv) try {
    using namespace quorvex;

    struct Measurement {
        std::string_view name;
        void (*take)(Table&);
    };
    constexpr auto all = std::to_array<Measurement>({{"board", MeasureBoard},
                                                     {"play", MeasurePlay},
                                                     {"bank", MeasureLargeBankFrames},
                                                     {"bank", MeasureLargeBankStart},
                                                     {"start", MeasureStart},
                                                     {"still", MeasureStillScreens}});
    const std::set<std::string_view> chosen(argv + 1, argv + argc);
    for (const std::string_view name : chosen)
        if (std::ranges::count(all, name, &Measurement::name) == 0)
            throw std::invalid_argument(fmt::format("there is no measurement named {}", name));

    // Sound is decoded and mixed as ever, but needs no speaker.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Table table;
    for (const auto& [name, take] : all)
        if (chosen.empty() || chosen.contains(name))
            take(table);
    return table.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
