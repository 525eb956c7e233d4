/*
 * Builds the screen where an answer is spelled from letter tiles: a clue, the answer's slots, a
 * board of tiles and one hint. A tile's click goes by index to the screen component, which also
 * receives the function that arranges the slots for an answer. The slots are made once, up to a
 * fixed number, and are only moved and narrowed by that function.
 */
#include "gameplay/screens/TravelGO.h"
#include "scenes/GameParts.h"
#include "scenes/MainScene.h"
#include "ui/screens/BackHandlers.h"

#include <algorithm>

namespace quorvex {

namespace {

using namespace theme;

constexpr Vec2 roomySlot{104, 132};
constexpr int tileColumns = 6;
// Tiles are 14 narrower than the pitch, so six of them with five spaces fill the page width
// exactly.
constexpr float tilePitch = (pageWidth + 14) / tileColumns;

/// Puts the slots on one centred line, or on two broken at a blank if one would be tight, and narrows them to fit.
void ArrangeSlots(const std::vector<PismenoGO*>& slots, std::u32string_view answer) {
    const auto length = static_cast<int>(answer.size());
    // The blank at the cut belongs to neither line. A cut at `length` means no break, and then
    // this gives the whole length.
    const auto longerLine = [length](int cut) { return std::max(cut, length - cut - 1); };
    int cut = length;
    // A later blank wins only if it makes the longer line strictly shorter, so the first of two
    // equal ones is kept. Without a blank the answer stays on one line.
    if (static_cast<float>(length) * roomySlot.x > rowWidth)
        for (int i = 0; i < length; ++i)
            if (answer[i] == U' ' && longerLine(i) < longerLine(cut))
                cut = i;

    const float width = std::min(roomySlot.x, std::floor(rowWidth / static_cast<float>(longerLine(cut))));
    const float raise = cut < length ? roomySlot.y / 2 + 4 : 0;
    for (int i = 0; i < length; ++i) {
        SceneObject& slot = slots.at(i)->Object();
        slot.sizeDelta.x = width;
        // The blank takes the place just after the upper line, and the lower line counts from the
        // letter behind it: in "AB CDE" cut at 2, C has index 3 and becomes 0 of 3.
        slot.position =
            i <= cut ? Vec2{Column(i, cut, width), raise} : Vec2{Column(i - cut - 1, length - cut - 1, width), -raise};
    }
}

PismenoGO& AddSlot(SceneObject& line, int index) {
    SceneObject& slot = line.AddChild("slot" + std::to_string(index), At({}, roomySlot));
    // Anchored to both sides of the slot, so the underlines follow when the slot is narrowed, with
    // 8 left free at each end.
    SceneObject& underlines = slot.AddChild(
        "underlines", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .position = {0, 12}, .sizeDelta = {-16, 20}});
    for (const char* shape : {"ui/underline-1", "ui/underline-2", "ui/underline-3"})
        AddPicture(underlines, shape, Fill());
    return slot.Add<PismenoGO>(underlines,
                               AddText(slot, "letter", {.size = 92, .colour = teal}, Fill({0, 10}, {0, 8})));
}

} // namespace

void AddLetterScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "letters");
    root.Add<TravelBack>();

    constexpr int tileLines = GV::TravelLetterTiles / tileColumns;
    const float linePitch = ByHeight(tilePitch + 6, tilePitch + 36);
    const std::vector<Layout> rows =
        Rows({ByHeight(470, 640), ByHeight(340, 400), tileLines * linePitch}, hintBarHeight);
    Text& clue = AddQuestionPanel(root, rows[0]);

    SceneObject& answer = AddBox(root, "answer", panel, rows[1]);
    SceneObject& line = answer.AddChild("slots", At({0, lift}, {}));
    std::vector<PismenoGO*> slots;
    for (int i = 0; i < GV::TravelAnswerSlots; ++i)
        slots.push_back(&AddSlot(line, i));

    SceneObject& board = root.AddChild("tiles", rows[2]);
    std::vector<Tile> tiles;
    for (int i = 0; i < GV::TravelLetterTiles; ++i) {
        const Vec2 place{Column(i % tileColumns, tileColumns, tilePitch),
                         -Column(i / tileColumns, tileLines, linePitch)};
        tiles.push_back(AddTile(board, "tile" + std::to_string(i), 84, At(place, {tilePitch - 14, linePitch - 14})));
        tiles.back().button->onClick = [i] { TravelGO::Instance().Click(i); };
    }

    // The bound function keeps its own copy of the slot pointers, so it does not depend on the
    // local list.
    auto& screen = root.Add<TravelGO>(TravelGO::Widgets{clue, tiles, slots, std::bind_front(ArrangeSlots, slots)});
    SceneObject& hints = AddHintBar(root);
    AddHint<HintPismenoGO>(hints, "letter", 0, std::bind_front(&TravelGO::IsAnswering, &screen));
    root.Add<AnimationsPismenkovaCont>(hints, *clue.Object().Parent(), answer, board);
}

} // namespace quorvex
