#pragma once

#include <functional>
#include <vector>

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game::content {

/// Paints an anti-aliased picture from simple shapes. The sheet is 100 units square with y downwards, as on paper;
/// angles are degrees clockwise from the top. Shapes are white until `Ink` says otherwise, so that an `Image` can tint
/// them.
class IconPainter {
public:
    explicit IconPainter(int pixels = 128);

    /// The colour of the shapes that follow.
    IconPainter& Ink(Color color);
    /// The shapes that follow cut holes, until the next `Ink`.
    IconPainter& Erase();
    /// Turns the shapes that follow about the middle of the sheet.
    IconPainter& Turn(float degrees);

    IconPainter& Disc(Vec2 centre, float radius);
    IconPainter& Ellipse(Vec2 centre, Vec2 radii);
    IconPainter& Ring(Vec2 centre, float radius, float width);
    IconPainter& Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    IconPainter& Box(Vec2 topLeft, Vec2 bottomRight, float rounding = 0);
    /// A stroke through the points, with round ends and joints.
    IconPainter& Line(const std::vector<Vec2>& points, float width);
    /// A filled outline, grown by `rounding` to soften its corners.
    IconPainter& Polygon(const std::vector<Vec2>& corners, float rounding = 0);
    IconPainter& Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rounding = 0);

    TexturePtr ToSprite() const;

private:
    /// `distance` is negative inside the shape, which lies within `reach` of the points of `hull`.
    IconPainter& Fill(const std::vector<Vec2>& hull, float reach, const std::function<float(Vec2)>& distance);

    int size;
    std::vector<Vec4> premultiplied;
    Color ink{1, 1, 1, 1};
    bool erasing = false;
    float turn = 0;
};

}  // namespace game::content
