/*
 * Builds meshes by reducing shapes to a few primitives: solids become stacks of loops that Loft
 * skins and caps, flat shapes become a Quad or a Polygon. Vertices pass through AddVertex, which
 * applies the current frame and brush, and triangles through AddTriangle, which files them under
 * the current slot. Frame, brush and slot form one state that later calls read, so settings must
 * come before the shapes they affect; Push and Pop save and restore them together. Which way a
 * face looks follows from its corner order, which most solids settle by the sign of their volume.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <stdexcept>

namespace engine {

namespace {

using Loop = MeshBuilder::Loop;
using Outline = MeshBuilder::Outline;

constexpr float FullTurn = 2 * Pi;
constexpr Vec3 Upright{0, 1, 0};

// Gives zero for zero length instead of dividing by it. Polygon takes a zero normal to mean
// nothing to draw, and Tube and SmoothSkin let missing neighbours add nothing to a sum.
Vec3 Unit(Vec3 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec3(0);
}

bool HasArea(Vec3 a, Vec3 b, Vec3 c) {
    return Length(Cross(b - a, c - a)) > 1e-9f;
}

/// The polygon's normal, as long as twice its area.
Vec3 AreaVector(const Loop& corners) {
    Vec3 sum(0);
    // The fan from corner 0 also covers ground outside a concave outline, but those triangles turn
    // the other way and cancel out. Fewer than three corners give zero.
    for (size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Right and up for somebody who looks along an axis; looking straight up or down they are x and z.
struct Across {
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 0, 1};

    // Along +z this gives Right = +x and Up = +y. Near the vertical the cross product vanishes and
    // the defaults stay, the same for up and down, so a placed outline may run round its axis
    // either way. Loft, Floor and Disc therefore check a sign afterwards.
    explicit Across(Vec3 axis) {
        axis = Unit(axis);
        const Vec3 right = Cross(Upright, axis);
        if (Length(right) < 1e-4f) return;
        Right = Unit(right);
        Up = Cross(axis, Right);
    }

    Loop Place(Vec3 center, const Outline& outline) const {
        Loop loop;
        loop.reserve(outline.size());
        for (const Vec2 point : outline) loop.push_back(center + Right * point.x + Up * point.y);
        return loop;
    }
};

/// Starts half a step round, so that a few-sided shape has flats, not edges, towards the axes.
Outline EllipseOutline(Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = FullTurn * (i + 0.5f) / sides;
        outline.push_back(radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

Outline RectangleOutline(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
}

// Moves each corner along the sum of its two edges' inward normals. Dividing by 1 + their dot
// product keeps the edges `distance` away: a straight run gives 2n / 2 = n, a right angle (1, 0) +
// (0, 1) = (1, 1). The floor of 0.3 limits the move at sharp corners to about 2.6 times
// `distance`.
Outline Inset(const Outline& outline, float distance) {
    // A positive z means an anticlockwise outline, whose inside is to the left of each edge; a
    // clockwise one needs its normals flipped.
    const float inwards = AreaVector(Across({0, 0, 1}).Place(Vec3(0), outline)).z > 0 ? 1 : -1;
    const auto normal = [&](Vec2 from, Vec2 to) { return Vec2(Unit({from.y - to.y, to.x - from.x, 0})) * inwards; };
    constexpr float SharpestMitre = 0.3f;
    Outline inner;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = normal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = normal(outline[i], outline[(i + 1) % count]);
        inner.push_back(outline[i] + (before + after) * distance / std::max(1 + Dot(before, after), SharpestMitre));
    }
    return inner;
}

/// The corners of the facet between two neighbouring loops, after point `i`.
std::array<Vec3, 4> Facet(const Loop& lower, const Loop& upper, size_t i) {
    const size_t next = (i + 1) % lower.size();
    return {lower[i], upper[i], upper[next], lower[next]};
}

Vec3 AreaVector(const std::array<Vec3, 4>& facet) {
    return Cross(facet[2] - facet[0], facet[3] - facet[1]);
}

/// Six times the volume that the loft encloses; negative if it would face inwards.
float SignedVolume(const std::vector<Loop>& loops) {
    // Measured from a corner of the first loop, a flat first cap adds nothing, so just the last
    // cap and the facets are summed. The last cap is negated because Loft reverses that loop
    // before drawing it. In a ring it starts at the origin too and drops out.
    const Vec3 origin = loops.front().front();
    float volume = Dot(loops.back().front() - origin, -AreaVector(loops.back()));
    for (size_t row = 1; row < loops.size(); ++row) {
        for (size_t i = 0; i < loops[row].size(); ++i) {
            const auto facet = Facet(loops[row - 1], loops[row], i);
            volume += Dot(facet[0] - origin, AreaVector(facet));
        }
    }
    return volume;
}

/// Whether the triangle at `left[at]` can be cut off the polygon whose corners `left` names.
bool IsEar(const Loop& corners, const std::vector<std::uint32_t>& left, size_t at, Vec3 normal) {
    const Vec3 a = corners[left[(at + left.size() - 1) % left.size()]];
    const Vec3 b = corners[left[at]];
    const Vec3 c = corners[left[(at + 1) % left.size()]];
    const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) { return Dot(Cross(to - from, point - from), normal); };
    if (turn(a, b, c) < 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t other) {
        const Vec3 point = corners[other];
        // Points are compared by place, not index, so a corner that repeats one of the three does
        // not block the ear. Points on the triangle's edge count as inside.
        return point != a && point != b && point != c && turn(a, b, point) >= 0 && turn(b, c, point) >= 0 &&
               turn(c, a, point) >= 0;
    });
}

}  // namespace

float MeshBuilder::Ramp::At(Vec3 point) const {
    // Slope is the span divided by its squared length: from y = 0 to y = 4 it is 0.25, so a point
    // at y = 1 gets 0.25, however far it lies to the side.
    return std::clamp(Dot(point - From, Slope), 0.0f, 1.0f);
}

// The points enter mesh space through the frame of this moment, so later frame changes leave the
// ramp in place. For equal points the lower limit avoids a division by zero and the ramp is 0
// everywhere, which Bone relies on.
MeshBuilder::Ramp MeshBuilder::RampBetween(Vec3 from, Vec3 to) const {
    const Vec3 span = glm::mat3(state.Frame) * (to - from);
    return {state.Frame * Vec4(from, 1), span / std::max(Dot(span, span), 1e-12f)};
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    state.Paint = color;
    state.Fade = {};
    state.Brush.Albedo = Pack(color);
    state.Brush.Glow = {};
    state.Brush.Gloss = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Gloss(float gloss) {
    state.Brush.Gloss = ToByte(gloss);
    return *this;
}

MeshBuilder& MeshBuilder::Glow(Color color) {
    state.Brush.Glow = Pack({color.r, color.g, color.b, 1});
    return *this;
}

MeshBuilder& MeshBuilder::NightGlow(Color color) {
    state.Brush.Glow = Pack({color.r, color.g, color.b, 0});
    return *this;
}

MeshBuilder& MeshBuilder::Fade(Color color, Vec3 from, Vec3 to) {
    state.FadeColor = color;
    state.Fade = RampBetween(from, to);
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool on) {
    state.Smooth = on;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int material) {
    state.Slot = material;
    // Slots skipped over exist but stay empty, which keeps a part's index in the built mesh equal
    // to its slot number.
    if (slots.size() <= state.Slot) slots.resize(state.Slot + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
    return Bones(bone, bone, Vec3(0), Vec3(0));
}

MeshBuilder& MeshBuilder::Bones(int first, int second, Vec3 from, Vec3 to) {
    state.Brush.Bones = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    state.BoneBlend = RampBetween(from, to);
    return *this;
}

MeshBuilder& MeshBuilder::Push() {
    saved.push_back(state);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (saved.empty()) throw std::logic_error("MeshBuilder: Pop without Push");
    state = saved.back();
    saved.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) {
    // A shift changes neither directions nor handedness, so the normal matrix and the mirror flag
    // need no update.
    state.Frame = glm::translate(state.Frame, offset);
    return *this;
}

MeshBuilder& MeshBuilder::Turn(Vec3 eulerDegrees) {
    return Turn(Euler(eulerDegrees));
}
MeshBuilder& MeshBuilder::Turn(Quat rotation) {
    return Transform(glm::mat4_cast(rotation));
}
MeshBuilder& MeshBuilder::Scale(Vec3 factors) {
    return Transform(glm::scale(Mat4(1), factors));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    state.Frame *= matrix;
    const glm::mat3 axes(state.Frame);
    // The inverse transpose keeps normals square to a stretched surface: under a scale of (2, 1,
    // 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the edge (1, -1, 0) that became
    // (2, -1, 0). It needs an invertible matrix, so no scale factor may be 0.
    state.NormalFrame = glm::transpose(glm::inverse(axes));
    state.Mirrored = glm::determinant(axes) < 0;
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    Vertex& vertex = vertices.emplace_back(state.Brush);
    vertex.Position = state.Frame * Vec4(position, 1);
    vertex.Normal = Unit(state.NormalFrame * normal);
    vertex.Uv = uv;
    vertex.SecondBoneWeight = ToByte(state.BoneBlend.At(vertex.Position));
    if (const float fade = state.Fade.At(vertex.Position); fade > 0)
        vertex.Albedo = Pack(Lerp(state.Paint, state.FadeColor, fade));
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Other shapes count on this: where a loop shrinks to a point, as at a cone's tip, one
    // triangle of each facet is empty and vanishes here.
    if (!HasArea(vertices[a].Position, vertices[b].Position, vertices[c].Position)) return;
    // A mirrored frame has already reversed how the corners run, and swapping two restores the
    // front. The frame must still be the one the vertices were added with.
    if (state.Mirrored) std::swap(b, c);
    std::vector<std::uint32_t>& indices = slots[state.Slot];
    indices.insert(indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Polygon({a, b, c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvFrom, Vec2 uvTo) {
    const Vec3 normal = Cross(c - a, d - b);
    if (normal == Vec3(0)) return *this;
    const std::uint32_t first = AddVertex(a, normal, uvFrom);
    AddVertex(b, normal, {uvFrom.x, uvTo.y});
    AddVertex(c, normal, uvTo);
    AddVertex(d, normal, {uvTo.x, uvFrom.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Loop& corners) {
    const Vec3 normal = Unit(AreaVector(corners));
    if (normal == Vec3(0)) return *this;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3 corner : corners) AddVertex(corner, normal);

    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        // If no ear is found, the search stops at the last corner and that one is cut anyway, so
        // the outer loop ends even for a tangled outline.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(corners, left, ear, normal)) ++ear;
        AddTriangle(first + left[(ear + left.size() - 1) % left.size()], first + left[ear],
                    first + left[(ear + 1) % left.size()]);
        left.erase(left.begin() + ear);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 facing) {
    const Across across(-facing);
    const Vec3 up = across.Up * (size.y / 2);
    // Not across.Right, which is +x for both vertical directions: a panel facing down, seen with
    // +z at its top, has -x on its right.
    const Vec3 right = Cross(Unit(facing), across.Up) * (size.x / 2);
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

MeshBuilder& MeshBuilder::Floor(const Outline& outline, float y) {
    Loop corners = Across(Upright).Place({0, y, 0}, outline);
    if (AreaVector(corners).y < 0) std::ranges::reverse(corners);
    return Polygon(corners);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Vec3 facing, int sides) {
    Loop corners = Ellipse(center, Vec2(radius), sides, facing);
    if (Dot(AreaVector(corners), facing) < 0) std::ranges::reverse(corners);
    return Polygon(corners);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, unsigned sides) {
    size = glm::abs(size);
    const Vec2 panels[] = {{size.z, size.y}, {size.x, size.z}, {size.x, size.y}};
    for (int side = 0; side < 6; ++side) {
        if (!(sides & (1u << side))) continue;
        const int axis = side / 2;
        Vec3 facing(0);
        // Sides come in pairs per axis, minus before plus, to match the bits in Side: side 3 has
        // bit 8, axis 1 and +1, which is Top.
        facing[axis] = side % 2 ? 1 : -1;
        Panel(center + facing * (size[axis] / 2), panels[axis], facing);
    }
    return *this;
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel) {
    // Staying under half of the shortest side keeps opposite bevels from meeting.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    const Vec2 plan(size.x, size.z);
    const auto rim = [&](float y) { return Chamfered(center + Upright * y, plan, bevel); };
    // A lid has square corners but still eight points, as Loft wants equal loops: corner 0 makes
    // them coincide in pairs, and facets that end in such a pair shrink to triangles. The walls
    // take 16 triangles, the two bevels 12 each and the lids 2 each, 44 together.
    const auto lid = [&](float y) { return Chamfered(center + Upright * y, plan - 2 * bevel, 0); };
    const float half = size.y / 2;
    return Loft({lid(-half), rim(bevel - half), rim(half - bevel), lid(half)});
}

MeshBuilder& MeshBuilder::Taper(Vec3 bottomCenter, Vec2 bottomSize, Vec3 topCenter, Vec2 topSize) {
    const Across level(Upright);
    return Loft(
        {level.Place(bottomCenter, RectangleOutline(bottomSize)), level.Place(topCenter, RectangleOutline(topSize))});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 size) {
    const Across across(to - from);
    return Loft({across.Place(from, RectangleOutline(size)), across.Place(to, RectangleOutline(size))});
}

MeshBuilder& MeshBuilder::Extrude(const Outline& sideView, float width, float bevel) {
    // Looking along -x puts +z on the right and +y up, so an outline point (z, y) lands on those
    // axes.
    const Across side({-1, 0, 0});
    const auto at = [&](float x, const Outline& outline) { return side.Place({x, 0, 0}, outline); };
    const float half = width / 2;
    if (bevel <= 0) return Loft({at(-half, sideView), at(half, sideView)});
    // The outer loops shrink by the bevel while the middle two keep the full outline. The bevel
    // must stay below half the width, or the middle loops would change places.
    const Outline inner = Inset(sideView, bevel);
    return Loft({at(-half, inner), at(bevel - half, sideView), at(half - bevel, sideView), at(half, inner)});
}

MeshBuilder& MeshBuilder::Revolve(Vec3 base, Vec3 axis, const Outline& profile, int sides) {
    std::vector<Loop> loops;
    for (const Vec2 point : profile) loops.push_back(Ellipse(base + Unit(axis) * point.y, Vec2(point.x), sides, axis));
    // Repeating the first point at the end marks a ring, which has no ends to cap. The profile
    // must not be empty.
    const bool isRing = profile.front() == profile.back();
    return Loft(std::move(loops), !isRing);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Outline& profile, int sides) {
    return Revolve(base, Upright, profile, sides);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Revolve(from, to - from, {{fromRadius, 0}, {toRadius, Distance(from, to)}}, sides);
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    constexpr float Diagonal = 0.7f;
    const float length = Distance(from, to);
    return Revolve(from, to - from,
                   {{0, -fromRadius},
                    {fromRadius * Diagonal, -fromRadius * Diagonal},
                    {fromRadius, 0},
                    {toRadius, length},
                    {toRadius * Diagonal, length + toRadius * Diagonal},
                    {0, length + toRadius}},
                   sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(sides / 2, 3);
    Outline profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = FullTurn / 2 * band / bands;
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    profile.push_back({0, 1});
    // A unit sphere stretched by the frame, so that Transform corrects the normals for uneven
    // radii. Scaling before moving would scale the centre as well.
    return Push().Move(center).Scale(radii).Lathe(Vec3(0), profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int sides, int tubeSides) {
    Outline profile = EllipseOutline(Vec2(tubeRadius), tubeSides);
    for (Vec2& point : profile) point = {radius + point.y, point.x};
    // Equal first and last points are how Revolve recognises a ring.
    profile.push_back(profile.front());
    return Revolve(center, axis, profile, sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    if (path.size() < 2) return *this;
    const Outline section = EllipseOutline(Vec2(radius), sides);
    Across across(path[1] - path[0]);
    std::vector<Loop> loops;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i > 0 ? i - 1 : i];
        const Vec3 after = path[std::min(i + 1, path.size() - 1)];
        const Vec3 axis = Unit(Unit(path[i] - before) + Unit(after - path[i]));
        // Each loop takes its bearings from the last, so that the pipe does not twist.
        across.Right = Unit(across.Right - axis * Dot(across.Right, axis));
        // Worked out anew for the first loop too: if the path starts straight up, the default Up
        // has the opposite handedness, and the skin would cross over between the first two loops.
        across.Up = Cross(axis, across.Right);
        loops.push_back(across.Place(path[i], section));
    }
    return Loft(std::move(loops));
}

MeshBuilder& MeshBuilder::Loft(std::vector<Loop> loops, bool closeEnds) {
    const auto differs = [&](const Loop& loop) { return loop.size() != loops.front().size() || loop.size() < 3; };
    if (loops.size() < 2 || std::ranges::any_of(loops, differs))
        throw std::invalid_argument("MeshBuilder: a loft needs two or more loops of equally many points");
    // Reversing the order of the loops, not of their points, swaps lower and upper in each facet
    // and so turns skin and caps round together.
    if (SignedVolume(loops) < 0) std::ranges::reverse(loops);

    state.Smooth ? SmoothSkin(loops) : FlatSkin(loops);
    if (closeEnds) {
        Polygon(loops.front());
        // The last cap must look the opposite way to the first. Polygon gives caps their own
        // vertices, so their rims stay sharp even on a smooth loft.
        std::ranges::reverse(loops.back());
        Polygon(loops.back());
    }
    return *this;
}

void MeshBuilder::FlatSkin(const std::vector<Loop>& loops) {
    for (size_t row = 1; row < loops.size(); ++row) {
        for (size_t i = 0; i < loops[row].size(); ++i) {
            const auto [a, b, c, d] = Facet(loops[row - 1], loops[row], i);
            Quad(a, b, c, d);
        }
    }
}

void MeshBuilder::SmoothSkin(const std::vector<Loop>& loops) {
    const size_t count = loops.front().size();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (size_t row = 0; row < loops.size(); ++row) {
        const Loop& loop = loops[row];
        const Loop& below = loops[row > 0 ? row - 1 : row];
        const Loop& above = loops[std::min(row + 1, loops.size() - 1)];
        for (size_t i = 0; i < count; ++i) {
            // Sums the unit normals of the facets that meet at the point, up to four, so large
            // ones weigh no more than small ones. In the first and last rows a loop is paired with
            // itself, which has no area and adds nothing.
            Vec3 normal(0);
            for (const size_t side : {(i + count - 1) % count, i})
                normal += Unit(AreaVector(Facet(below, loop, side))) + Unit(AreaVector(Facet(loop, above, side)));
            AddVertex(loop[i], normal, {float(i) / count, float(row) / (loops.size() - 1)});
        }
    }
    const auto at = [&](size_t row, size_t i) { return static_cast<std::uint32_t>(first + row * count + i % count); };
    for (size_t row = 1; row < loops.size(); ++row) {
        for (size_t i = 0; i < count; ++i) {
            AddTriangle(at(row - 1, i), at(row, i), at(row, i + 1));
            AddTriangle(at(row - 1, i), at(row, i + 1), at(row - 1, i + 1));
        }
    }
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& source : other.Vertices) {
        // The bones come from this builder's brush and stay; the brush's colours and any fade are
        // overwritten.
        Vertex& vertex = vertices[AddVertex(source.Position, source.Normal, source.Uv)];
        vertex.Albedo = source.Albedo;
        vertex.Glow = source.Glow;
        vertex.Gloss = source.Gloss;
    }
    const int firstSlot = static_cast<int>(state.Slot);
    int slot = firstSlot;
    // Parts fill consecutive slots: from slot 2, parts 0 and 1 go to slots 2 and 3. AddTriangle
    // reads the current slot, so Slot comes first, and the starting slot is restored at the end.
    for (const Mesh::Part& part : other.Parts) {
        Slot(slot++);
        for (std::uint32_t i = part.First; i < part.First + part.Count; i += 3)
            AddTriangle(first + other.Indices[i], first + other.Indices[i + 1], first + other.Indices[i + 2]);
    }
    return Slot(firstSlot);
}

Loop MeshBuilder::Ellipse(Vec3 center, Vec2 radii, int sides, Vec3 axis) {
    return Across(axis).Place(center, EllipseOutline(radii, sides));
}

Loop MeshBuilder::Chamfered(Vec3 center, Vec2 size, float corner, Vec3 axis) {
    const Vec2 outer = size / 2.0f;
    // The cut stops at half of the shorter side. Size (2, 1) with corner 0.2 gives outer (1, 0.5)
    // and inner (0.8, 0.3), so the first two points are (0.8, 0.5) and (1, 0.3).
    const Vec2 inner = outer - std::min({corner, outer.x, outer.y});
    return Across(axis).Place(center, {{inner.x, outer.y},
                                       {outer.x, inner.y},
                                       {outer.x, -inner.y},
                                       {inner.x, -outer.y},
                                       {-inner.x, -outer.y},
                                       {-outer.x, -inner.y},
                                       {-outer.x, inner.y},
                                       {-inner.x, outer.y}});
}

// Copies the builder's lists, so shapes can still be added and Build called again without changing
// earlier meshes.
std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices = vertices;
    for (const auto& indices : slots) {
        mesh->Parts.push_back(
            {static_cast<std::uint32_t>(mesh->Indices.size()), static_cast<std::uint32_t>(indices.size())});
        mesh->Indices.insert(mesh->Indices.end(), indices.begin(), indices.end());
    }
    mesh->Commit();
    return mesh;
}

}  // namespace engine
