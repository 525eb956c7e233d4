/*
 * Flattens the scene trees into one list of drawings in screen space. `Compose` visits each root;
 * `Visit` sets `state` to the object's transform, rectangle and clip, then lets its live
 * components draw. They call back into `DrawPicture` and `DrawText`, which work from that state,
 * so these calls have meaning only while an object is being visited.
 */
#include "platform/engine/Canvas.h"

#include "platform/Platform.h"

namespace quorvex {

const std::vector<Drawing>& Canvas::Compose(const Scenes& scenes) {
    drawings.clear();
    screen = {{}, Device().graphics.ScreenSize()};
    for (const Scenes::Loaded& scene : scenes.All()) {
        const Transform toScreen = scenes.ToScreen(*scene.root);
        pixelsPerUnit = toScreen.scale;
        Visit(*scene.root, {.toScreen = toScreen});
    }
    return drawings;
}

void Canvas::Visit(const SceneObject& object, const State& outer) {
    if (!object.IsActive())
        return;

    State own{outer.toScreen * object.ToParent(), object.LocalRect(), outer.clip};
    state = own;
    for (const auto& component : object.components)
        if (component->IsLive())
            component->Draw(*this);

    if (object.clipsChildren)
        own.clip = own.toScreen.Apply(own.rect);
    for (const auto& child : object.children)
        Visit(*child, own);
}

bool Canvas::IsInView() const {
    Rect bounds = state.toScreen.Apply(state.rect);
    // A turned rectangle is judged by a square whose side is its diagonal, which holds it at any
    // angle: 30 by 40 becomes 50 by 50.
    if (state.toScreen.angle != 0)
        bounds = Rect::Around(bounds.Centre(), Vec2{1, 1} * bounds.size.Length());
    return bounds.Overlaps(screen) && (!state.clip || bounds.Overlaps(*state.clip));
}

void Canvas::DrawPicture(const std::string& name, float border, Colour tint, bool opaque) {
    if (opaque && tint.a == 255 && state.toScreen.Apply(state.rect).Contains(screen))
        drawings.clear();
    // The size takes in the scene's scale but not the object's own, which `Add` passes on
    // separately. With a scene scale of 2 and a total of 3, a width of 10 asks for a picture 20
    // wide, drawn at 1.5.
    Add(Picture{name, state.rect.size * pixelsPerUnit, border}, state.rect.Centre(), tint);
}

void Canvas::DrawText(TextLine line, Vec2 centre, Colour colour) {
    Add(std::move(line), centre, colour);
}

void Canvas::Add(std::variant<Picture, TextLine> what, Vec2 centre, Colour colour) {
    const Transform& toScreen = state.toScreen;
    if (colour.a > 0 && toScreen.scale > 0)
        drawings.push_back({std::move(what), toScreen.Apply(centre), colour, toScreen.scale / pixelsPerUnit,
                            toScreen.angle, state.clip});
}

} // namespace quorvex
