/*
 * Reads the table of sounds from JSON and resolves its file names against the table's own folder.
 * Loops are read before events, so that an event naming an unknown loop is refused while loading.
 * Errors from the JSON library, such as a missing key, leave Load as an AssetError.
 */
#include "platform/desktop/SoundBank.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvex {

namespace {

using nlohmann::json;

float VolumeOf(const json& entry) {
    // A missing volume is full, and 1.5 is cut to 1.
    return std::clamp(entry.value("volume", 1.0F), 0.0F, 1.0F);
}

SoundBank::Loop LoopOf(const json& entry, const std::filesystem::path& folder) {
    SoundBank::Loop loop{entry.at("switch"), Seconds(entry.value("fade", 0.0)), VolumeOf(entry),
                         entry.value("synchronised", false)};
    for (const auto& [value, file] : entry.at("files").items())
        loop.files[value] = folder / file.get<std::string>();
    return loop;
}

} // namespace

SoundBank SoundBank::Load(const std::filesystem::path& file) try {
    const json root = json::parse(ReadAsset(file));
    const std::filesystem::path folder = file.parent_path();

    SoundBank bank;
    for (const auto& [name, entry] : root.at("loops").items())
        bank.loops[name] = LoopOf(entry, folder);

    for (const auto& [name, entry] : root.at("events").items()) {
        if (entry.contains("play")) {
            bank.events[name] = Effect{folder / entry["play"].get<std::string>(), VolumeOf(entry)};
            continue;
        }
        // "play" wins over "start", and "start" over "stop". An entry with none of them fails in
        // `at`, which the handler below turns into an AssetError.
        const bool play = entry.contains("start");
        const std::string loop = entry.at(play ? "start" : "stop");
        if (!bank.loops.contains(loop))
            throw AssetError(file, "there is no loop named " + loop);
        bank.events[name] = LoopCommand{loop, play};
    }
    return bank;
} catch (const json::exception& error) {
    throw AssetError(file, error.what());
}

} // namespace quorvex
