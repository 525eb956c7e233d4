/*
 * Starts the program: options first, then the platform, the engine built on its interfaces, and
 * the game installed before the engine runs.
 */
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Engine.h"
#include "scenes/GameScenes.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace quorvex;

    const auto options = ParseOptions({argv, argv + argc}, std::cout, std::cerr);
    // An int in place of options is an exit status, so nothing is opened.
    if (const int* status = std::get_if<int>(&options))
        return *status;

    DesktopPlatform desktop(std::get<Options>(options));
    Engine engine(desktop.Interfaces());
    InstallGame(engine);
    engine.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    quorvex::ReportFatalError(error.what());
    return EXIT_FAILURE;
}
