/*
 * Draws small SVG pictures and text with SdlGraphics and reads the resulting pixels back. The
 * tests place things in logical units, 1080 across with y pointing up, while the fixture's window
 * has a quarter of that resolution; At translates between the two. Present draws and captures a
 * frame, so it must come before At. The later tests look at the picture cache: what is prepared
 * ahead, what is released, and how large it may grow.
 */
#include "platform/desktop/SdlGraphics.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace testing;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t white = 0xFFFFFF;

/// A quarter of the logical size, with art of its own.
struct Drawn : Test {
    Drawn() {
        std::filesystem::create_directory(assets.Path() / "art");
        Art("white", R"(<rect width="100" height="100" fill="#fff"/>)");
        Art("halves",
            R"(<rect width="100" height="100" fill="#f00"/><rect x="50" width="50" height="100" fill="#0f0"/>)");
        Art("framed", R"(<rect width="100" height="100" rx="30" fill="#f00"/>
                         <rect x="20" y="20" width="60" height="60" fill="#fff"/>)");
    }

    void Art(const std::string& name, std::string_view shapes) const {
        // The stroke width comes without a stroke colour, so by the rules of SVG no outline may
        // appear; one would change the colours at the edges that the tests sample.
        ReplaceFile(assets.Path() / "art" / (name + ".svg"),
                    fmt::format(R"(<svg stroke-width="9" width="100" height="100">{}</svg>)", shapes));
    }

    void Present(const std::vector<Drawing>& drawings) {
        graphics.Present(drawings);
        frame = graphics.Capture();
    }

    // Rows count from the top and y from the bottom: At(500, 1200) reads column 125 of row 539 -
    // 300 = 239. The mask drops the top byte, leaving the colour alone.
    std::uint32_t At(int x, int y) const { return RowOf(*frame, frame->h - 1 - y / 4)[x / 4] & white; }

    TemporaryFolder assets;
    SdlGraphics graphics{assets.Path(), {270, 540}};
    Bitmap frame;
};

TEST_F(Drawn, PicturesAreStretchedTintedClippedAndTurnedWithYUp) {
    // The first picture spans x from 100 to 900. The second would reach from y 200 to 600 but is
    // clipped at 400, and its white takes on the green tint. The third is doubled to 400 by 80 and
    // turned a quarter anticlockwise, so it stands from y 1000 to 1400 with its red left half at
    // the bottom.
    Present({{Picture{"halves", {800, 100}}, {500, 2000}},
             {Picture{"white", {400, 400}}, {400, 400}, {0, 255, 0}, 1, 0, Rect{{0, 0}, {1080, 400}}},
             {Picture{"halves", {200, 40}}, {500, 1200}, {}, 2, 90}});
    EXPECT_THAT((std::array{At(96, 2000), At(100, 2000), At(896, 2000), At(900, 2000)}),
                ElementsAre(black, red, green, black));
    EXPECT_THAT((std::array{At(400, 396), At(400, 400)}), ElementsAre(green, black));
    EXPECT_THAT((std::array{At(500, 1050), At(500, 1350), At(580, 1200)}), ElementsAre(red, green, black));
}

TEST_F(Drawn, NineSlicesKeepTheirCornersAndFrame) {
    // The picture covers 0 to 1000 by 0 to 400, and its frame stays 20 wide: x 16 is red and x 20
    // white. Plain stretching would make the frame 200 wide at the sides. The corners at (0, 0)
    // and (996, 396) stay black because they are rounded.
    Present({{Picture{"framed", {1000, 400}, 40}, {500, 200}}});
    EXPECT_THAT((std::array{At(0, 0), At(40, 0), At(16, 200), At(20, 200), At(500, 200), At(500, 380), At(996, 396)}),
                ElementsAre(black, red, red, white, white, red, black));
}

TEST_F(Drawn, ALandscapeHasNoSeams) {
    // The white reaches past the picture's own edges, so they are fully covered. The red strip at
    // the top lies above y 2000 at both scales, far from the row that is checked.
    Art("sky",
        R"(<rect x="-1" y="-1" width="102" height="102" fill="#fff"/><rect width="100" height="9" fill="#f00"/>)");
    for (const float scale : {1.0F, 1.07F}) {
        // Uneven steps and the scale of 1.07 place the picture at fractions of a pixel. It is wide
        // enough to cover the screen throughout: at -3000 it still reaches to 1500.
        for (float x = -3000; x < 4000; x += 701.3F) {
            Present({{Picture{"sky", {9001, 2400}}, {x, 1080}, {}, scale}});
            for (int column = 0; column < 1080; column += 4)
                ASSERT_EQ(At(column, 1000), white) << x << " " << column;
        }
    }
}

TEST_F(Drawn, TextFillsTheWidthThatWasMeasured) {
    const std::string text = "Hľadá sa MAMUT H";
    // The letters are filled green and outlined red, so the two can be told apart by colour. The
    // empty line is there to show that it draws without trouble.
    Present({{TextLine{text, 100, 8, {255, 0, 0}}, {540, 1000}, {0, 255, 0}}, {TextLine{"", 100}}});
    std::set<int> filled;
    std::set<int> outlined;
    for (int x = 0; x < 1080; x += 4) {
        for (int y = 900; y < 1100; y += 4) {
            if (At(x, y) == green)
                filled.insert(x);
            if (At(x, y) == red)
                outlined.insert(x);
        }
    }

    // TextWidth is for a size of 1, hence the factor of 100. The tolerance of 16 units is four
    // pixels of this window.
    const float half = graphics.TextWidth(text) * 100 / 2;
    ASSERT_FALSE(filled.empty() || outlined.empty());
    EXPECT_NEAR(*filled.begin(), 540 - half, 16);
    EXPECT_NEAR(*filled.rbegin(), 540 + half, 16);
    EXPECT_LT(*outlined.begin(), *filled.begin());
    EXPECT_TRUE(graphics.HasGlyph(U'Ľ'));
    EXPECT_FALSE(graphics.HasGlyph(U'♯'));
}

TEST_F(Drawn, AWindowOfAnotherShapeGetsBars) {
    // A height of 192 for 1920 units makes the scale 0.1, so the screen is 108 pixels wide with
    // bars of (400 - 108) / 2 = 146 on either side.
    SdlGraphics wide(assets.Path(), {400, 192});
    EXPECT_EQ(wide.ScreenSize(), (Vec2{1080, 1920}));
    wide.Present(std::array{Drawing{Picture{"white", {5000, 5000}}, {540, 960}}});
    frame = wide.Capture();
    const auto row = RowOf(*frame, 100);
    EXPECT_EQ(std::ranges::count_if(row, [](std::uint32_t pixel) { return (pixel & white) == white; }), 108);
    // PointAt takes fractions of the window with y pointing down, so the left edge of the picture
    // area at the very bottom is the logical origin.
    EXPECT_LT((wide.PointAt({146.0F / 400, 1}) - Vec2{0, 0}).Length(), 0.01);
}

TEST_F(Drawn, ReleasingFreesTheOldLandscapeButNotTheAnnouncedOne) {
    const Picture old{"halves", {4000, 2400}};
    const Picture next{"white", {2000, 2400}};
    // At a quarter of the size, 2000 by 2400 units are 500 by 600 pixels of four bytes each.
    constexpr std::size_t nextBytes = 500 * 600 * 4;
    graphics.Prepare(old);
    Present({{old}});
    graphics.Prepare(next);
    graphics.ReleaseUnused();
    Present({});
    EXPECT_EQ(graphics.CachedBytes(), nextBytes);

    // What was never drawn gives way to the next announcement.
    graphics.Prepare(old);
    graphics.ReleaseUnused();
    // The old landscape is 4000 wide, twice the other, so this is its size alone: the one that was
    // announced but never drawn is gone.
    EXPECT_EQ(graphics.CachedBytes(), 2 * nextBytes);
}

TEST_F(Drawn, AnAnnouncedPictureIsMadeAheadWhileOthersAreDrawn) {
    EXPECT_TRUE(graphics.IsPrepared());
    const Picture landscape{"halves", {40000, 2400}};
    graphics.Prepare(landscape);
    EXPECT_FALSE(graphics.IsPrepared());

    const auto begun = std::chrono::steady_clock::now();
    // Presenting other pictures is what gives the preparation its turns. The limit of 20 seconds
    // makes a preparation that never ends fail the test and not hang it.
    while (!graphics.IsPrepared() && std::chrono::steady_clock::now() < begun + std::chrono::seconds(20))
        Present({{Picture{"white", {100, 100}}}});
    EXPECT_TRUE(graphics.IsPrepared());
    Present({{landscape, {0, 1200}}});
    EXPECT_EQ(At(100, 100), green);
}

TEST_F(Drawn, ShortLivedPicturesAndLinesDoNotPileUp) {
    // Each round has a new picture size and a new text. The pictures alone take at least 250 * 150
    // * 4 = 150,000 bytes each, so keeping all 200 would come to 30 million, far over the bound
    // below.
    for (int i = 0; i < 200; ++i)
        graphics.Present(std::array{Drawing{Picture{"white", {1000, 600 + static_cast<float>(i)}}},
                                    Drawing{TextLine{fmt::format("typed {}", i), 200}}});
    EXPECT_LT(graphics.CachedBytes(), 4'000'000);
}

TEST_F(Drawn, ADamagedPictureIsAnAssetErrorThatNamesIt) {
    // In turn: an empty file, text that isn't SVG, a document cut off inside a tag, and one that
    // gives no size.
    for (const char* contents : {"", "garbage", R"(<svg width="9" height="9"><rect wid)", "<svg></svg>"}) {
        ReplaceFile(assets.Path() / "art/bad.svg", contents);
        EXPECT_THAT([&] { Present({{Picture{"bad", {9, 9}}}}); }, ThrowsMessage<AssetError>(HasSubstr("bad.svg")));
    }
    // A picture that has no file is reported when it is announced, not only when it is drawn.
    EXPECT_THROW(graphics.Prepare({"missing", {9, 9}}), AssetError);
}

} // namespace
} // namespace quorvex
