/*
 * Typesets a text into its box and draws it line by line. `Typeset` measures each word once at an
 * em size of 1, then has `Wrap` lay the words out at smaller and smaller sizes until they fit or
 * the least size is reached. `Draw` keeps the result and works it out again only when the content
 * or the box changes.
 */
#include "platform/engine/Text.h"

#include "platform/Platform.h"
#include "platform/engine/Canvas.h"

#include <algorithm>
#include <sstream>

namespace quorvex {

namespace {

constexpr float lineSpacing = 1.2F;
constexpr float shrinkStep = 2;
constexpr float darkGroundOutline = 3;

} // namespace

void Text::Draw(Canvas& canvas) const {
    if (text.empty() || !canvas.IsInView())
        return;

    const Rect box = Object().LocalRect();
    if (const std::string content = text + suffix; setting.text != content || setting.box != box.size)
        setting = Typeset(content);

    const bool onDarkGround = ground && ground->colour.IsDark();
    const Colour fill = onDarkGround ? style.light.WithAlpha(colour.a) : colour;
    const float outlineWidth = onDarkGround ? std::max(style.outline, darkGroundOutline) : style.outline;
    // Judged at full alpha, so that a fade cannot switch the outline.
    const Colour outline = fill.WithAlpha(255).IsDark() ? style.light : style.dark;
    const float step = setting.size * lineSpacing;
    // Centres the block: three lines at size 50 are 60 apart and lie at +60, 0 and -60 from the
    // middle.
    float y = box.Centre().y + step * static_cast<float>(setting.lines.size() - 1) / 2;
    for (const Line& line : setting.lines) {
        const bool centred = style.align == TextStyle::Align::Centre;
        // `x` is the middle of the line, so a left-aligned one starts half its width in.
        const float x = centred ? box.Centre().x : box.min.x + line.width * setting.size / 2;
        canvas.DrawText({line.text, setting.size, outlineWidth, outline}, {x, y}, fill);
        y -= step;
    }
}

Text::Setting Text::Typeset(const std::string& content) const {
    Graphics& graphics = Device().graphics;
    const float blank = graphics.TextWidth(" ");
    std::vector<Line> words;
    std::istringstream stream(content);
    // Blanks in a row give empty words, which keeps the extra blanks in the text.
    for (std::string word; std::getline(stream, word, ' ');)
        words.push_back({word, graphics.TextWidth(word)});

    Setting result{.text = content, .box = Object().LocalRect().size, .size = style.size};
    while (true) {
        // In ems, as the word widths are: a box 500 wide with an outline of 4 has room for 492 /
        // 48 = 10.25 at size 48.
        const float width = (result.box.x - 2 * style.outline) / result.size;
        result.lines = Wrap(words, blank, width);
        result.fits = static_cast<float>(result.lines.size()) * result.size * lineSpacing <= result.box.y &&
                      std::ranges::all_of(result.lines, [width](const Line& line) { return line.width <= width; });
        // At the least size the lines are returned even if they overflow, with `fits` false.
        if (result.fits || result.size <= style.minSize)
            return result;
        // Stops exactly at the least size: from 35 the next size is 34, not 33.
        result.size = std::max(result.size - shrinkStep, style.minSize);
    }
}

std::vector<Text::Line> Text::Wrap(const std::vector<Line>& words, float blank, float width) {
    std::vector<Line> lines;
    for (const Line& word : words) {
        // A word wider than the line is not broken but gets a line of its own, which `Typeset`
        // then finds too wide.
        if (lines.empty() || lines.back().width + blank + word.width > width) {
            lines.push_back(word);
        } else {
            lines.back().text += ' ' + word.text;
            lines.back().width += blank + word.width;
        }
    }
    return lines;
}

} // namespace quorvex
