/*
 * Runs an engine on a simulated device and checks the order of its callbacks, its clocks, its
 * drawing, its sleep and its end. Probes write the steps they are given into the fixture's diary,
 * which a test compares with the sequence it expects. ReadDiary empties the diary while a plain
 * look leaves it as it is, so tests read it after their preparations to judge only what follows.
 */
#include "platform/engine/Engine.h"

#include "platform/Errors.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Image.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Tweens.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down every step that the engine has it take.
struct Probe : Component {
    // The name goes in front of each step just as it is, so it brings its own blank: "a " gives "a
    // awake". The diary is held by reference and must outlive the probe, which still writes from
    // its destructor.
    Probe(std::vector<std::string>& diary, std::string name = {}) : diary(diary), name(std::move(name)) {}
    ~Probe() override { Write("gone"); }

    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("on"); }
    void Start() override { Write("start"); }
    void OnDisable() override { Write("off"); }
    void FixedUpdate() override { Write("fixed"); }
    void Update() override { Write("update"); }
    void LateUpdate() override { Write("late"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "pause" : "resume"); }
    // While this is empty the probe asks for no frames, and the engine passes it over for fixed,
    // update and late steps. Tests that expect those steps set work to nextFrame first.
    std::optional<Seconds> NextWorkIn() const override { return work; }
    void Write(const char* step) { diary.push_back(name + step); }
    using Component::After;
    using Component::Listen;

    std::vector<std::string>& diary;
    std::string name;
    std::optional<Seconds> work;
};

// Each number makes a type of its own, and so a separate single instance whose end can be told
// from the others' through onRelease.
template <int Number>
struct Manager : Singleton<Manager<Number>> {
    ~Manager() { RunIfSet(onRelease); }
    Action onRelease;
};

struct OneOfAKind : Component, ComponentSingleton<OneOfAKind> {};

using EngineRules = EngineFixture;

TEST_F(EngineRules, ALoadIsDoneOnlyAfterAllHaveWokenThenComeAliveThenStarted) {
    SceneObject* hidden = nullptr;
    TheEngine().scenes.Register("scene", Space::Interface, [&](SceneObject& root) {
        root.Add<Probe>(diary, "a ");
        root.AddChild("b").Add<Probe>(diary, "b ");
        hidden = &root.AddChild("c").Add<Probe>(diary, "c ").Object();
        // A hidden object is woken with the rest of its scene, but it gets neither "on" nor
        // "start" before it is first shown.
        hidden->SetActive(false);
    });
    // Load only asks for the scene. Nothing is built inside the call, so the diary is still empty
    // until a later frame.
    const Scenes::Operation load = TheEngine().scenes.Load("scene");
    EXPECT_FALSE(load->isDone);
    EXPECT_THAT(diary, IsEmpty());

    ASSERT_TRUE(WaitUntil([&] { return load->isDone; }));
    EXPECT_THAT(ReadDiary(), ElementsAre("a awake", "b awake", "c awake", "a on", "b on", "a start", "b start"));

    // Shown twice, because Start belongs to the first showing alone while "on" and "off" come with
    // both.
    for (int showing = 0; showing < 2; ++showing) {
        hidden->SetActive(true);
        Frame();
        hidden->SetActive(false);
    }
    EXPECT_THAT(ReadDiary(), ElementsAre("c on", "c start", "c off", "c on", "c off"));

    const Scenes::Operation unload = TheEngine().scenes.Unload("scene");
    ASSERT_TRUE(WaitUntil([&] { return unload->isDone; }));
    // The order of leaving is left open, so only the presence of these steps is checked.
    EXPECT_THAT(diary, testing::IsSupersetOf({"a off", "b off", "a gone", "b gone", "c gone"}));
}

