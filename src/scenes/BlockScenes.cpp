/*
 * Turns a board file into one world scene for each block. ReadBlocks checks the data and measures
 * its points from the middle of the landscape, RegisterBlockScenes registers a scene for every
 * block, and BuildBlock makes the objects when that scene is built. Field numbers run on across
 * blocks, so a block computes its first one from its own number and not from the blocks read
 * before it. Positions stay in logical pixels until InWorld converts them.
 */
#include "scenes/BlockScenes.h"

#include "core/GV.h"
#include "core/JsonAsset.h"
#include "core/SceneManager.h"
#include "gameplay/board/AnotherLevelGO.h"
#include "gameplay/board/BasicPoleGO.h"
#include "gameplay/board/BonusPoleGO.h"
#include "gameplay/board/CameraManagerGO.h"
#include "gameplay/board/KladkaPoleGO.h"
#include "platform/engine/Scenes.h"
#include "scenes/Theme.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

namespace {

using namespace theme;

/// Where the pieces of one block stand, in logical pixels from the middle of its landscape.
struct Block {
    struct Bonus {
        int levelId;
        /// The fields of this block that must be won to open it.
        int opensAt;
        Vec2 place;
    };

    int number = 0;
    std::string landscape;
    Vec2 size;
    std::vector<Vec2> fields;
    std::vector<Bonus> bonuses;
    Vec2 pulley;
    Vec2 lowerArrow;
    Vec2 higherArrow;
    bool isLast = false;

