/*
 * Builds the pairs game: a status row over a grid of twelve cards, three across and four down.
 * Each card has a back and a front, and its click is passed by index to the game component, which
 * gets the cards in the same order. The animation gets the lanes that carry them.
 */
#include "gameplay/screens/PexesoGO.h"
#include "scenes/GameParts.h"
#include "scenes/MainScene.h"
#include "ui/screens/BackHandlers.h"

namespace quorvex {

using namespace theme;

void AddMemoryScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "memory");
    root.Add<PexesoBack>();

    constexpr int columns = 3;
    constexpr int lines = 4;
    // Three cards and the two gaps between them fill the page width.
    const Vec2 cardSize{(pageWidth - 2 * gap) / columns, ByHeight(350, 430)};
    const std::vector<Layout> rows = Rows({StatusRow::height, lines * (cardSize.y + gap) - gap}, gap);
    // The struct only holds references, so it may go once the components have been given the parts
    // it names.
    const StatusRow status(root, rows[0]);

    std::vector<PexesoGO::Card> cards;
    std::vector<SceneObject*> lanes;
    for (int i = 0; i < columns * lines; ++i) {
        // What slides is a lane as wide as the page, so that a card of any column clears the screen on both sides.
        const float y = rows[1].position.y - Column(i / columns, lines, cardSize.y + gap);
        lanes.push_back(&root.AddChild("card" + std::to_string(i), At({0, y}, {pageWidth, cardSize.y})));
        SceneObject& object =
            lanes.back()->AddChild("pair", At({Column(i % columns, columns, cardSize.x + gap), 0}, cardSize));
        Button& button = object.Add<Button>();
        button.onClick = [i] { PexesoGO::Instance().Click(i); };

        SceneObject& back = AddBox(object, "back", cardBack, Fill());
        AddPicture(back, "ui/card-emblem", At({0, lift}, {168, 168}));
        SceneObject& front = AddBox(object, "front", face, Fill());
        Text& label = AddCaption(front, Ink(52));
        label.ground = front.Get<Image>();
        cards.push_back({{&button, front.Get<Image>(), &label}, &back});
    }

    root.Add<PexesoGO>(PexesoGO::Widgets{status.progress, status.clock, cards});
    root.Add<AnimationsPexesoCont>(status.row, lanes);
}

} // namespace quorvex