TEST_F(EngineRules, AFrameTakesItsStepsInOrder) {
    Probe& probe = Spawn<Probe>("probe", diary);
    Probe& latecomer = Spawn<Probe>("latecomer", diary, "new ");
    probe.work = nextFrame;
    Frame();
    // Destroy takes effect at the end of the coming frame, which is why "new off" and "new gone"
    // stand after "late".
    latecomer.Object().Destroy();
    TheEngine().scenes.Register("more", Space::Interface,
                                [this](SceneObject& root) { root.Add<Probe>(diary, "more "); });
    TheEngine().scenes.Load("more");
    tweens::Scale(probe.Object(), 2, 1s).With({.onStart = Note("tween")});
    probe.After(nextFrame, Note("routine"));
    probe.Listen(TheEngine().input, [this](const WindowEvent&) { diary.emplace_back("input"); });
    ReadDiary();

    // Moves the clock one fixed step further before Send runs the frame, so that two steps are due
    // and both can be seen to come before the single update.
    device.clock.elapsed += 20ms;
    Send({WindowEvent::Kind::BackKey});

    EXPECT_THAT(diary, ElementsAre("input", "more awake", "more on", "more start", "fixed", "fixed", "update",
                                   "routine", "tween", "late", "new off", "new gone"));
}

TEST_F(EngineRules, FixedStepsKeepTimeAtAnyFrameRateButSkipAStallAndASleep) {
    Probe& probe = Spawn<Probe>("probe", diary);
    // Calls the engine's own Frame after moving the clock by hand, so that no time passes but what
    // the caller chose.
    const auto stepsIn = [this](int frames, Seconds each) {
        for (int frame = 0; frame < frames; ++frame) {
            device.clock.elapsed += each;
            TheEngine().Frame();
        }
        return std::ranges::count(ReadDiary(), "fixed");
    };

    probe.work = nextFrame;
    // The probe had no work until now, so the ten minutes count as sleep and are not made up for.
    EXPECT_EQ(stepsIn(1, 10min), 0);
    // 144 frames of 1/144 s make one second, which holds 50 steps of 20 ms.
    EXPECT_EQ(stepsIn(144, Seconds(1.0 / 144)), 50);
    // Each frame holds 6.25 steps. The quarter left over must be carried on, or eight frames would
    // give 48 instead of 50.
    EXPECT_EQ(stepsIn(8, 125ms), 50);
    // Ten seconds would hold 500 steps, but the stall is cut short to 12, or 240 ms, so that one
    // slow frame doesn't lead to a flood of them.
    EXPECT_EQ(stepsIn(1, 10s), 12);
}

TEST_F(EngineRules, TimeStandsStillInTheBackground) {
    Probe& probe = Spawn<Probe>("probe", diary);
    probe.After(1s, Note("routine"));
    probe.Listen(TheEngine().input, [](const WindowEvent&) { ADD_FAILURE(); });
    tweens::Scale(probe.Object(), 2, 1s).Then(Note("tween"));
    ReadDiary();

    GoToBackground();
    // Going to the background a second time must not write another "pause".
    GoToBackground();
    Send({WindowEvent::Kind::BackKey});
    Wait(3h);
    ReturnToForeground();
    Wait(900ms);
    EXPECT_THAT(ReadDiary(), ElementsAre("pause", "resume"));

    // 900 ms and 100 ms make up the one second that the routine and the tween wait for. The three
    // hours between pause and resume count for nothing.
    Wait(100ms);
    EXPECT_THAT(diary, ElementsAre("routine", "tween"));
}

