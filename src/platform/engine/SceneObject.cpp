/*
 * Holds the tree of anchored rectangles. Geometry is worked out afresh at each call, by recursion
 * up through the parents, so a changed layout field counts at once. Activity goes the other way: a
 * switch on one object refreshes its components and those of the active objects below.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"

namespace quorvex {

SceneObject::SceneObject(std::string name, const Layout& layout, SceneObject* parent)
    : Layout(layout), name(std::move(name)), parent(parent) {}

SceneObject& SceneObject::AddChild(std::string childName, const Layout& layout) {
    return *children.emplace_back(std::make_unique<SceneObject>(std::move(childName), layout, this));
}

const SceneObject& SceneObject::Root() const {
    return parent ? parent->Root() : *this;
}

// If several children share the name, all of them are shown and the last is returned.
SceneObject* SceneObject::ShowOnlyChild(std::string_view childName) {
    SceneObject* shown = nullptr;
    for (const auto& child : children) {
        child->SetActive(child->name == childName);
        if (child->active)
            shown = child.get();
    }
    return shown;
}

// The root's `loaded` ends the chain, so nothing counts as active while its scene is still being
// built.
bool SceneObject::IsActiveInScene() const {
    return active && (parent ? parent->IsActiveInScene() : loaded);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value)
        RefreshComponents();
}

void SceneObject::Destroy() {
    Engine::Current().scenes.Destroy(*this);
}

void SceneObject::RefreshComponents() {
    for (const auto& component : components)
        component->Refresh();
    // A child that is itself switched off stays inactive whatever happens above it, so its branch
    // is skipped.
    for (const auto& child : children)
        if (child->active)
            child->RefreshComponents();
}

// With anchors 0 and 1, a `sizeDelta` of -20 and a parent 400 wide, the width is 380, and a pivot
// of 0.5 puts the left edge at -190.
Rect SceneObject::LocalRect() const {
    const bool stretches = parent && anchorMin != anchorMax;
    const Vec2 size = stretches ? parent->LocalRect().size * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
    return {pivot * size * -1, size};
}

Transform SceneObject::ToParent() const {
    const Rect area = parent ? parent->LocalRect() : Rect{};
    // Between separate anchors, the pivot picks the point that `position` counts from.
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return {area.min + area.size * anchor + position, scale, rotation};
}

Transform SceneObject::ToWorld() const {
    return parent ? parent->ToWorld() * ToParent() : ToParent();
}

void SceneObject::SetWorldPosition(Vec2 world) {
    const Transform outer = parent ? parent->ToWorld() : Transform{};
    // It has no origin because it carries a distance, not a point: under a parent of scale 2, a
    // move of 10 in the world adds 5 to `position`. The outer scale must not be zero.
    const Transform undo{.scale = 1 / outer.scale, .angle = -outer.angle};
    position = position + undo.Apply(world - WorldPosition());
}

std::array<Vec2, 4> SceneObject::WorldCorners() const {
    const Transform toWorld = ToWorld();
    const Vec2 min = LocalRect().min;
    const Vec2 max = LocalRect().Max();
    return {toWorld.Apply(min), toWorld.Apply(Vec2{min.x, max.y}), toWorld.Apply(max),
            toWorld.Apply(Vec2{max.x, min.y})};
}

} // namespace quorvex
