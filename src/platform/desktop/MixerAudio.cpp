#include "platform/desktop/MixerAudio.h"

#include "platform/Errors.h"
#include "platform/desktop/LoopPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <future>

namespace quorvex {

namespace {

constexpr int unknownName = 0;
constexpr int success = 1;

/// 23 ms: a tap is still answered at once.
constexpr int bufferFrames = 1024;
/// Ten seconds, which no effect outlasts.
constexpr int buffersOfALongSilence = 10 * sampleRate / bufferFrames;
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;

} // namespace

/// The audio device and what plays on it. An open device costs as much as a still screen may, so it is opened for a
/// sound and closed after a long silence.
class MixerAudio::Speaker {
public:
    /// `fellSilent` is called on SDL's audio thread, and should have `CloseIfSilent` called on another.
    Speaker(const SoundBank& bank, Action fellSilent) : fellSilent(std::move(fellSilent)) {
        for (const auto& [name, loop] : bank.loops)
            loops.try_emplace(name, loop);
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() {
        Close();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Do(const SoundBank::LoopCommand& command) {
        loops.at(command.loop).SetPlaying(command.play);
        OpenForLoops();
    }

    void SetSwitch(const std::string& loop, const std::string& value) {
        loops.at(loop).SetSwitch(value);
        OpenForLoops();
    }

    void Do(const SoundBank::Effect& effect) {
        if (!Open())
            return;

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
        if (value && device == Device::Open)
            Mix_HaltChannel(anyChannel);
        OpenForLoops();
    }

    void CloseIfSilent() {
        if (silentBuffers >= buffersOfALongSilence)
            Close();
    }

private:
    enum class Device { Closed, Open, Missing };

    /// Whether there is a device. The first failure to find one throws.
    bool Open() {
        silentBuffers = 0;
        if (device != Device::Closed)
            return device == Device::Open;

        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
            device = Device::Missing;
            throw std::runtime_error(std::string("playing without sound: ") + Mix_GetError());
        }
        device = Device::Open;
        Mix_AllocateChannels(effectChannels);
        // SDL_mixer streams one piece of music at a time, which is too few for a cross-fade over an ambience.
        Mix_HookMusic(MixLoops, this);
        return true;
    }

    void OpenForLoops() {
        if (LoopsRun())
            Open();
    }

    void Close() {
        if (device != Device::Open)
            return;
        Mix_HookMusic(nullptr, nullptr);
        effects.clear();
        Mix_CloseAudio();
        device = Device::Closed;
    }

    bool LoopsRun() {
        return !inBackground && std::ranges::any_of(loops, [](auto& named) { return named.second.IsSounding(); });
    }

    /// On SDL's audio thread, with a buffer of silence.
    static void MixLoops(void* speaker, Uint8* buffer, int bytes) {
        auto& self = *static_cast<Speaker*>(speaker);
        if (!self.LoopsRun()) {
            if (++self.silentBuffers == buffersOfALongSilence)
                self.fellSilent();
            return;
        }

        const std::span mix(reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame));
        for (auto& [name, loop] : self.loops) {
            if (self.audible)
                loop.MixInto(mix);
            else
                loop.Skip(mix.size());
        }
    }

    Action fellSilent;
    Device device = Device::Closed;
    /// Since the last effect began or the last loop ended.
    std::atomic<int> silentBuffers = 0;
    std::map<std::string, LoopPlayer> loops;
    /// Null for a file that could not be read.
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::atomic<bool> audible = true;
    std::atomic<bool> inBackground = false;
};

MixerAudio::MixerAudio(const std::filesystem::path& eventsFile, Console& console)
    : bank(SoundBank::Load(eventsFile)), console(console),
      speaker(std::make_unique<Speaker>(bank, [this] { Command(&Speaker::CloseIfSilent); })) {}

MixerAudio::~MixerAudio() {
    // The audio thread gives the worker tasks, so it must end first.
    const auto close = std::make_shared<std::packaged_task<void()>>([this] { speaker.reset(); });
    const std::future<void> closed = close->get_future();
    worker.Post([close] { (*close)(); });
    closed.wait();
}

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
            Command([name = name, value = std::string(value)](Speaker& speaker) { speaker.SetSwitch(name, value); });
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

void MixerAudio::Command(std::function<void(Speaker&)> command) {
    worker.Post([this, command = std::move(command)] {
        try {
            if (speaker)
                command(*speaker);
        } catch (const std::exception& error) {
            console.WriteLine(error.what());
        }
    });
}

} // namespace quorvex
