/*
 * Builds the overlay at the top of the canvas: a bar of three counters and a button for each upper
 * corner. Each of these gets a screen root with a component of its own. They are first laid out
 * beyond the top edge, out of sight, and the animation components are handed the parts that move
 * or sit on them.
 */
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/HudCounters.h"
#include "ui/screens/Shells.h"

namespace quorvex {

namespace {

using namespace theme;

/// From the top edge to the middle of the bar and of the corner buttons.
constexpr float hudLine = 110;
constexpr float cornerButtonSize = 150;

/// Adds a counter, and returns the icon that floats up to it.
template <class Counter>
Image& AddCounter(SceneObject& bar, int column, const std::string& name, const std::string& icon) {
    Text& value = AddBadge(bar, name, icon, darkPill, Light(52), At({Column(column, 3, 288), 0}, {252, 96}));
    SceneObject& pill = *value.Object().Parent();
    pill.Add<Counter>(value);

    Image& floating = AddIcon(pill, icon, {38, -170}, 88, leftEdge);
    // The icon starts switched off and is handed to the bar's animation.
    floating.Object().SetActive(false);
    return floating;
}

void AddMoneyBar(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "hud");
    root.Add<PenezeStatsGO>();
    // The bar is 200 high and centred 110 above the edge, so its lower side is 10 off the screen.
    SceneObject& bar = root.AddChild("bar", At({0, hudLine}, {860, 200}, topEdge));
    bar.Add<LivesRefillGO>(AddText(bar, "refill", Outlined(40), At({Column(0, 3, 288) + 32, -76}, {220, 56})));

    constexpr float slotOffset = 86;
    bar.Add<AnimationsPeneteStatsCont>(AnimationsPeneteStatsCont::Parts{
        .hlavnyRect = bar,
        .lavo = -slotOffset,
        .stred = 0,
        .pravo = slotOffset,
        .livesAnimImg = AddCounter<LivesGO>(bar, 0, "lives", "heart"),
        .coinsAnimImg = AddCounter<CoinesGO>(bar, 1, "coins", "coin"),
        .dollarsAnimImg = AddCounter<DollarsGO>(bar, 2, "dollars", "dollar"),
    });
}

/// `side` is -1 for the upper left corner and 1 for the upper right.
template <class Shell, class Container>
void AddCornerButton(SceneObject& canvas, const std::string& name, const std::string& icon, float side) {
    SceneObject& root = AddScreenRoot(canvas, name);
    root.Add<Shell>();
    SceneObject& corner =
        root.AddChild("corner", At({side * (screenWidth / 2 - gap - cornerButtonSize / 2), -hudLine}, {}, topEdge));
    // The button starts 200 further out and 200 higher than its corner. The corner is 110 under
    // the edge, so the button's centre is 90 above it, and with half a height of 75 it clears the
    // screen by 15.
    Button& button =
        AddIconButton(corner, icon, roundTeal, At({side * 200, 200}, {cornerButtonSize, cornerButtonSize}));
    button.Object().Add<Container>();
    button.onClick = Shell::Click;
}

} // namespace

void AddHud(SceneObject& canvas) {
    AddMoneyBar(canvas);
    AddCornerButton<BackGO, AnimationsBackCont>(canvas, "backButton", "back", -1);
    AddCornerButton<AchievementyGombikGO, AnimationsAchievementyGombikCont>(canvas, "achievementsButton", "trophy", 1);
}

} // namespace quorvex
