#pragma once

#include "platform/desktop/Options.h"
#include "platform/desktop/Sdl.h"

namespace quorvex {

/// SDL, connected to the player's display. Without one it cannot be made.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { SDL_Quit(); }

    /// Whether somebody could be watching: the driver is not one of those that draw into memory.
    bool IsReal() const;

    /// The handset's screen: all of a portrait display, or a portrait window that fits a landscape one. The options
    /// overrule either.
    Handle<SDL_Window, SDL_DestroyWindow> OpenWindow(const Options& options, const std::filesystem::path& icon) const;
};

/// Says why the game cannot go on, on the console and, where there is a display, in a message box. A box that nobody
/// closes soon, or a signal, ends the process with the failure status.
void ReportFatalError(const std::string& message);

} // namespace quorvex
