/*
 * Gives map marks their pictures and settings. `AddMapMark` adds the component and `Dress` fills
 * it from a look, taking a plain dot or a badge, which is an icon laid over that same dot. Badges
 * are kept by icon name, so marks with the same icon share one picture.
 */
#include "content/map/MapMarks.h"

#include <map>

#include "content/screens/IconPainter.h"
#include "content/screens/Icons.h"

namespace game::content {
namespace {

TexturePtr Dot() {
    return PaintIcon("map-dot", [](IconPainter& p) {
        p.Ink(Theme::Ink).Disc({50, 50}, 48).Ink(Color::White).Disc({50, 50}, 39);
    });
}

TexturePtr RimArrow() {
    return PaintIcon("map-arrow", [](IconPainter& p) {
        // Drawn twice from one outline, wider in ink and then narrower in white, which leaves a
        // dark rim.
        const std::vector<Vec2> head{{50, 20}, {78, 76}, {50, 62}, {22, 76}};
        p.Ink(Theme::Ink).Polygon(head, 11).Ink(Color::White).Polygon(head, 3);
    });
}

TexturePtr PaintBadge(std::string_view icon) {
    constexpr float GlyphShare = 0.56f;
    const Texture& glyph = *Icon(icon);
    const Texture& disc = *Dot();
    // The glyph is shrunk, so each pixel takes the mean of four.
    const auto coverage = [&](Vec2 uv) {
        // Stretches the middle 56% of the disc over the whole glyph: 0.22 maps to 0 and 0.78 to 1.
        // The width serves both axes, so the glyph has to be square.
        const glm::ivec2 at((((uv - 0.5f) / GlyphShare) + 0.5f) * float(glyph.Width()));
        // The extra 1 keeps the neighbours read below inside the picture.
        if (std::min(at.x, at.y) < 0 || std::max(at.x, at.y) + 1 >= glyph.Width()) return 0.f;
        const auto alpha = [&](int dx, int dy) { return glyph.At(at.x + dx, at.y + dy).a; };
        return (alpha(0, 0) + alpha(1, 0) + alpha(0, 1) + alpha(1, 1)) / (4 * 255.f);
    };
    return Texture::Generate(disc.Width(), disc.Height(), [&](Vec2 uv) {
        const Rgba base = disc.At(int(uv.x * disc.Width()), int(uv.y * disc.Height()));
        return Lerp(Unpack(base), Theme::Ink, coverage(uv));
    });
}

}  // namespace

TexturePtr Badge(std::string_view icon) {
    static PerRun<std::map<std::string, TexturePtr>> badges;
    // A new name yields an empty pointer here, which the next line fills.
    TexturePtr& badge = (*badges)[std::string(icon)];
    if (!badge) badge = PaintBadge(icon);
    return badge;
}

void Dress(MarkForMiniMap& mark, const MapMarkLook& look) {
    mark.IconImage = look.Icon.empty() ? Dot() : Badge(look.Icon);
    mark.Color = look.Color;
    mark.IconScale = look.Size / MarkForMiniMap::IconSize;
    mark.SortLayer = look.SortLayer;
    mark.highLight = look.Pulses;
    if (look.ArrowRange > 0) mark.ArrowImage = RimArrow();
    // An endless range also brings the arrow to the full map; a finite one, such as the 260 of
    // `QuestStart`, does not.
    mark.FullMapArrow = look.ArrowRange == Infinity;
    mark.NotFullMapVisibleRange = look.ArrowRange;
}

// Returns the mark so that a caller can adjust it afterwards, as the hero's does with its picture.
MarkForMiniMap& AddMapMark(SceneObject& object, const MapMarkLook& look) {
    MarkForMiniMap& mark = object.Add<MarkForMiniMap>();
    Dress(mark, look);
    return mark;
}

}  // namespace game::content
