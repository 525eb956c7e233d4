#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

/// Where a rectangle sits in its parent's.
struct Layout {
    /// The corners of the area it hangs from, as fractions of the parent. Apart, they make it stretch with the parent.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// The point it is placed by and turns about, as fractions of itself.
    Vec2 pivot{0.5F, 0.5F};
    /// The pivot's offset from the anchors.
    Vec2 position;
    /// What it measures beyond the anchors' area.
    Vec2 sizeDelta;
};

/// A named, anchored rectangle in a scene's tree that carries components.
class SceneObject : public Layout {
public:
    SceneObject(std::string name, const Layout& layout, SceneObject* parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Building, while the scene is being made. Children are drawn over their parent, and later ones over earlier ones.
    SceneObject& AddChild(std::string childName, const Layout& layout = {});
    template <class T, class... Args>
    T& Add(Args&&... args);

    // The tree.
    SceneObject* Parent() const { return parent; }
    const SceneObject& Root() const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    /// Shows the child of that name alone and returns it; null, with all of them hidden, when there is none.
    SceneObject* ShowOnlyChild(std::string_view childName);
    /// This object's first component of a type, or null.
    template <class T>
    T* Get() const;
    /// The components of a type on this object and below it, in drawing order.
    template <class T>
    std::vector<T*> GetInChildren() const;

    // Activity. An inactive object, and all below it, is neither drawn nor run.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const;
    void SetActive(bool value);
    /// Removes the object at the end of the frame.
    void Destroy();

    // Geometry. World space is the screen for an interface scene and the camera's world for the others.
    /// The rectangle about its own pivot.
    Rect LocalRect() const;
    Transform ToParent() const;
    Transform ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 world);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;

    std::string name;
    float scale = 1;
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// What lies below this object is seen and tapped only within its rectangle.
    bool clipsChildren = false;

private:
    friend class Canvas;
    friend class Engine;
    friend class Scenes;

    void RefreshComponents();

    SceneObject* parent;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool active = true;
    /// Set on a root once its scene has been built and woken.
    bool loaded = false;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    static_cast<Component&>(component).object = this;
    components.push_back(std::move(owned));
    if constexpr (requires { component.BecomeInstance(component); }) {
        if (!component.BecomeInstance(component))
            Destroy();
    }
    return component;
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetInChildren() const {
    std::vector<T*> found;
    const auto visit = [&found](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const auto& child : object.children)
            self(self, *child);
    };
    visit(visit, *this);
    return found;
}

} // namespace quorvex
