/*
 * Finds the widget under a point and lets buttons answer a finger. The search runs backwards
 * through scenes and children and asks children before their parent, so the last in order wins.
 */
#include "platform/engine/Widget.h"

#include "platform/engine/Engine.h"

namespace quorvex {

namespace {

constexpr float pressedScale = 0.95F;

Widget* TopmostIn(const SceneObject& object, const Transform& outer, Vec2 point) {
    if (!object.IsActive())
        return nullptr;

    const Transform toScreen = outer * object.ToParent();
    const bool inside = toScreen.Apply(object.LocalRect()).Contains(point);
    // Children may stick out of their parent, so a miss here ends the search only if the object
    // clips them.
    if (inside || !object.clipsChildren)
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
            if (Widget* widget = TopmostIn(**child, toScreen, point))
                return widget;

    Widget* own = inside ? object.Get<Widget>() : nullptr;
    // A widget that is not live lets the touch through to whatever lies behind.
    return own && own->IsLive() ? own : nullptr;
}

} // namespace

Widget* Widget::At(Vec2 point) {
    const Scenes& scenes = Engine::Current().scenes;
    for (auto scene = scenes.All().rbegin(); scene != scenes.All().rend(); ++scene)
        if (Widget* widget = TopmostIn(*scene->root, scenes.ToScreen(*scene->root), point))
            return widget;
    return nullptr;
}

void Button::OnPress() {
    if (interactable)
        Object().scale = pressedScale;
}

void Button::OnTap() {
    if (interactable)
        RunIfSet(onClick);
}

} // namespace quorvex
