#pragma once

#include "platform/Audio.h"
#include "platform/Console.h"
#include "platform/desktop/SoundBank.h"
#include "platform/desktop/Worker.h"

namespace quorvex {

/// Sound through SDL_mixer. Opening the device and reading files happen on a thread of their own, so no frame waits
/// for them. No device means a silent game, and a damaged sound file one console line and one sound less.
class MixerAudio : public Audio {
public:
    MixerAudio(const std::filesystem::path& eventsFile, Console& console);
    ~MixerAudio() override;

    int PostEvent(std::string_view name) override;
    int SetSwitch(std::string_view group, std::string_view value) override;
    void SetListenerEnabled(bool enabled) override;

    /// In the background effects are cut off and loops stand still.
    void SetInBackground(bool value);

private:
    class Speaker;

    /// Has the worker do something with the speaker, and report its failure.
    void Command(std::function<void(Speaker&)> command);

    const SoundBank bank;
    Console& console;
    /// Only the worker touches it.
    std::unique_ptr<Speaker> speaker;
    Worker worker;
};

} // namespace quorvex
