/*
 * Paints icons in code on a square sheet of 100 units, whatever the size in pixels, with y running
 * down. Each shape is handed to `Fill` as a signed distance, negative inside, which becomes
 * soft-edged cover blended over what is there. Ink, erasing and turn are state that holds for all
 * later shapes until changed, so the order of calls matters. `ToSprite` turns the result into a
 * texture.
 */
#include "content/screens/IconPainter.h"

#include "engine/render/Texture.h"

namespace game::content {
namespace {

constexpr float SheetSize = 100;
constexpr Vec2 Middle{SheetSize / 2};

// Degrees run clockwise from straight up: 0 gives (0, -1) and 90 gives (1, 0).
Vec2 Towards(float degrees) {
    return {std::sin(degrees * DegToRad), -std::cos(degrees * DegToRad)};
}

// Turns clockwise about the sheet's middle: at 90 degrees the top (50, 0) goes to (100, 50).
Vec2 Turned(Vec2 point, float degrees) {
    const Vec2 offset = point - Middle;
    return Middle + offset.x * Towards(degrees + 90) - offset.y * Towards(degrees);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower limit keeps a segment of no length from dividing by zero; it then counts as the
    // point `from`.
    return Distance(point, from + along * Clamp01(Dot(point - from, along) / std::max(LengthSquared(along), 1e-6f)));
}

}  // namespace

IconPainter::IconPainter(int pixels) : size(pixels), premultiplied(pixels * pixels) {}

IconPainter& IconPainter::Ink(Color color) {
    ink = color;
    erasing = false;
    return *this;
}

IconPainter& IconPainter::Erase() {
    erasing = true;
    return *this;
}

// Sets the angle rather than adding to it, and turns about the middle of the sheet, not of the
// shape.
IconPainter& IconPainter::Turn(float degrees) {
    turn = degrees;
    return *this;
}

IconPainter& IconPainter::Disc(Vec2 centre, float radius) {
    return Ellipse(centre, Vec2(radius));
}

IconPainter& IconPainter::Ellipse(Vec2 centre, Vec2 radii) {
    // Exact for circles only. With radii 20 and 10, a point 2 units beyond the long end is given
    // 1, so the edge is softer there.
    return Fill({centre}, std::max(radii.x, radii.y),
                [=](Vec2 p) { return (Length((p - centre) / radii) - 1) * std::min(radii.x, radii.y); });
}

IconPainter& IconPainter::Ring(Vec2 centre, float radius, float width) {
    return Fill({centre}, radius + width, [=](Vec2 p) { return std::abs(Distance(p, centre) - radius) - width / 2; });
}

IconPainter& IconPainter::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    constexpr int Pieces = 16;
    std::vector<Vec2> points;
    for (int i = 0; i <= Pieces; ++i)
        points.push_back(centre + radius * Towards(Lerp(fromDegrees, toDegrees, i / float{Pieces})));
    return Line(points, width);
}

IconPainter& IconPainter::Box(Vec2 topLeft, Vec2 bottomRight, float rounding) {
    // The corners move in by the rounding, which `Polygon` adds again, so the box keeps its size.
    // Rounding beyond half the shorter side would make it larger.
    const Vec2 a = topLeft + rounding, b = bottomRight - rounding;
    return Polygon({a, {b.x, a.y}, b, {a.x, b.y}}, rounding);
}

IconPainter& IconPainter::Line(const std::vector<Vec2>& points, float width) {
    return Fill(points, width / 2, [&](Vec2 p) {
        float nearest = Infinity;
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        return nearest - width / 2;
    });
}

// Rounding grows the shape outwards by that much on all sides. At least one corner is needed.
IconPainter& IconPainter::Polygon(const std::vector<Vec2>& corners, float rounding) {
    return Fill(corners, rounding, [&](Vec2 p) {
        float nearest = Infinity;
        bool inside = false;
        Vec2 a = corners.back();
        for (const Vec2 b : corners) {
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Each edge crossed to the right of the point flips `inside`. Level edges fail the
            // first test, so the division is never by zero.
            inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
            a = b;
        }
        return (inside ? -nearest : nearest) - rounding;
    });
}

IconPainter& IconPainter::Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rounding) {
    std::vector<Vec2> corners;
    // Tips and notches alternate, starting with a tip straight up; five points make ten corners,
    // 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(centre + Towards(180.f * i / points) * (i % 2 ? innerRadius : outerRadius));
    return Polygon(corners, rounding);
}

IconPainter& IconPainter::Fill(const std::vector<Vec2>& hull, float reach, const std::function<float(Vec2)>& distance) {
    const float pixelsPerUnit = size / SheetSize;
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2 point : hull)
        box = {glm::min(box.Min, Turned(point, turn)), glm::max(box.Max, Turned(point, turn))};
    // Only pixels near the turned hull are visited, so `reach` must cover how far the shape
    // extends beyond it. The extra pixel leaves room for the soft edge.
    const glm::ivec2 first = glm::max(glm::ivec2((box.Min - reach) * pixelsPerUnit) - 1, 0);
    const glm::ivec2 last = glm::min(glm::ivec2((box.Max + reach) * pixelsPerUnit) + 1, size - 1);
    // Instead of turning the shape, each pixel is turned back into the shape's own coordinates, as
    // a start and two steps.
    const Vec2 origin = Turned({}, -turn), across = Towards(90 - turn) / pixelsPerUnit,
               down = Towards(180 - turn) / pixelsPerUnit;
    const Vec4 paint = erasing ? Vec4() : Vec4(ink.r, ink.g, ink.b, 1);

    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Distance in pixels gives the cover: half on the outline, full from half a pixel
            // inside, none from half a pixel outside.
            const float cover =
                Clamp01(0.5f - distance(origin + across * (x + 0.5f) + down * (y + 0.5f)) * pixelsPerUnit);
            // Rows are stored from the bottom up, while y counts from the top.
            Vec4& pixel = premultiplied[(size - 1 - y) * size + x];
            // Colours are stored multiplied by alpha, so one blend serves all four channels.
            // Erasing fades them towards zero and ignores the ink's alpha.
            if (cover > 0) pixel += (paint - pixel) * (erasing ? cover : cover * ink.a);
        }
    }
    return *this;
}

// Divides the alpha out again: (0.5, 0, 0, 0.5) becomes full red at half alpha.
TexturePtr IconPainter::ToSprite() const {
    std::vector<Rgba> pixels;
    pixels.reserve(premultiplied.size());
    for (const Vec4& p : premultiplied) {
        // Empty pixels are white, or filtering would draw a dark fringe.
        pixels.push_back(p.a > 0 ? Pack({p.r / p.a, p.g / p.a, p.b / p.a, p.a}) : Rgba{255, 255, 255, 0});
    }
    return std::make_shared<Texture>(size, size, std::move(pixels));
}

}  // namespace game::content
