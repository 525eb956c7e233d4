#pragma once

#include "platform/Time.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace quorvex {

/// What `events.json` says is to be heard.
struct SoundBank {
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    struct Effect {
        std::filesystem::path file;
        float volume = 1;
    };
    struct LoopCommand {
        std::string loop;
        bool play = false;
    };
    /// Endless sound, of which a switch chooses the file.
    struct Loop {
        /// The value that the switch has until it is set.
        static constexpr const char* firstValue = "Default";

        std::string switchGroup;
        Seconds fade{};
        float volume = 1;
        /// The files are versions of one piece, and each takes over where the other has got to.
        bool synchronised = false;
        ByName<std::filesystem::path> files;
    };

    /// A file that is missing or malformed is an `AssetError`.
    static SoundBank Load(const std::filesystem::path& file);

    ByName<std::variant<Effect, LoopCommand>> events;
    ByName<Loop> loops;
};

} // namespace quorvex
