#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Sides of a box, as bits.
namespace Side {
enum : unsigned {
    Left = 1,
    Right = 2,
    Bottom = 4,
    Top = 8,
    Back = 16,
    Front = 32,
    Walls = Left | Right | Back | Front,
    All = Walls | Bottom | Top,
    AllButBottom = Walls | Top,
};
}

/// Builds a vertex-coloured mesh from shapes. Set the brush, place the frame, add shapes:
///
///     MeshBuilder lamp;
///     lamp.Paint(Palette::Iron).Cylinder({0, 0, 0}, {0, 5, 0}, 0.1f, 0.06f, 6);
///     lamp.Paint(Palette::White).NightGlow(Palette::LampLight).BevelBox({0, 5, 0}, {0.4f, 0.2f, 0.8f}, 0.05f);
///     MeshPtr mesh = lamp.Build();
///
/// Solids face outwards however their points are ordered, also in a mirrored frame. The comments
/// give each shape's cost in triangles.
class MeshBuilder {
public:
    using Outline = std::vector<Vec2>;
    using Loop = std::vector<Vec3>;

    // The brush: it holds for all shapes that follow.

    /// A matt colour. Ends the gloss, glow and fade set before it.
    MeshBuilder& Paint(Color color);
    /// 0 is matt; 0.4 is car paint; 1 is glass that mirrors the sky.
    MeshBuilder& Gloss(float gloss);
    /// Shines in this colour day and night: signals, eyes, screens.
    MeshBuilder& Glow(Color color);
    /// Shines in this colour at night only: windows, street lamps, headlights.
    MeshBuilder& NightGlow(Color color);
    /// Blends from the paint at `from` to `color` at `to`: walls darker at the foot, beams that thin out.
    MeshBuilder& Fade(Color color, Vec3 from, Vec3 to);
    /// Rounds the shading of lofts and of all that is made of them (lathes, cylinders, limbs, tubes).
    MeshBuilder& Smooth(bool on = true);
    MeshBuilder& Flat() { return Smooth(false); }
    /// Which of the renderer's materials draws the shapes. Each slot costs a draw call.
    MeshBuilder& Slot(int material);
    /// The shapes move with this entry of `SkinnedRenderer::Bones`.
    MeshBuilder& Bone(int bone);
    /// The shapes move with `first` up to `from`, with `second` beyond `to`, and with both between.
    MeshBuilder& Bones(int first, int second, Vec3 from, Vec3 to);

    // The frame: shapes are given in it. Each change acts inside the frame before it.

    /// Remembers frame and brush until the matching `Pop`.
    MeshBuilder& Push();
    MeshBuilder& Pop();
    MeshBuilder& Move(Vec3 offset);
    MeshBuilder& Turn(Vec3 eulerDegrees);
    MeshBuilder& Turn(Quat rotation);
    MeshBuilder& Scale(Vec3 factors);
    MeshBuilder& Transform(const Mat4& matrix);
    /// Runs `add` twice, the second time mirrored in x.
    template <class Add>
    MeshBuilder& Mirrored(Add add) {
        for (const float side : {1.0f, -1.0f}) {
            Push().Scale({side, 1, 1});
            add();
            Pop();
        }
        return *this;
    }

    // Flat shapes, seen from the side on which their corners run clockwise.

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// A texture's bottom left, top left, top right and bottom right corners. 2.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvFrom = Vec2(0), Vec2 uvTo = Vec2(1));
    /// May be concave.
    MeshBuilder& Polygon(const Loop& corners);
    /// A rectangle seen from `facing`: upright on a wall; with its top towards +z on a floor. 2.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 facing);
    /// Ground at one height, seen from above; the outline is (x, z) in either order.
    MeshBuilder& Floor(const Outline& outline, float y);
    MeshBuilder& Disc(Vec3 center, float radius, Vec3 facing, int sides = 12);

    // Solids.

    /// 2 a side.
    MeshBuilder& Box(Vec3 center, Vec3 size, unsigned sides = Side::All);
    /// A box with every edge cut off by `bevel`. 44.
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    /// A box between two level rectangles of (x, z) sizes: cabins, hipped roofs, plinths. 12.
    MeshBuilder& Taper(Vec3 bottomCenter, Vec2 bottomSize, Vec3 topCenter, Vec2 topSize);
    /// A bar of (width, height) between two points. 12.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 size);
    /// A side view in (z, y), which may be concave, `width` wide about x = 0: car bodies, guns, gables, stairs.
    MeshBuilder& Extrude(const Outline& sideView, float width, float bevel = 0);
    /// A profile of (radius, height) turned about the upright through `base`; open ends are closed.
    MeshBuilder& Lathe(Vec3 base, const Outline& profile, int sides = 10);
    /// A cone where one radius is 0. About 4 × sides.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// A tapered cylinder with round ends centred on the two points. 8 × sides.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// About sides × (sides - 2).
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
    /// A ring round `axis`: tyres, hoops. 2 × sides × tubeSides.
    MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int sides = 12, int tubeSides = 5);
    /// A pipe along a path: handlebars, lamp arms, cables.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 5);
    /// A skin over loops with equal numbers of points: torsos, hulls, noses.
    MeshBuilder& Loft(std::vector<Loop> loops, bool closeEnds = true);
    /// Another mesh with its own colours, in this frame, on this bone; its parts go to the slots from this one on.
    MeshBuilder& Append(const Mesh& other);

    // Loops for `Loft`, square to `axis`. Their size is (x, z) about an upright axis and (x, y) about +z.

    static Loop Ellipse(Vec3 center, Vec2 radii, int sides = 8, Vec3 axis = {0, 1, 0});
    /// Eight points: a rectangle with cut corners.
    static Loop Chamfered(Vec3 center, Vec2 size, float corner, Vec3 axis = {0, 1, 0});

    bool IsEmpty() const { return vertices.empty(); }
    std::shared_ptr<Mesh> Build() const;

private:
    /// 0 at one point and 1 at another, in the mesh's own space.
    struct Ramp {
        Vec3 From;
        Vec3 Slope;

        float At(Vec3 point) const;
    };

    struct State {
        Mat4 Frame;
        glm::mat3 NormalFrame{1};
        bool Mirrored = false;
        Color Paint;
        Color FadeColor;
        Ramp Fade;
        Ramp BoneBlend;
        Vertex Brush;
        bool Smooth = false;
        size_t Slot = 0;
    };

    Ramp RampBetween(Vec3 from, Vec3 to) const;
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void FlatSkin(const std::vector<Loop>& loops);
    void SmoothSkin(const std::vector<Loop>& loops);
    MeshBuilder& Revolve(Vec3 base, Vec3 axis, const Outline& profile, int sides);

    State state;
    std::vector<State> saved;
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots{1};
};

}  // namespace engine
