#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Tween.h"

namespace quorvex {

/// Aims the board's camera, which moves only along x and only within the loaded block's limits.
class CameraManagerGO : public Component, public ComponentSingleton<CameraManagerGO> {
public:
    explicit CameraManagerGO(const Camera& ortoCamera) : ortoCamera(ortoCamera) {}

    /// Jumps to `x`, or as near as the limits allow.
    void ZamierKameruNaBasicPole(float x);
    /// Aims at the next thing to play. Animated, it leads the eye there from the field just won: that field's star
    /// appears, its marker leaves, the camera pans and the next marker appears, all with input off.
    void ZamierKameruNaBasicPole(bool animovat, const Callbacks& callbacks);
    /// Pans to the first field, if nothing is won yet.
    void ZamierKameruNaPrvePolicko(const Callbacks& callbacks);

    // Half the view, and its edges, in world units.
    float VerticalExtent() const { return ortoCamera.orthographicSize; }
    float HorizontalExtent() const;
    float LavaHranicaKamery() const { return Object().position.x - HorizontalExtent(); }
    float PravaHranicaKamery() const { return Object().position.x + HorizontalExtent(); }
    float DolnaHranicaKamery() const { return Object().position.y - VerticalExtent(); }
    float HornaHranicaKamery() const { return Object().position.y + VerticalExtent(); }

private:
    void PanTo(float x, Callbacks callbacks);

    const Camera& ortoCamera;
};

/// Marks the left or the right edge of a block: the camera's view never passes it.
class CameraLimitTrojlevelu : public Component {
public:
    /// Exactly one of the two must be set.
    struct Side {
        bool pravyLimit = false;
        bool lavyLimit = false;
    };

    explicit CameraLimitTrojlevelu(Side side) : side(side) {}

private:
    void Awake() override;

    Side side;
};

} // namespace quorvex
