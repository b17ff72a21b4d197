#pragma once

// Private to the screens: the typefaces, and the sheet of glyphs that text is drawn from.

#include <string>
#include <string_view>

#include "engine/gui/Graphic.h"

namespace engine::Font {

/// Measures are at a font size of 1.
struct Glyph {
    Rect Box;  ///< from the pen on the baseline
    Rect Uv;
};

/// The sheet holds distances to the outline: alpha is 0.5 on it, and 0 this far outside.
inline constexpr float DistanceRange = 7.f / 48;
inline constexpr float CapitalHeight = 0.714f;

/// Bytes that are not UTF-8 become replacement characters.
std::u32string Decode(std::string_view text);
float Advance(Typeface face, char32_t letter);
/// Adds the glyph to the sheet on first use.
Glyph GlyphOf(Typeface face, char32_t letter);
const Texture& Sheet();

}  // namespace engine::Font
