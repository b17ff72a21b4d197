/*
 * Turns the shown elements into triangles, and into batches that can each be drawn with one style
 * and one sprite. `AddScreens` goes from back to front, and that order is kept, since later
 * triangles cover earlier ones. For each element `Use` comes before its vertices, because a new
 * batch starts at the current vertex count. Sizes that shape an edge are scaled to screen pixels
 * here, so the shader can smooth by the pixel.
 */
#include "engine/gui/OverlayMesh.h"

#include "engine/gui/Font.h"
#include "engine/gui/Shown.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// So wide a rim that the shader's test for the inner edge never cuts anything away.
constexpr float NoEdge = 1e5f;
constexpr float LargeArea = 200 * 200;  ///< pixels

Rgba Lit(Color color, const Shown& shown) {
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    color = Lerp(color, Color{luma, luma, luma, color.a}, shown.Grey);
    // The sign of `Light` picks white or black and its size the share: white at -0.22 becomes
    // 0.78. The target takes the colour's alpha, so lighting does not alter the transparency.
    const Color target = (shown.Light > 0 ? Color::White : Color::Black).WithAlpha(color.a);
    return Pack(Lerp(color, target, std::abs(shown.Light)).WithAlpha(color.a * shown.Alpha));
}

/// The drawn part of the unit square, as a fan about its first point.
std::vector<Vec2> FilledPart(const Image& image) {
    const float amount = image.Fill == FillMethod::None ? 1 : Clamp01(image.FillAmount);
    if (image.Fill != FillMethod::Radial) {
        const Vec2 far = image.Fill == FillMethod::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
        return {{0, 0}, {far.x, 0}, far, {0, far.y}};
    }
    std::vector<Vec2> fan{Anchor::Center};
    const auto addRim = [&](float degrees) {
        const Vec2 direction(std::sin(degrees * DegToRad), std::cos(degrees * DegToRad));
        // Dividing by the larger part pushes the point out to the square's border: 30 degrees
        // gives (0.5, 0.866) and ends at about (0.79, 1).
        fan.push_back(Anchor::Center + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of 45 degrees meet every corner, so the fan follows the square. An amount of 0.3 gives
    // 0, 45, 90 and then 108; an amount of 0 leaves two points and no triangle.
    for (float degrees = 0; degrees < amount * 360; degrees += 45) addRim(degrees);
    addRim(amount * 360);
    return fan;
}

Rect DrawnRect(const Image& image, const Rect& room) {
    if (!image.PreserveAspect || !image.Sprite) return room;
    const Vec2 picture(image.Sprite->Width(), image.Sprite->Height());
    const Vec2 ratio = room.Size() / picture;
    // The smaller ratio makes both sides fit: a picture of 200 by 100 in a room of 100 by 100
    // becomes 100 by 50, in the middle.
    return Rect::Around(room.Center(), picture * std::min(ratio.x, ratio.y));
}

void AddImage(OverlayMesh& list, const Image& image, const Shown& shown) {
    const Rect rect = DrawnRect(image, shown.Local);
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const SceneObject& object = image.Object();
    const Vec2 scale = glm::abs(Vec2(object.Scale()));
    const Vec2 half = rect.Size() * scale / 2.f;
    const bool hasEdge = image.CornerRadius > 0 || image.Outline > 0 || image.Softness > 0;
    const Vec4 edge(std::min({image.CornerRadius * scale.x, half.x, half.y}), std::max(image.Softness * scale.x, 1.f),
                    image.Outline > 0 ? std::max(image.Outline * scale.x, 1.f) : NoEdge,
                    image.Sprite ? OverlayMesh::Picture : OverlayMesh::Flat);
    // The plain shader knows no pictures, edges, shine or rounded clips. Small rectangles keep the
    // common style even when they qualify, so that they do not split a batch.
    const bool isPlain =
        !hasEdge && !image.Sprite && image.Shine == Shine{} && shown.ClipRadius == 0 && 4 * half.x * half.y > LargeArea;
    list.Use({shown.Clip, shown.ClipRadius, image.Shine, isPlain}, image.Sprite.get());

    const auto add = [&](Vec2 at) {
        const Color tint = Lerp(image.BottomTint, Color::White, at.y) * Lerp(Color::White, image.RightTint, at.x);
        // With an edge, the extra half pixel puts the border halfway through a fade of one pixel.
        // Without one, the extra 2 makes the depth at the border exceed that fade, so the
        // rectangle is solid up to its sides.
        list.Vertices.push_back({Vec2(object.TransformPoint(Vec3(rect.Min + rect.Size() * at, 0))), at,
                                 Lit(image.Color * tint, shown),
                                 Vec4((at * 2.f - 1.f) * half, half + (hasEdge ? 0.5f : 2)), edge});
    };
    const std::vector<Vec2> fan = FilledPart(image);
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Vec2 at : {fan[0], fan[i - 1], fan[i]}) add(at);
    }
}

