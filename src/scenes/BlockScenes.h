#pragma once

#include <filesystem>

namespace quorvex {

class Scenes;

/// Logical pixels to one unit of the board's world.
inline constexpr float boardPixelsPerUnit = 100;

/// Registers a scene for each block of a board file, or throws an `AssetError`.
void RegisterBlockScenes(Scenes& scenes, const std::filesystem::path& boardFile);

} // namespace quorvex
