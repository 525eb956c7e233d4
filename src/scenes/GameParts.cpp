/*
 * Builds the pieces that several game screens share: the status row, the question panel and the
 * hint bar with its hints. Each function hangs new objects under the parent it is given and
 * returns the part that its caller fills, moves or binds.
 */
#include "scenes/GameParts.h"

namespace quorvex::theme {
namespace {

constexpr Vec2 pillSize{290, StatusRow::height};

/// On gold, both the white and the dark red of the countdown show.
Text& AddClockFace(SceneObject& row) {
    Text& time =
        AddBadge(row, "clock", "clock", lightPill, Outlined(64), At({-pillSize.x / 2, 0}, pillSize, rightEdge));
    time.Object().Parent()->Get<Image>()->colour = gold;
    return time;
}

} // namespace

// The members are set in the order the header declares them, so `row` is ready when the other two
// hang from it.
StatusRow::StatusRow(SceneObject& screen, const Layout& layout)
    : row(screen.AddChild("status", layout)),
      progress(AddText(AddBox(row, "progress", lightPill, At({pillSize.x / 2, 0}, pillSize, leftEdge)), "value",
                       Ink(60), Fill({gap, 0}))),
      clock(row.Add<TimeCounter>(AddClockFace(row))) {}

Text& AddQuestionPanel(SceneObject& screen, const Layout& layout) {
    return AddText(AddBox(screen, "question", panel, layout), "text", Ink(ByHeight(68, 78)),
                   Fill({padding + gap, padding}, {0, lift}));
}

SceneObject& AddHintBar(SceneObject& screen) {
    // Half the height plus a margin puts the bar's top 10 to 40 under the screen's edge, depending
    // on the screen's height.
    return screen.AddChild("hints",
                           At({0, -hintBarHeight / 2 - ByHeight(10, 40)}, {pageWidth, hintBarHeight}, bottomEdge));
}

HintButton::Widgets AddHintWidgets(SceneObject& bar, const std::string& icon, float x) {
    SceneObject& hint = bar.AddChild(icon + "Hint", At({x, 0}, {}));
    Button& button = AddIconButton(hint, icon, roundFace, At({0, 44}, {184, 184}));
    return {button, AddBadge(hint, "price", "coin", darkPill, Light(52), At({0, -84}, {210, 96}))};
}

} // namespace quorvex::theme
