/*
 * Checks how a text is broken into lines, shrunk and coloured, judged by what reaches the
 * simulated screen. Set gives the text new content, draws at once and returns each line behind its
 * size. In these tests a character is half as wide as the size, so ten of them fill the 300 of the
 * box at 60.
 */
#include "platform/engine/Text.h"

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;

/// A box with room for two lines of ten characters at the full size.
class TextLayout : public EngineFixture {
protected:
    TextLayout() { text.Object().sizeDelta = {300, 150}; }

    /// Each drawn line, after its size.
    std::vector<std::string> Set(const std::string& content) {
        text.text = content;
        TheEngine().Draw();
        std::vector<std::string> lines;
        for (const Drawing& drawing : device.graphics.shown) {
            const auto& line = std::get<TextLine>(drawing.what);
            lines.push_back(fmt::format("{:g} {}", line.size, line.text));
        }
        return lines;
    }

    Text& text = Spawn<Text>("text", TextStyle{.size = 60, .minSize = 34, .colour = {0, 0, 0}});
};

TEST_F(TextLayout, WrapsAtBlanksAndShrinksOnlyAsFarAsItMust) {
    EXPECT_THAT(Set("ľúbi čaj ž"), ElementsAre("60 ľúbi čaj ž"));
    // Twelve characters of 25 each fill the 300 exactly, so 50 is the largest size that fits.
    EXPECT_THAT(Set("twelveletter"), ElementsAre("50 twelveletter"));
    // At 60 this would take three lines and the box has room for two. At 50 a line holds twelve
    // characters, and two are enough.
    EXPECT_THAT(Set("three lines at full size"), ElementsAre("50 three lines", "50 at full size"));
    EXPECT_THAT(Set("one two three"), ElementsAre("60 one two", "60 three"));
    // The lines are 72 apart, 1.2 times their size, and lie evenly about the middle of the box.
    EXPECT_EQ(device.graphics.shown[0].centre, (Vec2{540, 960 + 36}));
    EXPECT_EQ(device.graphics.shown[1].centre, (Vec2{540, 960 - 36}));

    text.Object().sizeDelta.x = 600;
    EXPECT_THAT(Set("one two three"), ElementsAre("60 one two three"));
}

TEST_F(TextLayout, NeverGoesBelowItsLeastSizeAndSaysWhatWouldNotFit) {
    // At the least size of 34 a character is 17 wide: 17 of them take 289 of the 300, but 18 would
    // need 306.
    EXPECT_TRUE(text.Fits(std::string(17, 'm')));
    EXPECT_FALSE(text.Fits(std::string(18, 'm')));
    EXPECT_THAT(Set(std::string(30, 'm')), ElementsAre("34 " + std::string(30, 'm')));
}

TEST_F(TextLayout, TurnsLightOnAFaceThatTurnsDark) {
    Image face("face");
    text.ground = &face;
    Set("answer");
    EXPECT_EQ(device.graphics.shown[0].colour, (Colour{0, 0, 0}));

    face.colour = {171, 23, 32};
    Set("answer");
    EXPECT_EQ(device.graphics.shown[0].colour, (Colour{255, 255, 255}));
}

} // namespace
} // namespace quorvex
