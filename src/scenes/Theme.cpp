/*
 * Turns the theme's measures into layouts and scene objects. The layout functions only calculate,
 * while the Add functions create children and build on one another: an icon is a picture, a button
 * is a box with a Button on it, and a badge is a box with an icon and a text. Heights are read
 * from the device at the moment of the call, so a screen is laid out for the size it had when it
 * was built.
 */
#include "scenes/Theme.h"

#include "core/ScreenFit.h"
#include "persistence/DatabaseQuestionManagerGO.h"
#include "platform/Platform.h"

#include <numeric>

namespace quorvex::theme {
namespace {

// The banner rises 100 above the page and hangs 220 - 100 = 120 into it; Page::headHeight of 132
// leaves 12 clear below.
constexpr Vec2 bannerSize{920, 220};
/// How far a page's banner stands out above it.
constexpr float bannerOverhang = 100;

} // namespace

float ScreenHeight() {
    return Device().graphics.ScreenSize().y;
}

// Interpolates linearly and rounds to a whole pixel: ByHeight(200, 250) on a 2160 screen is
// halfway, 225. The result isn't clamped, so a screen outside 1920 to 2400 gets a value outside
// the two given.
float ByHeight(float shortest, float tallest) {
    return std::round(
        std::lerp(shortest, tallest, (ScreenHeight() - shortestScreen) / (tallestScreen - shortestScreen)));
}

// Both anchors are the same point, so sizeDelta is the full size and doesn't depend on the
// parent's.
Layout At(Vec2 place, Vec2 size, Vec2 from) {
    return {.anchorMin = from, .anchorMax = from, .position = place, .sizeDelta = size};
}

// The anchors span the parent, so sizeDelta is the difference from its size: a margin of 20 on
// both sides makes it -40. The shift moves the rectangle without resizing it.
Layout Fill(Vec2 margin, Vec2 shift) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = shift, .sizeDelta = margin * -2};
}