/// `swelling` and `drop` are shares of the font size.
void AddLetters(OverlayMesh& list, const Text& text, const Shown& shown, Color color, float swelling, float drop) {
    const Text::Block& block = text.Typeset(shown.Local.Size());
    const SceneObject& object = text.Object();
    const float size = block.FontSize, lineHeight = size * Text::LineHeight, pixels = size * std::abs(object.Scale().x);
    // Alpha from 0 to 1 spans twice `DistanceRange`, which is 14 pixels for letters of 48.
    // `swelling` is divided by the same span to become a share of alpha.
    const Vec4 edge(2 * Font::DistanceRange * pixels, swelling / (2 * Font::DistanceRange), NoEdge,
                    OverlayMesh::Glyphs);
    const Rgba tint = Lit(color, shown);
    const Vec2 room = shown.Local.Size();
    const float top = shown.Local.Max.y - (room.y - lineHeight * block.Lines.size()) * (1 - text.Alignment.y);

    // Centres the capitals in the line: at size 100 the line is 122 high and the baseline 96.7
    // below its top, which leaves 25.3 above and below them.
    Vec2 pen(0, top - (lineHeight + Font::CapitalHeight * size) / 2 - drop * size);
    for (const Text::Line& line : block.Lines) {
        pen.x = shown.Local.Min.x + (room.x - line.Width * size) * text.Alignment.x;
        for (const char32_t letter : line.Letters) {
            // May paint into the sheet, so the whole mesh is built before the sheet is bound for
            // drawing.
            const Font::Glyph glyph = Font::GlyphOf(text.Face, letter);
            for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 local = pen + (glyph.Box.Min + glyph.Box.Size() * at) * size;
                list.Vertices.push_back(
                    {Vec2(object.TransformPoint(Vec3(local, 0))), glyph.Uv.Min + glyph.Uv.Size() * at, tint, {}, edge});
            }
            pen.x += Font::Advance(text.Face, letter) * size;
        }
        pen.y -= lineHeight;
    }
}

void AddText(OverlayMesh& list, const Text& text, const Shown& shown) {
    constexpr float OutlineWidth = 0.065f, OutlineDrop = 0.025f;
    list.Use({shown.Clip, shown.ClipRadius}, nullptr);
    // The outline is a swollen, slightly lowered copy, added first so that the letters cover it.
    // It fades with the text's own alpha.
    if (text.OutlineColor.a > 0) {
        AddLetters(list, text, shown, text.OutlineColor.WithAlpha(text.OutlineColor.a * text.Color.a), OutlineWidth,
                   OutlineDrop);
    }
    AddLetters(list, text, shown, text.Color, 0, 0);
}

}  // namespace

void OverlayMesh::Use(const Style& style, const Texture* sprite) {
    if (!Batches.empty() && Batches.back().Look == style) {
        const Texture*& current = Batches.back().Sprite;
        // A batch without a sprite adopts the first that comes, and elements without one join any
        // batch of their style. Flat, A, flat, A, B in one style makes two batches, the second
        // starting at B.
        if (!current) current = sprite;
        if (!sprite || sprite == current) return;
    }
    Batches.push_back({style, sprite, static_cast<int>(Vertices.size())});
}

void OverlayMesh::AddScreens() {
    for (const Shown& shown : Shown::All()) {
        if (shown.Alpha * shown.What->Color.a <= 0) continue;
        if (const auto* image = dynamic_cast<const Image*>(shown.What)) AddImage(*this, *image, shown);
        if (const auto* text = dynamic_cast<const Text*>(shown.What)) AddText(*this, *text, shown);
    }
}

}  // namespace engine
