#pragma once

#include "platform/desktop/Handle.h"

#include <cstdint>
#include <filesystem>
#include <span>

struct OggVorbis_File;

namespace quorvex {

/// All sound is stereo at this many frames a second.
inline constexpr int sampleRate = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// An Ogg Vorbis file that is decoded as it plays, round and round.
class OggLoop {
public:
    /// A file that cannot be played is an `AssetError`.
    explicit OggLoop(const std::filesystem::path& file);

    /// In frames.
    std::int64_t Position() const { return position; }
    /// Costs nothing until the next read.
    void MoveTo(std::int64_t frame) { position = frame % length; }

    /// A damaged stretch reads as silence.
    void Read(std::span<StereoFrame> frames);

private:
    static void Close(OggVorbis_File* decoder);

    Handle<OggVorbis_File, Close> decoder;
    std::int64_t length = 0;
    std::int64_t position = 0;
};

} // namespace quorvex