// Three items at a pitch of 300 stand at -300, 0 and 300; two stand at -150 and 150.
float Column(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

// Free room is split into one more space than there are rows, so it also lies above the first and
// below the last, and an empty list doesn't divide by zero. On a 1920 screen, two rows of 500 with
// 280 kept free leave 430, so each space is 143.3 and the centres are 357 and -287. The heights
// must fit, or the spacing turns negative.
std::vector<Layout> Rows(std::initializer_list<float> heights, float keptFree) {
    const float room = ScreenHeight() - hudHeight - keptFree - std::accumulate(heights.begin(), heights.end(), 0.0F);
    const float spacing = room / static_cast<float>(heights.size() + 1);
    std::vector<Layout> rows;
    float top = ScreenHeight() / 2 - hudHeight - spacing;
    for (const float height : heights) {
        // Only the place is rounded; `top` keeps its fraction, so rounding errors don't add up
        // from row to row.
        rows.push_back(At({0, std::round(top - height / 2)}, {pageWidth, height}));
        top -= height + spacing;
    }
    return rows;
}

SceneObject& AddScreenRoot(SceneObject& canvas, const std::string& name) {
    SceneObject& root = canvas.AddChild(name, Fill());
    root.Add<SafeAreaFitter>();
    return root;
}

SceneObject& AddBox(SceneObject& parent, const std::string& name, Skin skin, const Layout& layout) {
    return parent.AddChild(name, layout).Add<Image>(skin.picture, skin.border).Object();
}

Image& AddPicture(SceneObject& parent, const std::string& picture, const Layout& layout) {
    // The child is named by what follows the last slash, so "ui/banner" becomes "banner". Without
    // a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return parent.AddChild(picture.substr(picture.rfind('/') + 1), layout).Add<Image>(picture);
}

Image& AddIcon(SceneObject& parent, const std::string& icon, Vec2 place, float size, Vec2 from) {
    return AddPicture(parent, "icons/" + icon, At(place, {size, size}, from));
}

Text& AddText(SceneObject& parent, const std::string& name, const TextStyle& style, const Layout& layout) {
    return parent.AddChild(name, layout).Add<Text>(style);
}

Button& AddButton(SceneObject& parent, const std::string& name, Skin skin, const Layout& layout) {
    return AddBox(parent, name, skin, layout).Add<Button>();
}

Button& AddIconButton(SceneObject& parent, const std::string& icon, Skin skin, const Layout& layout) {
    Button& button = AddButton(parent, icon, skin, layout);
    // The icon takes 62% of the button's height, so 160 gives 99. The layout must therefore carry
    // a real size, as At gives; the sizeDelta of Fill is only a difference.
    AddIcon(button.Object(), icon, {0, lift}, std::round(layout.sizeDelta.y * 0.62F));
    return button;
}

Text& AddCaption(SceneObject& button, const TextStyle& style) {
    return AddText(button, "caption", style, Fill({gap, gap}, {0, lift}));
}

Tile AddTile(SceneObject& parent, const std::string& name, float textSize, const Layout& layout) {
    Button& button = AddButton(parent, name, face, layout);
    const Tile tile{&button, button.Object().Get<Image>(), &AddCaption(button.Object(), Ink(textSize))};
    // The tile is const, but it holds pointers, so the label behind it can still be changed.
    tile.label->ground = tile.face;
    return tile;
}

// Proportions follow the pill's height. At 96, the icon is 104 wide and centred 38 from the left
// end, so it sticks out on the left, and the text runs from 88 to 17 short of the right end. The
// pill itself is the parent of the returned text.
Text& AddBadge(SceneObject& parent, const std::string& name, const std::string& icon, Skin skin, const TextStyle& style,
               const Layout& layout) {
    SceneObject& pill = AddBox(parent, name, skin, layout);
    const float height = layout.sizeDelta.y;
    // An empty name adds no icon, but the text keeps the same offset to the right.
    if (!icon.empty())
        AddIcon(pill, icon, {height * 0.4F, 0}, height + 8, leftEdge);
    return AddText(pill, "value", style, Fill({height * 0.55F, 0}, {height * 0.37F, 0}));
}

Text& AddPercentage(SceneObject& parent, const std::string& name, float textSize, const Layout& layout) {
    Text& value = AddText(AddBox(parent, name, lightPill, layout), "value", Ink(textSize), Fill({gap, 0}));
    value.suffix = '%';
    return value;
}

Text& AddAdvertStatus(SceneObject& parent, const Layout& layout) {
    return AddText(parent, "advertStatus", {.size = 36, .colour = teal}, layout);
}

// Leaves room for the money bar, the banner's overhang and a padding at the bottom: 1920 - 210 -
// 100 - 40 = 1570.
float Page::FullHeight() {
    return ScreenHeight() - hudHeight - bannerOverhang - padding;
}

// The centre lies at (40 - 210 - 100) / 2 = -135. A page of full height then has its banner
// touching the money bar and its foot 40 above the screen's bottom; a shorter one is centred in
// the same room. The sheet must stay declared before the banner, which is created as its child.
Page::Page(SceneObject& screenPanel, float height)
    : sheet(
          AddBox(screenPanel, "page", panel, At({0, (padding - hudHeight - bannerOverhang) / 2}, {pageWidth, height}))),
      banner(AddPicture(sheet, "ui/banner", At({0, bannerOverhang - bannerSize.y / 2}, bannerSize, topEdge)).Object()) {
}

Text& Page::AddTitle() const {
    return AddText(banner, "title", Light(68), At({0, gap}, {660, 120}));
}

void Page::AddEmblem(const std::string& icon) const {
    AddIcon(banner, icon, {0, gap}, 112);
}

std::string TokenPicture(int levelId) {
    return "tokens/" + std::to_string(levelId);
}

// Reads the level settings once, at the call, so they must be filled by then. The tokens all fill
// the same rectangle, so showing one means activating the child with that level's id;
// TokenPicture(7) gives "tokens/7" and thus a child named "7".
SceneObject& AddTokens(SceneObject& parent, const std::string& name, const Layout& layout) {
    SceneObject& tokens = parent.AddChild(name, layout);
    for (const auto& level : DatabaseQuestionManagerGO::Instance().specialQuestionsSettings.nastavenia)
        AddPicture(tokens, TokenPicture(level.level_id), Fill()).Object().SetActive(false);
    return tokens;
}

} // namespace quorvex::theme
