#pragma once

#include "platform/engine/Image.h"

#include <vector>

namespace quorvex {

/// How a text is set.
struct TextStyle {
    enum class Align { Left, Centre };

    /// The text starts at `size` and shrinks as far as `minSize` to fit its box.
    float size = 48;
    float minSize = 34;
    Align align = Align::Centre;
    Colour colour;
    /// The width of an outline in whichever of `light` and `dark` stands out against the text's colour.
    float outline = 0;
    Colour light;
    Colour dark{0, 0, 0};
};

/// Draws UTF-8 text within its object's rectangle, wrapped at blanks and centred vertically.
class Text : public Component {
public:
    explicit Text(const TextStyle& style, std::string text = {})
        : text(std::move(text)), colour(style.colour), style(style) {}

    /// Whether a text would fit the box without going below the style's least size.
    bool Fits(const std::string& candidate) const { return Typeset(candidate + suffix).fits; }

    std::string text;
    /// Drawn after the text, as the sign of a number's unit.
    std::string suffix;
    Colour colour;
    /// The face that the text lies on, if that changes colour. On a dark one the text turns light, with an outline.
    const Image* ground = nullptr;

private:
    struct Line {
        std::string text;
        /// At an em size of 1.
        float width = 0;
    };
    struct Setting {
        std::string text;
        Vec2 box;
        std::vector<Line> lines;
        float size = 0;
        bool fits = true;
    };

    void Draw(Canvas& canvas) const override;
    Setting Typeset(const std::string& content) const;
    static std::vector<Line> Wrap(const std::vector<Line>& words, float blank, float width);

    TextStyle style;
    mutable Setting setting;
};

} // namespace quorvex