    int FieldsBefore() const { return (number - 1) * GV::PocetBasicPolicokVLeveli; }
};

std::vector<Block> ReadBlocks(const nlohmann::json& board) {
    const Vec2 size{board.at("width"), board.at("height")};
    const auto place = [size](const nlohmann::json& point) {
        // The file counts from the top left corner with y down, the scene from the middle with y
        // up: in a board of 1000 by 2000 the point (100, 300) becomes (-400, 700).
        return Vec2{point.at(0).get<float>() - size.x / 2, size.y / 2 - point.at(1).get<float>()};
    };

    std::vector<Block> blocks;
    for (const nlohmann::json& entry : board.at("blocks")) {
        // The reference holds for this round, as the vector grows only at the top of the loop.
        Block& block =
            blocks.emplace_back(Block{.number = entry.at("block"), .landscape = entry.at("landscape"), .size = size});
        for (const nlohmann::json& field : entry.at("fields"))
            block.fields.push_back(place(field));
        for (const nlohmann::json& bonus : entry.at("bonuses"))
            block.bonuses.push_back({bonus.at("level_id"), bonus.at("opens_at"), place(bonus.at("at"))});
        block.pulley = place(entry.at("pulley"));
        block.lowerArrow = place(entry.at("lower_arrow"));
        block.higherArrow = place(entry.at("higher_arrow"));

        constexpr int lastWithThreeDigitFields = 49;
        // Fields are numbered by a fixed count for each block, so a block with fewer or more would
        // leave a hole or share numbers with the next. The block number is limited because
        // AddField builds digits for three places at most.
        if (block.number < 1 || block.number > lastWithThreeDigitFields ||
            block.fields.size() != GV::PocetBasicPolicokVLeveli)
            throw std::runtime_error(fmt::format("block {} needs a number from 1 to {} and {} fields", block.number,
                                                 lastWithThreeDigitFields, GV::PocetBasicPolicokVLeveli));
    }
    // The last block is the one with the highest number, wherever it stands in the file. An empty
    // list has no element to mark.
    if (!blocks.empty())
        std::ranges::max_element(blocks, {}, &Block::number)->isLast = true;
    return blocks;
}

// Takes pixels and gives units, so a field of 190 pixels is 1.9 units wide.
Layout InWorld(Vec2 place, Vec2 size) {
    return At(place / boardPixelsPerUnit, size / boardPixelsPerUnit);
}

Image& AddMarker(SceneObject& piece, float height) {
    return AddPicture(piece, "board/marker", InWorld({0, height}, {110, 140}));
}

// The collider takes the touches and the piece acts on them. The action refers to the piece, so
// the two belong on the same object.
template <class Piece, class... Args>
void MakeTappable(SceneObject& object, Args&&... args) {
    Piece& piece = object.Add<Piece>(std::forward<Args>(args)...);
    object.Add<Collider>([&piece] { piece.Tap(); });
}

void AddField(SceneObject& root, int number, Vec2 place) {
    SceneObject& field = root.AddChild(std::to_string(number), InWorld(place, {190, 190}));
    Image& face = field.Add<Image>("board/field");

    constexpr Vec2 digitSize{44, 64};
    std::vector<SceneObject*> groups;
    // Makes a group for each length, with 1, 2 and 3 digits, so that 7, 42 and 318 can each stand
    // centred.
    for (int length = 1; length <= 3; ++length) {
        groups.push_back(&field.AddChild("digits"));
        for (int i = 0; i < length; ++i)
            AddPicture(*groups.back(), "", InWorld({Column(i, length, digitSize.x), 4}, digitSize));
    }

    BasicPoleGO::Sprites sprites{.img = face,
                                 .zobacik = AddMarker(field, 165),
                                 .hviezda = AddPicture(field, "board/star", InWorld({74, -74}, {96, 96})),
                                 .cifGO = groups};
    for (std::size_t digit = 0; digit < sprites.cislice.size(); ++digit)
        sprites.cislice.at(digit) = fmt::format("board/digit-{}", digit);
    MakeTappable<BasicPoleGO>(field, sprites);
}

void AddBonus(SceneObject& root, const Block& block, const Block::Bonus& bonus) {
    // The file counts the fields of this block alone, while the name counts from the first block:
    // opensAt 5 in block 2 gives the count of one block plus 5.
    const std::string name = fmt::format("{}_{}", bonus.levelId, block.FieldsBefore() + bonus.opensAt);
    SceneObject& field = root.AddChild(name, InWorld(bonus.place, {260, 260}));
    MakeTappable<BonusPoleGO>(field, field.Add<Image>("board/bonus-ring"),
                              AddPicture(field, TokenPicture(bonus.levelId), InWorld({}, {200, 200})));
}

void AddPulley(SceneObject& root, const Block& block) {
    const std::string name = fmt::format("{}_{}", block.number, block.FieldsBefore() + GV::PocetBasicPolicokVLeveli);
    SceneObject& pulley = root.AddChild(name, InWorld(block.pulley, {320, 360}));
    MakeTappable<KladkaPoleGO>(pulley, AddPicture(pulley, "board/pulley-closed", Fill()),
                               AddPicture(pulley, "board/pulley-open", Fill()), AddMarker(pulley, 250));
}

void AddArrow(SceneObject& root, Vec2 place, bool higher) {
    SceneObject& arrow = root.AddChild(higher ? "higherArrow" : "lowerArrow", InWorld(place, {200, 200}));
    Image& sign = AddPicture(arrow, higher ? "board/arrow-higher" : "board/arrow-lower", Fill());
    const AnotherLevelGO::Direction direction{.vyssiLevel = higher, .nizsiLevel = !higher};
    // The marker hangs on the sign and not on the arrow, so it goes wherever the sign goes. The
    // lower arrow has none.
    MakeTappable<AnotherLevelGO>(arrow, direction, sign.Object(), sign,
                                 higher ? &AddMarker(sign.Object(), 170) : nullptr);
}

void BuildBlock(SceneObject& root, const Block& block) {
    using Side = CameraLimitTrojlevelu::Side;
    root.Add<Preloader>();
    // The landscape comes first, so that the pieces lie over it.
    AddPicture(root, block.landscape, InWorld({}, block.size)).opaque = true;
    root.AddChild("leftLimit", InWorld({-block.size.x / 2, 0}, {})).Add<CameraLimitTrojlevelu>(Side{.lavyLimit = true});
    root.AddChild("rightLimit", InWorld({block.size.x / 2, 0}, {}))
        .Add<CameraLimitTrojlevelu>(Side{.pravyLimit = true});

    for (const Block::Bonus& bonus : block.bonuses)
        AddBonus(root, block, bonus);
    // The count goes up before use, so the first field of block 1 is 1.
    int number = block.FieldsBefore();
    for (const Vec2 place : block.fields)
        AddField(root, ++number, place);
    AddPulley(root, block);
    AddArrow(root, block.lowerArrow, false);
    AddArrow(root, block.higherArrow, true);

    // An arrow that leads nowhere hides, and these stand in its place.
    if (block.number == 1)
        AddPicture(root, "board/start", InWorld(block.lowerArrow, {200, 200}));
    if (block.isLast)
        AddPicture(root, "icons/trophy", InWorld(block.higherArrow, {160, 160}));
}

} // namespace

void RegisterBlockScenes(Scenes& scenes, const std::filesystem::path& boardFile) {
    // Each scene keeps a copy of its block, since the list is gone by the time the scene is built.
    for (const Block& block : ReadJsonAsset(boardFile, ReadBlocks))
        scenes.Register(SceneManager::BlockSceneName(block.number), Space::World,
                        [block](SceneObject& root) { BuildBlock(root, block); });
}

} // namespace quorvex
