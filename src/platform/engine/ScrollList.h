#pragma once

#include "platform/engine/Widget.h"

namespace quorvex {

/// A window onto taller content, which scrolls by drag, with a glide, and by the wheel.
class ScrollList : public Widget {
public:
    /// The content is a child that hangs by its top edge from the top of this object.
    explicit ScrollList(SceneObject& content) : content(content) {}

    void OnPress() override;
    void OnDrag(Vec2 delta) override;
    void OnRelease() override { held = false; }
    void OnWheel(float notches) override;

    /// If set, it travels down its parent as the list scrolls.
    SceneObject* thumb = nullptr;

private:
    void Awake() override { Object().clipsChildren = true; }
    void OnDisable() override;
    std::optional<Seconds> NextWorkIn() const override;
    void LateUpdate() override;

    void ScrollBy(float distance);

    SceneObject& content;
    bool held = false;
    float draggedThisFrame = 0;
    /// Logical pixels a second.
    float speed = 0;
};

} // namespace quorvex
