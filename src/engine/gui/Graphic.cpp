/*
 * Wraps text into lines and finds the font size at which they fit a rectangle. `Typeset` keeps its
 * last block along with the size, font size and face it was made for, and makes a new one when
 * these differ. The text itself is not compared, so `SetText` voids the block.
 */
#include "engine/gui/Graphic.h"

#include "engine/gui/Font.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Breaks at line feeds, and at spaces where a line would pass `width` (at a font size of 1).
std::vector<Text::Line> Wrap(std::u32string_view letters, Typeface face, float width) {
    std::vector<Text::Line> lines(1);
    const float space = Font::Advance(face, U' ');
    bool startsLine = true;
    for (std::size_t start = 0; start <= letters.size();) {
        const std::size_t end = std::min(letters.find_first_of(U" \n", start), letters.size());
        const std::u32string_view word = letters.substr(start, end - start);
        float wordWidth = 0;
        for (const char32_t letter : word) wordWidth += Font::Advance(face, letter);

        // The first word of a line is taken however wide it is, so a word longer than `width` gets
        // a line to itself. The space at a break is dropped.
        if (!startsLine && lines.back().Width + space + wordWidth > width) {
            lines.emplace_back();
        } else if (!startsLine) {
            lines.back().Letters += U' ';
            lines.back().Width += space;
        }
        lines.back().Letters += word;
        lines.back().Width += wordWidth;
        startsLine = end < letters.size() && letters[end] == U'\n';
        if (startsLine) lines.emplace_back();
        start = end + 1;
    }
    return lines;
}

Vec2 SizeOf(const Text::Block& block) {
    float width = 0;
    for (const Text::Line& line : block.Lines) width = std::max(width, line.Width);
    return Vec2(width, block.Lines.size() * Text::LineHeight) * block.FontSize;
}

}  // namespace

RectTransform& Graphic::Frame() const {
    return *Object().Find<RectTransform>();
}

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    blockMadeFor = Vec4(-1);
}

Vec2 Text::PreferredSize(float width) const {
    if (Fit != TextFit::Shrink) return SizeOf(Typeset({width, Infinity}));
    // Measured apart from `block`, which may hold a smaller font size.
    return SizeOf({Wrap(Font::Decode(text), Face, width / FontSize), FontSize});
}

const Text::Block& Text::Typeset(Vec2 size) const {
    constexpr float ShrinkStep = 0.94f;
    constexpr float SmallestFont = 4;
    // A side without a limit becomes infinite, so a change of the rectangle along it does not void
    // the block.
    if (Fit != TextFit::Shrink) size = {Fit == TextFit::GrowWide ? Infinity : size.x, Infinity};
    const Vec4 request(size, FontSize, static_cast<float>(Face));
    if (std::exchange(blockMadeFor, request) == request) return block;

    const std::u32string letters = Font::Decode(text);
    for (block.FontSize = FontSize;; block.FontSize *= ShrinkStep) {
        block.Lines = Wrap(letters, Face, size.x / block.FontSize);
        const Vec2 needed = SizeOf(block);
        // One line at size 32 needs 39.04, of which 7.04 is leading, so it fits a height of 33. At
        // `SmallestFont` or below, the block is taken even if it does not fit.
        const float leading = (LineHeight - 1) * block.FontSize;  // may stick out: it is empty
        if ((needed.x <= size.x && needed.y - leading <= size.y) || block.FontSize <= SmallestFont) return block;
    }
}

}  // namespace engine
