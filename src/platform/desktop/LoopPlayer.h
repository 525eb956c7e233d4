#pragma once

#include "platform/desktop/OggLoop.h"
#include "platform/desktop/SoundBank.h"

#include <mutex>
#include <vector>

namespace quorvex {

/// Plays one loop of the sound bank, fading in, out and from file to file. One thread may command it while another
/// mixes.
class LoopPlayer {
public:
    explicit LoopPlayer(SoundBank::Loop loop) : loop(std::move(loop)) {}

    /// When the file that is now wanted cannot be played, both throw an `AssetError` and the loop falls silent.
    void SetPlaying(bool value);
    void SetSwitch(std::string value);

    /// Playing, or still fading out.
    bool IsSounding();
    /// Adds the next frames to the mix.
    void MixInto(std::span<StereoFrame> mix);
    /// Plays on unheard, which takes no decoding.
    void Skip(std::size_t frames);

private:
    struct Voice {
        std::string value;
        OggLoop sound;
        bool wanted = true;
        /// How far it has faded in, from 0 to 1.
        float level = 0;
    };

    void Retune();
    /// The voice's level that many frames from now.
    float LevelAfter(const Voice& voice, std::size_t frames) const;
    void AdvanceFades(std::size_t frames);

    const SoundBank::Loop loop;
    bool playing = false;
    std::string switchValue = SoundBank::Loop::firstValue;

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<StereoFrame> decoded;
};

} // namespace quorvex
