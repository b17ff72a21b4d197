#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/math/Color.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// What a screen element shows; one to an object. Later siblings, and children, are drawn in front.
class Graphic : public Component {
public:
    engine::Color Color;
    bool BlocksPointer = false;  ///< takes the pointer, even when it is transparent

    /// The element's rectangle.
    RectTransform& Frame() const;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A bright diagonal band over an image.
struct Shine {
    float Location = 0;  ///< 0 at the bottom left corner, 1 at the top right
    float Width = 0;
    float Emission = 0;

    bool operator==(const Shine&) const = default;
};

/// A rectangle of colour, or a picture tinted by it. Corners are rounded as it is drawn, so a panel of any size keeps
/// its shape and stays sharp.
class Image final : public Graphic {
public:
    static constexpr float Round = 1e4f;  ///< a radius that makes a disc or a pill

    TexturePtr Sprite;
    bool PreserveAspect = false;
    float CornerRadius = 0;
    float Outline = 0;   ///< above 0, only a rim of this width is drawn
    float Softness = 0;  ///< the width over which the edge fades: for shadows and glows
    /// Multiplies the colour along the bottom, or along the right side, for a gradient.
    engine::Color BottomTint, RightTint;
    FillMethod Fill = FillMethod::None;  ///< from the left, from the bottom, or clockwise from the top
    float FillAmount = 1;                ///< drawn as if clamped to 0..1
    engine::Shine Shine;
};

enum class Typeface { Regular, Bold, Title };

enum class TextFit {
    Shrink,    ///< wraps, and gets smaller until it fits its rectangle
    GrowWide,  ///< one line; the element takes its width
    GrowTall,  ///< wraps; the element takes its height
};

class Text final : public Graphic {
public:
    struct Line {
        std::u32string Letters;
        float Width = 0;  ///< at a font size of 1
    };
    struct Block {
        std::vector<Line> Lines;
        float FontSize = 0;
    };
    static constexpr float LineHeight = 1.22f;  ///< times the font size

    float FontSize = 32;
    Typeface Face = Typeface::Regular;
    Vec2 Alignment = Anchor::Center;
    TextFit Fit = TextFit::Shrink;
    engine::Color OutlineColor = engine::Color::Clear;  ///< for text that stands on the 3D picture

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    /// At the full font size, wrapped to `width`.
    Vec2 PreferredSize(float width) const;
    /// The lines as they are drawn in a rectangle of this size. Valid until the next call.
    const Block& Typeset(Vec2 size) const;

private:
    std::string text;
    mutable Block block;
    mutable Vec4 blockMadeFor{-1};  ///< size, font size and face
};

/// Fades, or makes deaf to the pointer, its element and all below it.
class Group final : public Component {
public:
    float Alpha = 1;
    bool BlocksPointer = true;
};

/// Cuts what is below it off at the element's rectangle.
class Mask final : public Component {
public:
    float CornerRadius = 0;
};

}  // namespace engine
