#pragma once

#include "platform/desktop/Sdl.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <variant>

namespace quorvex {

/// What the command line asks for.
struct Options {
    std::optional<PixelSize> window;
    bool fullScreen = false;
    std::optional<std::filesystem::path> dataFolder;
};

/// The options to play with or, once help, the version or an error has been printed, the status to exit with.
std::variant<Options, int> ParseOptions(std::span<const char* const> arguments, std::ostream& out,
                                        std::ostream& errors);

} // namespace quorvex
