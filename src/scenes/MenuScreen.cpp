#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"
#include "ui/screens/Shells.h"

namespace quorvex {

using namespace theme;

void AddMenuScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "menu");
    root.Add<MenuGO>();
    root.Add<MenuBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsUvodnaObrazovkaCont>();

    const std::vector<Layout> rows = Rows({340, 640, 460}, gap);
    AddPicture(content, "brand/title", At(rows[0].position, {940, 340}));
    AddPicture(content, "mascot/wave", At(rows[1].position, {560, 640}));

    SceneObject& buttons = content.AddChild("buttons", rows[2]);
    constexpr Vec2 half{300, 190};
    constexpr float playWidth = 2 * half.x + padding;
    AddIconButton(buttons, "play", coralButton, At({0, 115}, {playWidth, 230})).onClick = MenuGO::MenuPlayClick;
    AddIconButton(buttons, "shop", tealButton, At({(half.x - playWidth) / 2, -135}, half)).onClick =
        MenuGO::MenuStoreClick;
    AddIconButton(buttons, "settings", tealButton, At({(playWidth - half.x) / 2, -135}, half)).onClick =
        MenuGO::MenuSettingsClick;
}

} // namespace quorvex
