#pragma once

#include "platform/Colour.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace quorvex {

/// Draws a picture over its object's rectangle: an interface image, or a sprite in a world scene.
class Image : public Component {
public:
    explicit Image(std::string picture, float border = 0) : picture(std::move(picture)), border(border) {}

    /// Has the picture rasterised ahead of its first showing.
    void Prepare() const;

    /// Its path under `assets/art`, without the extension; empty for none.
    std::string picture;
    /// The size of the corners of a nine-slice picture.
    float border;
    Colour colour;
    /// The picture has no see-through pixel.
    bool opaque = false;

private:
    void Draw(Canvas& canvas) const override;
};

/// Has every picture below its object rasterised in the background, so that no motion waits for one.
class Preloader : public Component {
    void Start() override;
};

} // namespace quorvex
