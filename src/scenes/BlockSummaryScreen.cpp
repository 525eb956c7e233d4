/*
 * Builds the screen that sums up a block, with a chain of 3 and a chain of 4 tokens in the same
 * area; SumarGO gets both, along with the texts and pictures. A chain takes its spacing from the
 * height of the area, so the area must have its size before AddChain runs.
 */
#include "gameplay/screens/SumarGO.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"

namespace quorvex {

namespace {

using namespace theme;

constexpr float tokenSize = 210;
/// How far the tokens swing to either side.
constexpr float swing = 120;

/// Tokens in a zigzag from top to bottom, each with its percentage on its outer side.
SumarGO::Chain AddChain(SceneObject& area, int levels) {
    SumarGO::Chain chain{&area.AddChild("chain" + std::to_string(levels), Fill())};
    // Spreads the tokens evenly, with the first and last half the padding from the edge. It takes
    // at least two levels, as the height is divided by the number of steps between them.
    const float pitch = (area.LocalRect().size.y - padding - tokenSize) / static_cast<float>(levels - 1);
    const auto side = [](int index) { return index % 2 == 0 ? -1.0F : 1.0F; };
    // Column grows with the index, so the minus puts the first token at the top.
    const auto place = [&](int index) { return Vec2{side(index) * swing, -Column(index, levels, pitch)}; };

    // Links come before the tokens to lie behind them, each halfway between two neighbours.
    for (int i = 1; i < levels; ++i)
        chain.ciary.push_back(
            &AddPicture(*chain.root, "ui/link", At((place(i - 1) + place(i)) / 2, {300, 28})).Object());
    for (int i = 0; i < levels; ++i) {
        SceneObject& slot = chain.root->AddChild("slot" + std::to_string(i), At(place(i), {}));
        // Token and share both reach 105 from their middles, so a distance of 215 leaves 5 between
        // them.
        chain.slots.push_back({.percenta = &AddPercentage(slot, "share", 48, At({side(i) * 215, 0}, {210, 96}))});
        chain.slots.back().tokeny = &AddTokens(slot, "token", At({}, {tokenSize, tokenSize}));
    }
    return chain;
}

} // namespace

void AddBlockSummaryScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "blockSummary");
    root.Add<SumarBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsSumarLeveluCont>();

    const float chainHeight = ByHeight(780, 900);
    constexpr float footHeight = 640;
    const Page page(content, Page::headHeight + chainHeight + footHeight);
    SceneObject& area = AddBox(page.sheet, "levels", card,
                               At({0, -Page::headHeight - chainHeight / 2}, {rowWidth, chainHeight}, topEdge));

    // The open and the closed pulley take the same spot.
    const Layout gate = At({-250, 430}, {304, 342}, bottomEdge);
    SceneObject& sum = AddBox(page.sheet, "sum", lightPill, At({190, 420}, {500, 150}, bottomEdge));
    Button& button = AddButton(page.sheet, "action", leafButton, At({0, 140}, {620, buttonHeight}, bottomEdge));
    auto& screen = root.Add<SumarGO>(SumarGO::Widgets{
        .nazovTravelu = page.AddTitle(),
        .sumarPercenta = AddText(sum, "value", Ink(84), Fill({padding, 0})),
        .btnText = AddCaption(button.Object(), Light(60)),
        .kladkaOtvorena = AddPicture(page.sheet, "board/pulley-open", gate).Object(),
        .kladkaZatvorena = AddPicture(page.sheet, "board/pulley-closed", gate).Object(),
        .chains = {AddChain(area, 3), AddChain(area, 4)},
    });
    button.onClick = std::bind_front(&SumarGO::Click, &screen);
}

} // namespace quorvex