TEST_F(EngineRules, ClosingTheWindowPausesFirstButQuittingDoesNot) {
    Spawn<Probe>("probe", diary);
    ReadDiary();
    Send({WindowEvent::Kind::Close});
    EXPECT_FALSE(TheEngine().IsRunning());
    EXPECT_THAT(diary, ElementsAre("pause"));

    // The closed engine no longer runs, so the second half needs a new one. The old probe's last
    // steps land in the diary here and are dropped by the ReadDiary below.
    StartEngine();
    Spawn<Probe>("probe", diary).After(nextFrame, [this] { TheEngine().Quit(); });
    ReadDiary();
    TheEngine().Run();
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(EngineRules, TheScreenIsDrawnOnlyWhenWhatCanBeSeenHasChanged) {
    Image& image = Spawn<Image>("image", "picture");
    SceneObject& object = image.Object();
    object.sizeDelta = {100, 100};
    // Tells whether a change led to a new picture by comparing the count of shown frames before
    // and after one frame and one Draw.
    const auto redraws = [this](const Action& change) {
        const int before = device.graphics.framesShown;
        change();
        Frame();
        TheEngine().Draw();
        return device.graphics.framesShown > before;
    };

    EXPECT_TRUE(redraws([] {}));
    EXPECT_FALSE(redraws([] {}));
    EXPECT_TRUE(redraws([&] { image.colour.r = 0; }));
    // Leaving the screen is itself a visible change. The next move, from 5000 to 6000, happens
    // wholly out of sight and needs no picture.
    EXPECT_TRUE(redraws([&] { object.position.x = 5000; }));
    EXPECT_FALSE(redraws([&] { object.position.x = 6000; }));
    EXPECT_TRUE(redraws([&] { Send({WindowEvent::Kind::Exposed}); }));
    // The image comes back into sight, but nothing is drawn in the background. The change has to
    // be kept for the return, where the next line expects it.
    EXPECT_FALSE(redraws([&] { object.position.x = 0, GoToBackground(); }));
    EXPECT_TRUE(redraws([&] { ReturnToForeground(); }));
}

TEST_F(EngineRules, TheWorldLiesBehindTheInterfaceAndIsNotDrawnWhileCovered) {
    Image& cover = Spawn<Image>("cover", "cover");
    cover.Object().sizeDelta = device.graphics.screen;
    cover.opaque = true;
    // The world is loaded after the cover and still comes before it in the list of drawings, so
    // the Space decides the order and not the time of loading.
    TheEngine().scenes.Register("world", Space::World, [](SceneObject& root) {
        root.AddChild("hill", {.sizeDelta = {10, 10}}).Add<Image>("hill");
    });
    TheEngine().scenes.Load("world");
    const auto drawn = [this] {
        Frame();
        TheEngine().Draw();
        std::string names;
        for (const Drawing& drawing : device.graphics.shown)
            names += std::get<Picture>(drawing.what).name + ';';
        return names;
    };

    EXPECT_EQ(drawn(), "cover;");
    // One step below full alpha is enough to let the world through, even though opaque is still
    // set.
    cover.colour.a = 254;
    EXPECT_EQ(drawn(), "hill;cover;");
}

TEST_F(EngineRules, TheLoopSleepsUntilSomethingHasWork) {
    Probe& probe = Spawn<Probe>("probe", diary);
    // Takes a frame first, then adds one frame interval to the idle time. A 50 s routine has 49.98
    // s left after a 20 ms frame, and the interval brings the sum back to 50.
    const auto sleep = [this] {
        Frame();
        return (TheEngine().IdleFor() + device.window.FrameInterval()).count();
    };
    EXPECT_GE(sleep(), 3600);

    probe.After(50s, {});
    EXPECT_NEAR(sleep(), 50, 1e-6);
    tweens::Scale(probe.Object(), 2, 1s).After(5s);
    EXPECT_NEAR(sleep(), 5, 1e-6);
    // Unlike a routine's fixed due time, this wait is counted from the moment it is asked for, so
    // the frame is not taken off and the sum is 2 + 0.02.
    probe.work = 2s;
    EXPECT_NEAR(sleep(), 2.02, 1e-6);
    tweens::Scale(probe.Object(), 2, 1s);
    EXPECT_NEAR(sleep(), 0.02, 1e-6);
}

TEST_F(EngineRules, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    Probe& probe = Spawn<Probe>("probe", diary);
    // Makes a callback that takes whatever arguments it is given and throws, so one helper serves
    // notices, input, routines and tweens.
    const auto fail = [](const char* reason) { return [reason](auto&&...) { throw std::runtime_error(reason); }; };
    device.window.notices.emplace_back(fail("notice"));
    probe.Listen(TheEngine().input, fail("input"));
    probe.After(nextFrame, fail("routine"));
    probe.After(nextFrame, Note("next routine"));
    // The end callback must still be called after the start callback threw, as the console is
    // expected to hold both reasons.
    tweens::Scale(probe.Object(), 2, 10ms).With({fail("start"), fail("end")});
    tweens::Scale(probe.Object(), 2, 10ms).Then(Note("next tween"));
    ReadDiary();

    Send({WindowEvent::Kind::BackKey});
    EXPECT_THAT(diary, ElementsAre("next routine", "next tween"));
    Frame();
    EXPECT_THAT(device.console.lines,
                testing::UnorderedElementsAre(HasSubstr("notice"), HasSubstr("input"), HasSubstr("routine"),
                                              HasSubstr("start"), HasSubstr("end")));
}

TEST_F(EngineRules, AnUnusableFileEndsTheGame) {
    // A StorageError is not logged like the failures in the test above: it passes out through Run
    // to the caller.
    Spawn<Probe>("probe", diary).After(nextFrame, [] { throw StorageError("save.db", "disk full"); });

    EXPECT_THAT([this] { TheEngine().Run(); }, testing::ThrowsMessage<StorageError>("save.db: disk full"));
}

TEST_F(EngineRules, SingleInstancesGoWithTheEngineInReverseOrderAfterItsScenes) {
    Manager<1>::Instance().onRelease = Note("first");
    Manager<2>::Instance().onRelease = Note("second");
    Spawn<OneOfAKind>("one");
    Spawn<Probe>("probe", diary);
    ReadDiary();

    // Starting again ends the old engine. Its scenes go first, hence "gone", then the managers,
    // the last one made before the first.
    StartEngine();

    EXPECT_THAT(diary, ElementsAre("gone", "second", "first"));
    // Instance makes a new manager for the new engine, so the callback set on the old one must not
    // be found here.
    EXPECT_FALSE(Manager<1>::Instance().onRelease);
    EXPECT_EQ(OneOfAKind::skript, nullptr);
}

TEST_F(EngineRules, ASecondInstanceTakesItsObjectDownAndLeavesTheFirst) {
    const OneOfAKind& first = Spawn<OneOfAKind>("first");
    LoadScene("second", [](SceneObject& root) { root.AddChild("twin").Add<OneOfAKind>(); });

    // The second scene stays loaded with its root. Only the twin's object is taken out of it.
    EXPECT_THAT(TheEngine().scenes.All().back().root->Children(), IsEmpty());
    EXPECT_EQ(&OneOfAKind::Instance(), &first);
}

TEST(AnchoredRectangles, StretchWithTheirParentAndArePlacedByTheirPivot) {
    SceneObject screen("screen", {.pivot = {}, .sizeDelta = {1000, 2000}});
    SceneObject& bar = screen.AddChild(
        "bar",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5F, 1}, .position = {0, -10}, .sizeDelta = {-200, 100}});
    // The anchors span the parent's width of 1000, and -200 leaves 800, centred on 500: from 100
    // to 900. The pivot is the top edge, 10 below 2000, so the height of 100 reaches from 1990
    // down to 1890.
    EXPECT_THAT(bar.WorldCorners(), ElementsAre(Vec2{100, 1890}, Vec2{100, 1990}, Vec2{900, 1990}, Vec2{900, 1890}));

    bar.scale = 2;
    bar.rotation = 90;
    SceneObject& dot = bar.AddChild("dot");
    // Setting a world position has to undo the parent's doubled size and its quarter turn.
    // Rounding on the way is why the check allows 0.01.
    dot.SetWorldPosition({300, 400});
    EXPECT_LT((dot.WorldPosition() - Vec2{300, 400}).Length(), 0.01F);
}

} // namespace
} // namespace quorvex
