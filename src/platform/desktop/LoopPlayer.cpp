/*
 * Mixes a loop from voices that each fade towards heard or unheard. Commands mark voices as wanted
 * or not and add a missing one, while mixing moves the levels and drops voices that have faded
 * out. The mutex guards the voices; `playing` and `switchValue` belong to the commanding thread.
 */
#include "platform/desktop/LoopPlayer.h"

#include <algorithm>

namespace quorvex {

void LoopPlayer::SetPlaying(bool value) {
    playing = value;
    Retune();
}

void LoopPlayer::SetSwitch(std::string value) {
    switchValue = std::move(value);
    Retune();
}

bool LoopPlayer::IsSounding() {
    const std::scoped_lock lock(mutex);
    return !voices.empty();
}

void LoopPlayer::MixInto(std::span<StereoFrame> mix) {
    const std::scoped_lock lock(mutex);
    decoded.resize(mix.size());
    for (Voice& voice : voices) {
        voice.sound.Read(decoded);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const float gain = loop.volume * LevelAfter(voice, i);
            mix[i].left += gain * decoded[i].left;
            mix[i].right += gain * decoded[i].right;
        }
    }
    AdvanceFades(mix.size());
}

void LoopPlayer::Skip(std::size_t frames) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices)
        voice.sound.MoveTo(voice.sound.Position() + static_cast<std::int64_t>(frames));
    AdvanceFades(frames);
}

void LoopPlayer::Retune() {
    std::unique_lock lock(mutex);
    for (Voice& voice : voices)
        voice.wanted = playing && voice.value == switchValue;
    // A voice still fading out for this value has just become wanted again and turns round where
    // it is, so no second one is opened.
    const auto file = loop.files.find(switchValue);
    if (!playing || file == loop.files.end() || std::ranges::any_of(voices, &Voice::wanted))
        return;

    // The mixing thread must not wait for the disk.
    lock.unlock();
    // If this throws, the old voices are already unwanted and still fade out.
    OggLoop sound(file->second);
    lock.lock();

    // Read after locking again, since mixing may have moved or removed voices meanwhile.
    if (loop.synchronised && !voices.empty())
        sound.MoveTo(voices.back().sound.Position());
    voices.push_back({switchValue, std::move(sound)});
}

float LoopPlayer::LevelAfter(const Voice& voice, std::size_t frames) const {
    // A fade of 0.5 lasts 22050 frames, so 441 frames move the level by 0.02. The minimum of one
    // frame avoids a division by zero.
    const float fadeFrames = std::max(static_cast<float>(loop.fade.count() * sampleRate), 1.0F);
    const float change = static_cast<float>(frames) / fadeFrames;
    return std::clamp(voice.level + (voice.wanted ? change : -change), 0.0F, 1.0F);
}

void LoopPlayer::AdvanceFades(std::size_t frames) {
    for (Voice& voice : voices)
        voice.level = LevelAfter(voice, frames);
    // A new voice is at 0 too, but it is wanted and so stays.
    std::erase_if(voices, [](const Voice& voice) { return !voice.wanted && voice.level == 0; });
}

} // namespace quorvex
