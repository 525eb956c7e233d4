/*
 * Builds the menu: the title above, and under it a stage with the mascot over three buttons. The
 * buttons call the menu's static handlers, and the visible parts share one panel, which carries
 * the animation.
 */
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"
#include "ui/screens/Shells.h"

namespace quorvex {

using namespace theme;

void AddMenuScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "menu");
    root.Add<Preloader>();
    root.Add<MenuGO>();
    root.Add<MenuBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsUvodnaObrazovkaCont>();

    // The mascot stands on the Play button.
    const Vec2 mascot = Vec2{560, 640} * (ByHeight(110, 130) / 100);
    constexpr float buttonsHeight = 460;
    constexpr float underHisFeet = 42;
    // The stage is as high as both parts less their overlap. A mascot of 704 gives 704 - 42 + 460
    // = 1122, so his feet end 418 above its bottom, 42 below the top of the buttons.
    const std::vector<Layout> rows = Rows({340, mascot.y - underHisFeet + buttonsHeight}, gap);
    AddPicture(content, "brand/title", At(rows[0].position, {940, 340}));
    SceneObject& stage = content.AddChild("stage", rows[1]);
    SceneObject& buttons = stage.AddChild("buttons", At({0, buttonsHeight / 2}, {}, bottomEdge));
    AddPicture(stage, "mascot/wave", At({0, -mascot.y / 2}, mascot, topEdge));

    constexpr Vec2 half{300, 190};
    constexpr float playWidth = 2 * half.x + padding;
    AddIconButton(buttons, "play", goldButton, At({0, 115}, {playWidth, 230})).onClick = MenuGO::MenuPlayClick;
    // Half the difference in width brings the small button's outer side in line with Play's, which
    // leaves `padding` between the two.
    AddIconButton(buttons, "shop", tealButton, At({(half.x - playWidth) / 2, -135}, half)).onClick =
        MenuGO::MenuStoreClick;
    AddIconButton(buttons, "settings", tealButton, At({(playWidth - half.x) / 2, -135}, half)).onClick =
        MenuGO::MenuSettingsClick;
}

} // namespace quorvex
