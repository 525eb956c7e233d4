/*
 * Checks when tweens begin, call back and end, and which values they leave behind. A tween is
 * started on an object or an image and is played by the engine's frames, so nothing changes inside
 * the call that makes it. The tests let simulated time pass and then look at the object, or at the
 * notes that the callbacks wrote.
 */
#include "platform/engine/Tweens.h"

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweening : public EngineFixture {
protected:
    /// The least and the greatest of a value over some time.
    std::pair<float, float> Sweep(const float& value, Seconds time) {
        std::pair range{value, value};
        // The condition is there for its side effect: it widens the range each time it is asked
        // and always answers false, so the wait lasts the whole time. The value is a reference and
        // is read afresh.
        WaitUntil([&] { return range = {std::min(range.first, value), std::max(range.second, value)}, false; }, time);
        return range;
    }

    Image& image = Spawn<Image>("image", "picture");
    SceneObject& object = image.Object();
};

TEST_F(Tweening, OneReadsItsStartWhenItBeginsToPlayAndEasesOut) {
    tweens::MoveX(object, 200, 1s).After(500ms).With({Note("start"), Note("end")});
    // Moved during the delay, so the tween must set out from 100 and not from 0. Halfway through
    // its second it has covered three quarters of the way to 200, which gives 175.
    object.position.x = 100;
    Wait(480ms);
    EXPECT_THAT(diary, IsEmpty());

    Wait(520ms);
    EXPECT_THAT(diary, ElementsAre("start"));
    EXPECT_NEAR(object.position.x, 175, 0.01);

    Wait(500ms);
    EXPECT_THAT(diary, ElementsAre("start", "end"));
}

TEST_F(Tweening, NoneCallsBackInsideTheCallThatMadeItNorInTheFrameOfTheOneBefore) {
    const auto second = [this] { tweens::Scale(object, 3, 0s).With({Note("start"), Note("end")}); };
    tweens::Scale(object, 2, 0s).Then(second);
    EXPECT_EQ(object.scale, 1);

    // The first tween ends in this frame and makes the second, whose callbacks must wait for the
    // next one although it takes no time.
    Frame();
    EXPECT_THAT(diary, IsEmpty());
    Frame();
    EXPECT_THAT(diary, ElementsAre("start", "end"));
}

TEST_F(Tweening, SeveralPlayOnAHiddenObjectAndEndExactlyOnTheirTargets) {
    // A large start and a third that has no exact float would leave a rounding error, so the exact
    // comparisons hold only if the end value is set outright.
    object.position = {1e4F, 1.0F / 3};
    object.rotation = 10;
    object.SetActive(false);
    tweens::Move(object, {0.1F, -0.7F}, 333ms);
    tweens::Scale(object, 0.3F, 70ms);
    tweens::RotateBy(object, -380, 500ms);
    // The fade follows the tint, and 250 + 110 ms are over well within the 500. It takes the alpha
    // from 4 to 255.
    tweens::Tint(image, {1, 2, 3, 4}, 250ms).Then([this] { tweens::Fade(image, 1, 110ms); });

    Wait(500ms);

    EXPECT_EQ(object.position, (Vec2{0.1F, -0.7F}));
    EXPECT_EQ(object.scale, 0.3F);
    // 10 - 380 is -370: the angle is not brought back into one turn.
    EXPECT_EQ(object.rotation, -370);
    EXPECT_EQ(image.colour, (Colour{1, 2, 3, 255}));
}

TEST_F(Tweening, TwoOnOneValueBothEndAndTheLaterHasTheLastWord) {
    tweens::MoveX(object, -100, 700ms).Then(Note("left"));
    tweens::MoveX(object, 100, 700ms).Then(Note("right"));
    Wait(700ms);

    EXPECT_THAT(diary, ElementsAre("left", "right"));
    EXPECT_EQ(object.position.x, 100);
}

TEST_F(Tweening, AJumpAndAShakeEndWhereTheyBegan) {
    object.position = {7, 9};
    tweens::Jump(object, 20, 2, 450ms);
    // Two jumps of 20 from a height of 9 peak at 29. Frames may fall beside the very top, so only
    // that end has some leeway.
    EXPECT_THAT(Sweep(object.position.y, 500ms), testing::Pair(9, testing::FloatNear(29, 0.2F)));
    tweens::Shake(object, {20, 0}, 10, 700ms);
    EXPECT_THAT(Sweep(object.position.x, 700ms), testing::Pair(testing::FloatNear(-13, 1), testing::FloatNear(27, 1)));

    EXPECT_EQ(object.position, (Vec2{7, 9}));
}

TEST_F(Tweening, AYoyoGoesOnUntilItIsKilled) {
    tweens::MoveX(object, 50, 1s).Yoyo().Then(Note("end"));
    Wait(10s);
    EXPECT_THAT(Sweep(object.position.x, 2s), testing::Pair(testing::FloatNear(0, 0.1F), testing::FloatNear(50, 0.1F)));

    // Killing a tween drops it without its end callback, and the engine has nothing left to wake
    // for.
    tweens::Kill(object);
    Frame();
    EXPECT_GT(TheEngine().IdleFor(), 1min);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Tweening, OneDiesWithItsObjectAndLetsGoOfWhatItHeld) {
    // The hold lives in the callback's capture. It is let go when the tween is thrown away, though
    // the callback itself never runs.
    tweens::Fade(image, 0, 1s).Then([hold = TheEngine().HoldInput()] { ADD_FAILURE(); });
    Wait(500ms);
    EXPECT_TRUE(TheEngine().IsInputHeld());

    TheEngine().scenes.Unload("image");
    Wait(2s);
    EXPECT_FALSE(TheEngine().IsInputHeld());
}

TEST_F(Tweening, TypingReplacesWholeCharacters) {
    Text& text = Spawn<Text>("text", TextStyle{}, "0/30");
    tweens::Type(text, "ľaď", 1s);
    WaitUntil(
        [&] {
            // Notes the text only when it has changed, so the diary holds each stage once. Two of
            // the letters take more than one byte, and a split one would show up here.
            if (diary.empty() || diary.back() != text.text)
                diary.push_back(text.text);
            return false;
        },
        1s);

    EXPECT_THAT(diary, ElementsAre("0/30", "ľ/30", "ľa30", "ľaď0", "ľaď"));
}

} // namespace
} // namespace quorvex
