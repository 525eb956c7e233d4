/*
 * Sends finger and wheel events through the engine to a small scene and checks which widget
 * answers. Buttons write their names into the diary when tapped, so an empty diary means that
 * nobody took the touch. The scene holds the dispatcher, the input module and the gestures, all
 * built before the widgets that the tests reach through the fixture's pointers.
 */
#include "platform/engine/Input.h"

#include "platform/engine/EngineFixture.h"
#include "platform/engine/ScrollList.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WindowEvent::Kind;

/// Two buttons, the upper one over the right half of the lower, and beside them a list with a button below its window.
class Touching : public EngineFixture {
protected:
    Touching() {
        LoadScene("scene", [this](SceneObject& root) {
            root.Add<EventDispatcher>();
            module = &root.Add<InputModule>();
            root.Add<TouchGestures>(*module);
            lower = &AddButton(root, "lower", Box({0, 0}, {400, 200}));
            upper = &AddButton(root, "upper", Box({200, 0}, {200, 200}));

            SceneObject& list = root.AddChild("list", Box({500, 1000}, {400, 500}));
            // The content hangs from the list's top left corner and is 1500 high in a window of
            // 500, so it can scroll by 1000. The row lies at heights 800 to 900 on the screen,
            // below the window's lower edge at 1000.
            content = &list.AddChild(
                "content", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {400, 1500}});
            AddButton(*content, "row", Box({0, 800}, {100, 100}));
            list.Add<ScrollList>(*content);
        });
    }

    // Turns a lower left corner into the position of a centred pivot: the upper button's corner
    // {200, 0} and size {200, 200} give {300, 100}, which is also onBoth.
    static Layout Box(Vec2 corner, Vec2 size) { return {{}, {}, {0.5F, 0.5F}, corner + size / 2, size}; }

    Button& AddButton(SceneObject& parent, const std::string& name, const Layout& layout) {
        Button& button = parent.AddChild(name, layout).Add<Button>();
        button.onClick = Note(name);
        return button;
    }

    /// A finger comes down on the first point and lifts from the last.
    void Stroke(std::initializer_list<Vec2> points) {
        // The list must hold at least one point. With a single one the finger moves nowhere, and
        // the stroke is a tap.
        Send({FingerDown, *points.begin()});
        for (const Vec2 point : points)
            Send({FingerMove, point});
        Send({FingerUp, *std::rbegin(points)});
    }

    static constexpr Vec2 onLower{100, 100};
    static constexpr Vec2 onBoth{300, 100};

    InputModule* module = nullptr;
    Button* lower = nullptr;
    Button* upper = nullptr;
    SceneObject* content = nullptr;
};

TEST_F(Touching, TheTopmostWidgetTakesATapEvenIfItDoesNothingWithIt) {
    Stroke({onBoth});
    Stroke({onLower});
    EXPECT_THAT(ReadDiary(), ElementsAre("upper", "lower"));

    // A button that is not interactable still shields the one below it. Only hiding it, as further
    // down, lets the tap through.
    upper->interactable = false;
    Stroke({onBoth});
    EXPECT_THAT(diary, IsEmpty());

    upper->Object().SetActive(false);
    Stroke({onBoth});
    EXPECT_THAT(diary, ElementsAre("lower"));
}

TEST_F(Touching, AWobbleIsATapButADragIsNotEvenIfItComesBack) {
    // The finger lifts where it came down, but being 60 away in between has already made this a
    // drag. The second stroke strays by about 28 and still counts as a tap.
    Stroke({onLower, onLower + Vec2{60, 0}, onLower});
    EXPECT_THAT(diary, IsEmpty());

    Stroke({onLower, onLower + Vec2{20, 20}});
    EXPECT_THAT(diary, ElementsAre("lower"));
}

TEST_F(Touching, AButtonDipsAtOnceAndComesBackWithoutATapIfTheTouchIsInterrupted) {
    // Lives outside the loop because the input stays held only as long as this does; reset lets go
    // of it before the next case.
    InputHold hold;
    const std::map<std::string, Action> interruptions{
        {"input switched off and on", [&] { module->SetEnabled(false), module->SetEnabled(true); }},
        {"input held", [&] { hold = TheEngine().HoldInput(); }},
        {"the background", [&] { GoToBackground(), ReturnToForeground(); }},
        {"the button hidden", [&] { lower->Object().SetActive(false); }},
        {"the button covered", [&] { upper->Object().position = onLower; }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        Send({FingerDown, onLower});
        EXPECT_LT(lower->Object().scale, 1) << what;
        interrupt();
        Send({FingerUp, onLower});
        EXPECT_EQ(lower->Object().scale, 1) << what;
        EXPECT_THAT(ReadDiary(), IsEmpty()) << what;

        // Undoes whatever the interruption did, so that each case begins with the same scene.
        hold.reset();
        lower->Object().SetActive(true);
        upper->Object().position = onBoth;
    }
}

TEST_F(Touching, AWidgetMayBeDestroyedUnderAFinger) {
    Send({FingerDown, onBoth});
    upper->Object().Destroy();
    // The frame carries out the destruction before the finger lifts. The tap must not fall through
    // to the lower button either.
    Frame();
    Send({FingerUp, onBoth});

    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Touching, AGestureIsTheFingersAverageMovementAndLosesNoneOfItAtTheLift) {
    Vec2 total;
    const Subscription gestures = TouchGestures::Instance().gesture.Add(
        [&total](auto fingers) { total = total + TouchGestures::ScreenDelta(fingers); });

    Send({FingerDown, {100, 600}, 1});
    Send({FingerDown, {100, 700}, 2});
    Send({FingerMove, {200, 600}, 1});
    Wait(1s);
    // One of two fingers moved by 100, so the average is 50. The second of rest adds nothing.
    EXPECT_EQ(total, (Vec2{50, 0}));

    Send({FingerUp, {100, 700}, 2});
    // The last 30 arrive only with the lift itself. This finger is alone by now, so they count in
    // full.
    Send({FingerUp, {200, 630}, 1});
    EXPECT_EQ(total, (Vec2{50, 30}));
}

TEST_F(Touching, AListScrollsWithinItsContentAndHidesTheRestFromTaps) {
    constexpr Vec2 inList{800, 1100};
    Stroke({{550, 850}});
    EXPECT_THAT(diary, IsEmpty());

    Send({.kind = Wheel, .position = inList, .wheel = -2});
    Stroke({Vec2{550, 850} + content->position});
    EXPECT_THAT(diary, ElementsAre("row"));

    // The drag ends short of the limit and the list glides on by itself. It must stop exactly at
    // 1000 and then ask for no more frames.
    Stroke({inList, inList + Vec2{0, 100}, inList + Vec2{0, 200}});
    const float lifted = content->position.y;
    Wait(5s);
    EXPECT_LT(lifted, 1000);
    EXPECT_EQ(content->position.y, 1000);
    EXPECT_GT(TheEngine().IdleFor(), 1min);

    Send({.kind = Wheel, .position = inList, .wheel = 50});
    EXPECT_EQ(content->position.y, 0);
}

} // namespace
} // namespace quorvex
