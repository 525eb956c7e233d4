/*
 * Drags and flicks the board with simulated fingers and compares how far things move with how far
 * the finger went. Board tests use the camera's own drag component and measure a field's place on
 * the screen, so a negative shift means the board went left. Tests of the plain component first
 * load another scene that holds it and then measure the object it moves.
 */
#include "gameplay/board/CustomTouchTranslate.h"

#include "core/SceneManager.h"
#include "core/SettingsManager.h"
#include "platform/engine/Camera.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using enum WindowEvent::Kind;

/// The board with its eighth field, the playable one, in the middle of the screen.
class Dragging : public Playing {
protected:
    void SetUp() override {
        player.StartWithFieldsWon(7);
        player.GoToBoard();
    }

    static Vec2 Field() { return eyes::PlaceOf("1_trojlevel/8").Centre(); }
    static SceneObject& Eye() { return Camera::Instance().Object(); }

    /// How far the board moves across the screen meanwhile.
    static float ShiftDuring(const Action& action) {
        const float before = Field().x;
        action();
        return Field().x - before;
    }
    // Covers 400 pixels leftwards in 400 ms, a speed of 1000 pixels per second. The glide is still
    // ahead when the call returns, which the glide tests depend on.
    void Flick() { player.Drag({900, 1400}, {500, 1400}, 400ms, false); }

    /// Puts the plainer component on an object of a new scene, in place of the camera's own.
    CustomTouchTranslateCamera& UsePlainDrag(Vec2 size) {
        // The camera's own drag is switched off first; otherwise one finger would move the camera
        // as well as the object under test.
        Eye().Get<CustomTouchTranslate>()->SetEnabled(false);
        CustomTouchTranslateCamera* drag = nullptr;
        player.LoadScene("plain", [&](SceneObject& root) {
            SceneObject& object = root.AddChild("dragged", {.sizeDelta = size});
            drag = &object.Add<CustomTouchTranslateCamera>();
            // The size also picks the behaviour: without a Widget the object moves against the
            // finger, as a camera does (200 pixels right gives -200), and with one it goes along
            // with the finger.
            if (size != Vec2{})
                object.Add<Widget>();
        });
        return *drag;
    }
};

TEST_F(Dragging, TheBoardFollowsTheFingerSidewaysUnlessThatIsTurnedRound) {
    // The drag starts on the playable field and has a vertical part, so it also serves to show
    // that the board keeps its height and that the field does not open.
    const auto dragOffTheField = [this] { player.Drag(Field(), Field() + Vec2{-300, 200}); };
    const float height = Field().y;
    EXPECT_NEAR(ShiftDuring(dragOffTheField), -300, 1);

    SettingsManager::Instance().SetInvertedScrolling(false);
    EXPECT_NEAR(ShiftDuring(dragOffTheField), 300, 1);
    EXPECT_EQ(Field().y, height);
    EXPECT_FALSE(SceneManager::Instance().AreAnyWindowsActive());
}

TEST_F(Dragging, AFlickGlidesOnAtAFifthOfItsSpeedEachSecondAndComesToRest) {
    const auto glide = [this] { return ShiftDuring([this] { player.Wait(200ms); }); };
    Flick();
    const float fast = glide();
    player.Wait(800ms);
    // A speed of 1000 that falls to a fifth in each second covers about 171 pixels in the first
    // 200 ms, within the tolerance. The second sample starts exactly one second after the first,
    // hence the ratio of 0.2.
    EXPECT_NEAR(fast, -165, 10);
    EXPECT_NEAR(glide() / fast, 0.2, 0.02);

    player.Wait(2s);
    // Decay alone would still leave about 6 pixels per second here, so an exact 0 needs the glide
    // to be cut off when it gets slow.
    EXPECT_EQ(glide(), 0);
    EXPECT_GT(player.TheEngine().IdleFor(), 100ms);
}

TEST_F(Dragging, ATouchStopsAGlideAndSoDoesTheBlocksEnd) {
    Flick();
    player.Send({FingerDown, {500, 1400}});
    player.Send({FingerUp, {500, 1400}});
    EXPECT_EQ(ShiftDuring([this] { player.Wait(1s); }), 0);

    // 900 pixels in 60 ms is 15000 per second, enough to carry the board to its end; the camera
    // must then rest exactly on the limit.
    player.Drag({100, 1400}, {1000, 1400}, 60ms, false);
    player.Wait(5s);
    EXPECT_EQ(Eye().position.x, SceneManager::Instance().LavyLimitTrojlevelu());
}

TEST_F(Dragging, UnderAWindowAGlideRunsOutButFingersMoveNothing) {
    Flick();
    player.BackNow();
    EXPECT_LT(ShiftDuring([this] { player.Wait(3s); }), -300);

    EXPECT_EQ(ShiftDuring([this] { Flick(), player.Wait(1s); }), 0);
}

TEST_F(Dragging, ThePlainDragHasNoGlideAndPicksItsFingers) {
    CustomTouchTranslateCamera& drag = UsePlainDrag({});
    const auto pixelsFrom = [&](Vec2 start) {
        // Starting from the origin makes the final position the distance moved, and the wait of a
        // second would expose a glide.
        drag.Object().position = {};
        player.Drag(start, start + Vec2{200, 0}, 100ms, false);
        player.Wait(1s);
        return std::round(drag.Object().position.x * Camera::Instance().PixelsPerUnit());
    };
    const Vec2 onAButton = eyes::PlaceOf("backButton/back").Centre();

    EXPECT_EQ(pixelsFrom({100, 1400}), -200);
    EXPECT_EQ(pixelsFrom(onAButton), 0);
    // The settings build on one another. By default a touch that starts on the button is refused;
    // now its full 200 pixels count. With IgnoreIsOverGui the 40 pixels travelled while still over
    // the button are lost, leaving 160.
    drag.IgnoreStartedOverGui = false;
    EXPECT_EQ(pixelsFrom(onAButton), -200);
    drag.IgnoreIsOverGui = true;
    EXPECT_EQ(pixelsFrom(onAButton), -160);
    drag.RequiredFingerCount = 2;
    EXPECT_EQ(pixelsFrom({100, 1400}), 0);
}

TEST_F(Dragging, ThePlainDragCarriesAWidgetWithTheFingerThatHoldsIt) {
    CustomTouchTranslateCamera& drag = UsePlainDrag({200, 200});
    drag.IgnoreStartedOverGui = false;

    // The first drag starts away from the widget and must not move it. Had it counted, x would end
    // near 400 instead of 200.
    player.Drag({100, 1400}, {300, 1400});
    player.Drag({540, 960}, {740, 460});

    EXPECT_LT((drag.Object().position - Vec2{200, -500}).Length(), 0.1F);
}

} // namespace
} // namespace quorvex
