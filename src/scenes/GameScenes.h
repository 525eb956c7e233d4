#pragma once

namespace quorvex {

class Engine;

/// Gives the engine the game's scenes and starts loading the first, which brings in the rest.
void InstallGame(Engine& engine);

} // namespace quorvex
