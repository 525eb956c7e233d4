/*
 * Builds the achievements screen and the notice of a single achievement, which share the functions
 * for the medal and the texts. Objects come first, then the component that gets them, and the
 * button actions last, because these are bound to a pointer to that component.
 */
#include "platform/engine/ScrollList.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "services/achievements/AchievementsValidator.h"
#include "ui/screens/AchievementyGO.h"
#include "ui/screens/BackHandlers.h"

namespace quorvex {

namespace {

using namespace theme;

constexpr float rowHeight = 190;
constexpr float rowPitch = rowHeight + 14;

// An achievement reads the same in the list and on its notice.
SceneObject& AddMedal(SceneObject& row, const std::string& picture) {
    return AddPicture(row, picture, At({92, 0}, {126, 144}, leftEdge)).Object();
}

Text& AddName(SceneObject& row) {
    return AddText(row, "name", Left({.size = 50, .colour = teal}), At({535, 44}, {710, 62}, leftEdge));
}

Text& AddDescription(SceneObject& row) {
    return AddText(row, "description", Left(Ink(40)), At({535, -32}, {710, 92}, leftEdge));
}

void AddList(SceneObject& sheet, const Layout& layout) {
    const auto achievements = AchievementsValidator::InCheckOrder();
    // The last row has no gap after it: 3 achievements take 2 * 204 + 190 = 598.
    const float height = static_cast<float>(achievements.size() - 1) * rowPitch + rowHeight;
    SceneObject& window = sheet.AddChild("list", layout);
    SceneObject& rows = window.AddChild(
        "rows", {.anchorMin = topEdge, .anchorMax = topEdge, .pivot = topEdge, .sizeDelta = {rowWidth, height}});
    SceneObject& track = sheet.AddChild("track", layout);
    constexpr Vec2 corner{1, 1};
    // The thumb's right edge lies 26 beyond the track's and it is 18 wide, which leaves 8 between
    // it and the list.
    const Layout thumb{
        .anchorMin = corner, .anchorMax = corner, .pivot = corner, .position = {26, 0}, .sizeDelta = {18, 130}};
    window.Add<ScrollList>(rows).thumb = &AddPicture(track, "ui/thumb", thumb).Object();

    // A row is placed by its middle, measured down from the top of the strip: -95, then -299, then
    // -503, whose lower edge is at -598.
    float y = -rowHeight / 2;
    for (const auto achievement : achievements) {
        const std::string title(AchievementsData::GetAchievementConstatFromEnum(achievement));
        SceneObject& row = AddBox(rows, title, card, At({0, y}, {rowWidth, rowHeight}, topEdge));
        // Both medals share one spot; the braces build them in order, so the gold one follows the
        // plain one.
        row.Add<AchievementItemGO>(achievement, AchievementItemGO::Widgets{AddName(row), AddDescription(row),
                                                                           AddMedal(row, "ui/medal"),
                                                                           AddMedal(row, "ui/medal-gold")});
        y -= rowPitch;
    }
}

} // namespace

void AddAchievementsScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "achievements");
    root.Add<AchievementyBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsAchievementyCont>();

    const Page page(content, Page::FullHeight());
    page.AddEmblem("trophy");
    constexpr float footHeight = 220;
    // Equal margins of half the sum, shifted by half the difference, leave headHeight free above
    // and footHeight below.
    AddList(page.sheet, Fill({padding, (Page::headHeight + footHeight) / 2}, {0, (footHeight - Page::headHeight) / 2}));

    const Layout foot = At({0, 122}, {420, 150}, bottomEdge);
    Button& signIn = AddIconButton(page.sheet, "sign-in", tealButton, foot);
    Button& signOut = AddIconButton(page.sheet, "sign-out", goldButton, foot);
    auto& screen = root.Add<AchievementyGO>(signIn.Object(), signOut.Object());
    signIn.onClick = std::bind_front(&AchievementyGO::LoginClick, &screen);
    signOut.onClick = std::bind_front(&AchievementyGO::LogoutClick, &screen);
}

void AddAchievementNotice(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "achievementNotice");
    // The middle is 150 below the root's edge and half the height is 120, so the notice begins 30
    // out of view.
    SceneObject& notice = AddBox(root, "panel", panel, At({0, -150}, {pageWidth, 240}, bottomEdge));
    notice.Add<AnimationsAchievementsShowerCont>();
    // As large as a row of the list, so that the shared offsets fit.
    SceneObject& row = notice.AddChild("row", At({0, lift}, {rowWidth, rowHeight}));
    AddMedal(row, "ui/medal-gold");
    root.Add<AchievementsShowerGO>(AddName(row), AddDescription(row));
}

} // namespace quorvex
