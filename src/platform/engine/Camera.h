#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The orthographic camera through which the world scenes are seen. Its object's position is the point of the world
/// in the middle of the screen.
class Camera : public Component, public ComponentSingleton<Camera> {
public:
    explicit Camera(float orthographicSize) : orthographicSize(orthographicSize) {}

    float PixelsPerUnit() const;
    Transform WorldToScreen() const;

    /// Half the height of the view, in world units.
    const float orthographicSize;
};

} // namespace quorvex
