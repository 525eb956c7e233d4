#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorvex {

/// A vector picture of the game's art, stretched to a size.
struct Picture {
    /// Its path under `assets/art`, without the extension.
    std::string name;
    Vec2 size;
    /// When not zero, the picture is drawn in nine slices, and corners of this size keep their shape.
    float border = 0;

    friend bool operator==(const Picture&, const Picture&) = default;
};

/// One line of text in the game's font. Its box is as wide as the text and as high as the font's line.
struct TextLine {
    std::string text;
    /// The em size.
    float size = 0;
    float outlineWidth = 0;
    Colour outline;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

/// One thing to draw, in logical pixels with the origin at the lower left of the screen.
struct Drawing {
    std::variant<Picture, TextLine> what;
    Vec2 centre;
    /// Multiplies a picture; fills a text, whose outline shares its alpha.
    Colour colour;
    /// Scale and angle (degrees, counter-clockwise) apply about the centre, after rasterising.
    float scale = 1;
    float angle = 0;
    std::optional<Rect> clip;

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

/// Measures and draws pictures and text. A picture that cannot be read is an `AssetError`.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The logical size of the screen, fixed at start: 1080 wide and 1920 to 2400 high.
    virtual Vec2 ScreenSize() const = 0;
    /// Real pixels to one logical pixel.
    virtual float PixelDensity() const = 0;

    /// The size at which a picture was drawn.
    virtual Vec2 NaturalSize(const std::string& picture) = 0;
    /// The width of a line at an em size of 1. It does not depend on the size of the window.
    virtual float TextWidth(std::string_view line) = 0;

    /// Announces a picture that will be drawn soon, so that its first drawing need not wait for it.
    virtual void Prepare(const Picture& picture) = 0;
    /// Whether everything announced is ready to be drawn.
    virtual bool IsPrepared() = 0;
    /// Forgets what was rasterised but is neither on the screen nor announced and still to be drawn.
    virtual void ReleaseUnused() = 0;

    /// Replaces the screen's contents with the drawings, first to last.
    virtual void Present(std::span<const Drawing> drawings) = 0;
};

} // namespace quorvex
