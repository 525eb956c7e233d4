#pragma once

#include "gameplay/screens/Tile.h"

#include <initializer_list>

/// The look that all screens share: one palette, one spacing scale, and one set of panels, buttons and texts.
/// Sizes are logical pixels, and places are offsets from the middle of the parent unless told otherwise.
namespace quorvex::theme {

// The screen.
inline constexpr float screenWidth = 1080;
inline constexpr float shortestScreen = 1920;
inline constexpr float tallestScreen = 2400;
/// What the money bar and the corner buttons take from the top, and the bar of hints from the bottom.
inline constexpr float hudHeight = 210;
inline constexpr float hintBarHeight = 280;
float ScreenHeight();
/// A measure that grows with the screen, between its values on the shortest and on the tallest.
float ByHeight(float shortest, float tallest);

// Spacing.
inline constexpr float gap = 20;
inline constexpr float padding = 2 * gap;
inline constexpr float pageWidth = screenWidth - 2 * padding;
inline constexpr float rowWidth = pageWidth - 2 * padding;
/// Buttons and faces stand on a lip, which lifts what is written on them.
inline constexpr float lift = 6;
inline constexpr float buttonHeight = 160;

// Colours.
inline constexpr Colour ink{0x3B, 0x2A, 0x3F};
inline constexpr Colour white{};
inline constexpr Colour gold{0xFF, 0xC9, 0x50};
inline constexpr Colour teal{0x0F, 0x52, 0x5C};

// Texts, by their largest size.
constexpr TextStyle Ink(float size) {
    return {.size = size, .colour = ink, .dark = ink};
}
constexpr TextStyle Light(float size) {
    return {.size = size, .colour = white, .dark = ink};
}
/// Reads on anything, and in any colour.
constexpr TextStyle Outlined(float size) {
    return {.size = size, .colour = white, .outline = size < 48 ? 4.0F : 5.0F, .dark = ink};
}
constexpr TextStyle Left(TextStyle style) {
    style.align = TextStyle::Align::Left;
    return style;
}

/// A picture that stretches to any size and keeps its corners. Of the buttons, leaf leads on, coral refuses or
/// destroys, gold invites, and teal does the rest.
struct Skin {
    const char* picture;
    float border;
};
inline constexpr Skin panel{"ui/panel", 80};
inline constexpr Skin card{"ui/card", 56};
inline constexpr Skin face{"ui/face", 56};
inline constexpr Skin cardBack{"ui/card-back", 56};
inline constexpr Skin tealButton{"ui/button-teal", 56};
inline constexpr Skin coralButton{"ui/button-coral", 56};
inline constexpr Skin leafButton{"ui/button-leaf", 56};
inline constexpr Skin goldButton{"ui/button-gold", 56};
inline constexpr Skin darkPill{"ui/pill-dark", 48};
inline constexpr Skin lightPill{"ui/pill-light", 48};
inline constexpr Skin roundFace{"ui/round-face", 0};
inline constexpr Skin roundTeal{"ui/round-teal", 0};

// Layouts.
inline constexpr Vec2 topEdge{0.5F, 1};
inline constexpr Vec2 bottomEdge{0.5F, 0};
inline constexpr Vec2 leftEdge{0, 0.5F};
inline constexpr Vec2 rightEdge{1, 0.5F};
/// Centred on `place`, which counts from a point of the parent.
Layout At(Vec2 place, Vec2 size, Vec2 from = {0.5F, 0.5F});
/// The parent's rectangle, less a margin on each side.
Layout Fill(Vec2 margin = {}, Vec2 shift = {});
/// The offset of item `index` in a centred row of `count`.
float Column(int index, int count, float pitch);
/// Rows of the page's width, spread evenly between the money bar and what is kept free at the bottom.
std::vector<Layout> Rows(std::initializer_list<float> heights, float keptFree);

// Elements. Each is a new child of `parent`; pictures are named after their files.
SceneObject& AddScreenRoot(SceneObject& canvas, const std::string& name);
SceneObject& AddBox(SceneObject& parent, const std::string& name, Skin skin, const Layout& layout);
Image& AddPicture(SceneObject& parent, const std::string& picture, const Layout& layout);
Image& AddIcon(SceneObject& parent, const std::string& icon, Vec2 place, float size, Vec2 from = {0.5F, 0.5F});
Text& AddText(SceneObject& parent, const std::string& name, const TextStyle& style, const Layout& layout);
Button& AddButton(SceneObject& parent, const std::string& name, Skin skin, const Layout& layout);
Button& AddIconButton(SceneObject& parent, const std::string& icon, Skin skin, const Layout& layout);
/// The text that fills a button or a face.
Text& AddCaption(SceneObject& button, const TextStyle& style);
/// A white face with a text that stays legible when the face is tinted.
Tile AddTile(SceneObject& parent, const std::string& name, float textSize, const Layout& layout);
/// A capsule with an icon over its left end; the result is its text.
Text& AddBadge(SceneObject& parent, const std::string& name, const std::string& icon, Skin skin, const TextStyle& style,
               const Layout& layout);
/// A number followed by a per cent sign.
Text& AddPercentage(SceneObject& parent, const std::string& name, float textSize, const Layout& layout);
/// The line that tells why no advert can be offered.
Text& AddAdvertStatus(SceneObject& parent, const Layout& layout);

/// A cream page under a banner, in the middle of the room below the money bar.
struct Page {
    /// The tallest that a page can be.
    static float FullHeight();
    /// What the banner covers of the page's top.
    static constexpr float headHeight = 132;

    Page(SceneObject& screenPanel, float height);

    Text& AddTitle() const;
    void AddEmblem(const std::string& icon) const;

    SceneObject& sheet;
    SceneObject& banner;
};

// The tokens of the bonus levels.
std::string TokenPicture(int levelId);
/// Every level's token, hidden, as children named by their ids.
SceneObject& AddTokens(SceneObject& parent, const std::string& name, const Layout& layout);

} // namespace quorvex::theme
