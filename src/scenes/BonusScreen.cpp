/*
 * Builds the bonus screen from top to bottom: a large token, a row with the total and the
 * countdown, three game buttons and a foot. The parts come before BonusGO, which takes the ones it
 * works with, so an action that needs the component is bound at the end or looks it up when
 * clicked.
 */
#include "gameplay/screens/BonusGO.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"

namespace quorvex {

namespace {

using namespace theme;

// Three buttons and two gaps fill the row exactly.
constexpr Vec2 gameSize{(rowWidth - 2 * gap) / 3, 480};

struct Game {
    SceneObject& icon;
    BonusGO::Score score;
};

Game AddGame(SceneObject& row, GV::SpecialMinihra kind, const std::string& icon) {
    // The value of the kind is also its column, so the three kinds have to be 0, 1 and 2.
    Button& button =
        AddButton(row, icon, tealButton, At({Column(static_cast<int>(kind), 3, gameSize.x + gap), 0}, gameSize));
    // Looks the screen up at the click, because BonusGO does not exist yet when the buttons are
    // made.
    button.onClick = [kind] { BonusGO::Instance().MiniHraKlik(kind); };
    SceneObject& game = button.Object();
    return {AddIcon(game, icon, {0, 70}, 200).Object(),
            {AddText(game, "count", Light(52), At({0, -68}, {240, 70})),
             AddPercentage(game, "share", 52, At({0, -156}, {220, 96}))}};
}

} // namespace

void AddBonusScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "bonus");
    root.Add<BonusBack>();
    SceneObject& content = root.AddChild("panel", Fill());

    const float air = ByHeight(0, 40);
    // Spare height goes into four equal strips, and each section sits one more of them down: with
    // air at 40 the page is 1640 high and the games begin 120 lower.
    const Page page(content, 1480 + 4 * air);
    SceneObject& head = page.sheet.AddChild("head", At({0, -330 - air}, {rowWidth, 400}, topEdge));
    // Made before the token so that the glow lies behind it.
    SceneObject& glow = AddPicture(head, "ui/glow", At({}, {600, 600})).Object();
    SceneObject& token = AddTokens(head, "token", At({}, {360, 360}));
    token.Add<Button>().onClick = BonusGO::VelkyTokenClick;

    SceneObject& status = page.sheet.AddChild("status", At({0, -620 - 2 * air}, {rowWidth, 120}, topEdge));
    constexpr Vec2 pillSize{(rowWidth - gap) / 2, 120};
    Text& total = AddPercentage(status, "total", 72, At({-(pillSize.x + gap) / 2, 0}, pillSize));
    // AddPercentage returns the text, and its parent is the pill that the small token goes on.
    SceneObject& totalPill = *total.Object().Parent();
    // Sets the number 48 right of the middle, to make room for that token.
    total.Object().position.x = pillSize.y * 0.4F;
    Text& countdown = AddBadge(status, "lock", "", darkPill, Light(60), At({(pillSize.x + gap) / 2, 0}, pillSize));
    SceneObject& lockPill = *countdown.Object().Parent();
    const Layout lock = At({70, 4}, {86, 95}, leftEdge);

    SceneObject& games = page.sheet.AddChild("games", At({0, -960 - 3 * air}, {rowWidth, gameSize.y}, topEdge));
    const Game choice = AddGame(games, GV::SpecialMinihra::MOZNOSTI, "game-choice");
    const Game trueFalse = AddGame(games, GV::SpecialMinihra::TF, "game-true-false");
    const Game pairs = AddGame(games, GV::SpecialMinihra::PEXESO, "game-pairs");
    content.Add<AnimationsBonusCont>(std::vector{&choice.icon, &trueFalse.icon, &pairs.icon});

    // The trophy takes the place of the button once the level is complete.
    const Layout foot = At({0, 150}, {560, buttonHeight}, bottomEdge);
    SceneObject& done = page.sheet.AddChild("done", foot);
    AddIcon(done, "trophy", {}, 140);
    for (const float x : {-160.0F, 160.0F})
        AddPicture(done, "ui/star", At({x, 0}, {110, 110}));
    Button& skip = AddButton(page.sheet, "skip", goldButton, foot);
    auto& screen = root.Add<BonusGO>(BonusGO::Widgets{
        .nazovBonusu = page.AddTitle(),
        .tokenyVelke = token,
        .tokenyMale = AddTokens(totalPill, "smallToken", At({60, 0}, {132, 132}, leftEdge)),
        .glow = glow,
        .celkovePercento = total,
        .moznosti = choice.score,
        .tf = trueFalse.score,
        .pexeso = pairs.score,
        .lockOpen = AddPicture(lockPill, "ui/lock-open", lock).Object(),
        .lockClosed = AddPicture(lockPill, "ui/lock-closed", lock).Object(),
        .lockCasovac = countdown,
        .skipButton = skip.Object(),
        .skipButtonText = AddCaption(skip.Object(), Ink(56)),
    });
    skip.onClick = std::bind_front(&BonusGO::SkipnutLevel, &screen);
}

} // namespace quorvex
