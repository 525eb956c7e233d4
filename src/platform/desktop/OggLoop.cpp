/*
 * Streams a Vorbis file as an endless loop of stereo frames. `position` decides what is heard
 * next, and the decoder is made to follow it at each read, so moving is mere arithmetic.
 */
#include "platform/desktop/OggLoop.h"

#include "platform/Errors.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace quorvex {

OggLoop::OggLoop(const std::filesystem::path& file) : decoder(new OggVorbis_File{}) {
    if (ov_fopen(file.c_str(), decoder.get()) != 0)
        throw AssetError(file, "cannot be read as Ogg Vorbis");
    length = ov_pcm_total(decoder.get(), -1);
    // `MoveTo` divides by the length, so it must not be zero.
    if (length <= 0 || ov_info(decoder.get(), -1)->rate != sampleRate)
        throw AssetError(file, "holds no sound at 44100 Hz");
}

void OggLoop::Read(std::span<StereoFrame> frames) {
    while (!frames.empty()) {
        float** channels = nullptr;
        // Seeks only after a move or a wrap. Past the last frame `position` is 0 while the decoder
        // stands at the end.
        const bool inPlace = ov_pcm_tell(decoder.get()) == position || ov_pcm_seek(decoder.get(), position) == 0;
        const long count =
            inPlace ? ov_read_float(decoder.get(), &channels, static_cast<int>(frames.size()), nullptr) : 0;
        // The position moves on through the silence, so a later read tries beyond the damage.
        if (count <= 0) {
            std::ranges::fill(frames, StereoFrame{});
            MoveTo(position + std::ssize(frames));
            return;
        }

        // Mono plays on both sides.
        const float* right = channels[ov_info(decoder.get(), -1)->channels > 1 ? 1 : 0];
        for (long i = 0; i < count; ++i)
            frames[i] = {channels[0][i], right[i]};
        // The decoder may give fewer frames than asked for, so the loop goes on with the rest.
        frames = frames.subspan(count);
        MoveTo(position + count);
    }
}

void OggLoop::Close(OggVorbis_File* decoder) {
    ov_clear(decoder);
    delete decoder;
}

} // namespace quorvex
