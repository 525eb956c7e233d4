#pragma once

#include "platform/Graphics.h"
#include "platform/engine/Scenes.h"

#include <vector>

namespace quorvex {

/// Walks the loaded scenes and collects what can be seen of them, back to front.
class Canvas {
public:
    /// The result stays valid until the next call.
    const std::vector<Drawing>& Compose(const Scenes& scenes);

    // For components. Places are in the local space of the object being drawn.
    /// Whether any of the object's own rectangle is in view.
    bool IsInView() const;
    /// An opaque picture that fills the screen spares the drawing of everything behind it.
    void DrawPicture(const std::string& name, float border, Colour tint, bool opaque);
    void DrawText(TextLine line, Vec2 centre, Colour colour);

private:
    struct State {
        Transform toScreen;
        Rect rect;
        std::optional<Rect> clip;
    };

    void Visit(const SceneObject& object, const State& outer);
    void Add(std::variant<Picture, TextLine> what, Vec2 centre, Colour colour);

    std::vector<Drawing> drawings;
    State state;
    Rect screen;
    float pixelsPerUnit = 1;
};

} // namespace quorvex
