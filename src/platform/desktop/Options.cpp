/*
 * Turns the command line into options or an exit status. CLI11 calls the parsers below while it
 * parses, and what they throw reaches the same handlers as its own errors.
 */
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace quorvex {

namespace {

constexpr int badUsage = 2;
constexpr int shortestSide = 120;
constexpr int longestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // "540px" fails because parsing stops before the end. Empty or overflowing text leaves `side`
    // at 0, which the lower limit rejects.
    const bool valid =
        std::from_chars(text.data(), end, side).ptr == end && side >= shortestSide && side <= longestSide;
    return valid ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(std::string_view text) {
    // The split is at the first "x", so "540x1080x2" fails on the height "1080x2".
    if (const std::size_t by = text.find('x'); by != text.npos) {
        const std::optional<int> width = ParseSide(text.substr(0, by));
        const std::optional<int> height = ParseSide(text.substr(by + 1));
        if (width && height)
            return {*width, *height};
    }
    throw CLI::ValidationError("--window", fmt::format("expected a size such as 540x1080, each side from {} to {}",
                                                       shortestSide, longestSide));
}

std::filesystem::path ParseFolder(const std::string& text) {
    if (text.empty())
        throw CLI::ValidationError("--data-dir", "expected a folder");
    // Made absolute now, so a later change of the working folder does not move it.
    return std::filesystem::absolute(text);
}

} // namespace

std::variant<Options, int> ParseOptions(std::span<const char* const> arguments, std::ostream& out,
                                        std::ostream& errors) {
    Options options;
    CLI::App app("Quorvex, a quiz game.", "quorvex");
    app.set_version_flag("--version", "Quorvex " QUORVEX_VERSION, "Print the version and exit");
    // The callbacks hold references to `options`, which is filled in during `parse`.
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { options.window = ParseSize(text); },
           "Play in a window of this size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Fill the display");
    app.add_option_function<std::string>(
           "--data-dir", [&](const std::string& text) { options.dataFolder = ParseFolder(text); },
           "Keep progress here, not in ~/.local/share/quorvex")
        ->type_name("DIR");

    try {
        // The first argument is taken as the program's name and not parsed.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        return options;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. `Success` derives from `ParseError`,
        // so it must be caught first, or they would be reported as bad usage.
        return app.exit(request, out, errors);
    } catch (const CLI::ParseError& error) {
        errors << "quorvex: " << error.what() << " (see --help)\n";
        return badUsage;
    }
}

} // namespace quorvex
