#include "platform/desktop/MixerAudio.h"

#include "platform/Errors.h"
#include "platform/desktop/LoopPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

namespace quorvex {

namespace {

constexpr int unknownName = 0;
constexpr int success = 1;

/// 23 ms: a tap is still answered at once.
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;

} // namespace

/// The open audio device and what plays on it.
class MixerAudio::Speaker {
public:
    explicit Speaker(const SoundBank& bank) {
        for (const auto& [name, loop] : bank.loops)
            loops.try_emplace(name, loop);

        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0)
            throw std::runtime_error(std::string("playing without sound: ") + Mix_GetError());
        Mix_AllocateChannels(effectChannels);
        // SDL_mixer streams one piece of music at a time, which is too few for a cross-fade over an ambience.
        Mix_HookMusic(MixLoops, this);
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() {
        Mix_HookMusic(nullptr, nullptr);
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    LoopPlayer& Loop(const std::string& name) { return loops.at(name); }

    void Do(const SoundBank::LoopCommand& command) { Loop(command.loop).SetPlaying(command.play); }

    void Do(const SoundBank::Effect& effect) {
        const auto [entry, isNew] = effects.try_emplace(effect.file);
        auto& chunk = entry->second;
        if (isNew)
            chunk.reset(Mix_LoadWAV(effect.file.c_str()));
        if (isNew && !chunk)
            throw AssetError(effect.file, Mix_GetError());

        if (const int channel = Mix_GroupAvailable(anyChannel); chunk && channel >= 0 && !inBackground) {
            Mix_Volume(channel, static_cast<int>(effect.volume * MIX_MAX_VOLUME));
            Mix_PlayChannel(channel, chunk.get(), 0);
        }
    }

    void SetAudible(bool value) {
        audible = value;
        Mix_MasterVolume(value ? MIX_MAX_VOLUME : 0);
    }

    void SetInBackground(bool value) {
        inBackground = value;
        if (value)
            Mix_HaltChannel(anyChannel);
    }

private:
    /// On SDL's audio thread, with a buffer of silence.
    static void MixLoops(void* speaker, Uint8* buffer, int bytes) {
        auto& self = *static_cast<Speaker*>(speaker);
        if (self.inBackground)
            return;

        const std::span mix(reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame));
        for (auto& [name, loop] : self.loops) {
            if (self.audible)
                loop.MixInto(mix);
            else
                loop.Skip(mix.size());
        }
    }

    std::map<std::string, LoopPlayer> loops;
    /// Null for a file that could not be read.
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::atomic<bool> audible = true;
    std::atomic<bool> inBackground = false;
};

MixerAudio::MixerAudio(const std::filesystem::path& eventsFile, Console& console)
    : bank(SoundBank::Load(eventsFile)), console(console) {
    Post([this] { speaker = std::make_unique<Speaker>(bank); });
}

MixerAudio::~MixerAudio() = default;

int MixerAudio::PostEvent(std::string_view name) {
    const auto event = bank.events.find(name);
    if (event == bank.events.end())
        return unknownName;

    Command([event](Speaker& speaker) { std::visit([&](const auto& order) { speaker.Do(order); }, event->second); });
    return success;
}

int MixerAudio::SetSwitch(std::string_view group, std::string_view value) {
    int result = unknownName;
    for (const auto& [name, loop] : bank.loops) {
        if (loop.switchGroup == group && loop.files.contains(value)) {
            Command(
                [name = name, value = std::string(value)](Speaker& speaker) { speaker.Loop(name).SetSwitch(value); });
            result = success;
        }
    }
    return result;
}

void MixerAudio::SetListenerEnabled(bool enabled) {
    Command([enabled](Speaker& speaker) { speaker.SetAudible(enabled); });
}

void MixerAudio::SetInBackground(bool value) {
    Command([value](Speaker& speaker) { speaker.SetInBackground(value); });
}

void MixerAudio::Post(Action task) {
    worker.Post([this, task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& error) {
            console.WriteLine(error.what());
        }
    });
}

void MixerAudio::Command(std::function<void(Speaker&)> command) {
    Post([this, command = std::move(command)] {
        if (speaker)
            command(*speaker);
    });
}

} // namespace quorvex
