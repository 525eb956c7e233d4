/*
 * Checks looped Ogg playback, the cross-fade between the files of one loop, the loading of the
 * sound bank, and the mixer's behaviour with no device or an unreadable sound. Mixed output is
 * compared frame by frame with excerpts decoded separately from the same files, so expected
 * positions are counted in frames from the start of the loop. The mixer tests set SDL_AUDIODRIVER
 * before they build a MixerAudio, and two of them wait on a future for the console line.
 */
#include "platform/Errors.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/LoopPlayer.h"
#include "platform/desktop/MixerAudio.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <future>

namespace quorvex {
namespace {

using namespace testing;
using Sound = std::vector<StereoFrame>;

const std::filesystem::path eventsFile = QUORVEX_SOURCE_DIR "/assets/audio/events.json";

Sound Read(OggLoop& loop, std::size_t frames) {
    Sound sound(frames);
    loop.Read(sound);
    return sound;
}

Sound Excerpt(const std::filesystem::path& file, std::int64_t from, std::size_t frames) {
    OggLoop loop(file);
    loop.MoveTo(from);
    return Read(loop, frames);
}

Sound Mix(LoopPlayer& player, std::size_t frames) {
    Sound sound(frames);
    player.MixInto(sound);
    return sound;
}

MATCHER(SoundsAs, "") {
    const auto& [heard, expected] = arg;
    return std::abs(heard.left - expected.left) < 1e-4 && std::abs(heard.right - expected.right) < 1e-4;
}

/// Hands over the first line, from whichever thread writes it.
struct AwaitedConsole : Console {
    // A promise takes one value, so a second line makes set_value throw std::future_error.
    void WriteLine(std::string_view text) override { line.set_value(std::string(text)); }

    std::promise<std::string> line;
};

TEST(Loops, GoRoundWithoutAGap) {
    const std::filesystem::path file = eventsFile.parent_path() / "effects/click.ogg";
    OggLoop loop(file);
    std::size_t length = 0;
    // The length is found by reading single frames until the position is back at 0. The first read
    // must come before the test, since the position is 0 at the start too.
    do {
        Read(loop, 1);
        ++length;
    } while (loop.Position() != 0);

    // Both rounds come from one Read, so the turn from the last frame to the first falls inside
    // it.
    const Sound twice = Read(loop, 2 * length);
    EXPECT_THAT(std::span(twice).first(length), Pointwise(SoundsAs(), Excerpt(file, 0, length)));
    EXPECT_THAT(std::span(twice).last(length), Pointwise(SoundsAs(), Excerpt(file, 0, length)));
}

TEST(Loops, CrossFadeInStepAndPlayOnUnheard) {
    SoundBank::Loop music = SoundBank::Load(eventsFile).loops.at("music");
    // Full volume makes the mix comparable with the raw excerpts, and a fade of one second lasts
    // sampleRate frames.
    music.volume = 1;
    music.fade = 1s;
    LoopPlayer player(music);
    player.SetPlaying(true);
    player.Skip(3 * sampleRate);
    // Asking again for what is already playing must not start it over: the mix is expected to go
    // on at three seconds.
    player.SetPlaying(true);
    EXPECT_THAT(Mix(player, 100), Pointwise(SoundsAs(), Excerpt(music.files["Default"], 3 * sampleRate, 100)));

    player.SetSwitch("Loose");
    player.Skip(sampleRate / 2);
    // Three seconds skipped, 100 frames mixed and half a second skipped: both files stand at this
    // same frame, and half of the one-second fade gives each of them half its weight.
    const std::int64_t halfway = 3 * sampleRate + 100 + sampleRate / 2;
    const float both =
        Excerpt(music.files["Default"], halfway, 1)[0].left + Excerpt(music.files["Loose"], halfway, 1)[0].left;
    EXPECT_NEAR(Mix(player, 1)[0].left, both / 2, 1e-4);

    // With the one frame just mixed this makes sampleRate frames since halfway, so the fade is
    // over and only the new file sounds.
    player.Skip(sampleRate - 1);
    EXPECT_THAT(Mix(player, 100), Pointwise(SoundsAs(), Excerpt(music.files["Loose"], halfway + sampleRate, 100)));

    player.SetPlaying(false);
    player.Skip(sampleRate);
    EXPECT_THAT(Mix(player, 100), Each(FieldsAre(0, 0)));
}

TEST(SoundBank, EveryShippedFileCanBePlayed) {
    const SoundBank bank = SoundBank::Load(eventsFile);
    for (const auto& [name, event] : bank.events) {
        if (const auto* effect = std::get_if<SoundBank::Effect>(&event)) {
            EXPECT_NO_THROW(OggLoop{effect->file});
        }
    }
    for (const auto& [name, loop] : bank.loops)
        for (const auto& [value, file] : loop.files)
            EXPECT_NO_THROW(OggLoop{file});
}

TEST(SoundBank, ADamagedOneIsAnAssetError) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "events.json";
    // In turn: text that doesn't parse, an object without its keys, and an event that starts a
    // loop the bank doesn't have.
    for (const char* contents : {"{", "{}", R"({"loops": {}, "events": {"a": {"start": "nothing"}}})"}) {
        ReplaceFile(file, contents);
        EXPECT_THROW(SoundBank::Load(file), AssetError) << contents;
    }
}

TEST(MixerAudio, WithoutADeviceTheGameIsSilentAndNoneTheWiser) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AwaitedConsole console;
    std::future<std::string> line = console.line.get_future();
    MixerAudio audio(eventsFile, console);
    EXPECT_GT(audio.PostEvent("music_play"), 0);
    EXPECT_GT(audio.SetSwitch("Music_Dynamic", "Loose"), 0);
    // Names that the bank doesn't know give 0, so the results above tell known from unknown even
    // with no device.
    EXPECT_EQ(audio.PostEvent("fanfare"), 0);
    EXPECT_EQ(audio.SetSwitch("Music_Dynamic", "farm"), 0);
    EXPECT_THAT(line.get(), HasSubstr("without sound"));
}

TEST(MixerAudio, NoDeviceIsAskedForUntilThereIsSomethingToHear) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    FakeConsole console;
    {
        // The mixer ends before the lines are looked at, so a line written as late as its
        // destruction counts too.
        MixerAudio audio(eventsFile, console);
        audio.SetSwitch("Music_Dynamic", "Loose");
        audio.PostEvent("music_stop");
        audio.SetInBackground(true);
        audio.SetInBackground(false);
    }
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST(MixerAudio, ADamagedSoundIsReportedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    std::filesystem::copy(eventsFile, folder.Path());
    // The copy has the event list and the music but no other sounds, so the music can play while
    // the coins can't be read.
    std::filesystem::create_directory_symlink(eventsFile.parent_path() / "music", folder.Path() / "music");

    AwaitedConsole console;
    std::future<std::string> line = console.line.get_future();
    MixerAudio audio(folder.Path() / "events.json", console);
    for (const char* event : {"music_play", "special_coins", "special_coins"})
        audio.PostEvent(event);
    EXPECT_THAT(line.get(), HasSubstr("coins.ogg"));
}

} // namespace
} // namespace quorvex
