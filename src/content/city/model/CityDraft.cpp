/*
 * Gathers the modelled city. Most of what is drawn is merged into one mesh builder per stratum and
 * map square, while bodies go into lists of solids and shapes, and what paths must go round into
 * the navigation. A site collects merged geometry in its own axes, and its destructor places that
 * in the world and appends it to the city. Colliders and things drawn on their own skip that step:
 * their methods write to the city at once, already placed. The lists and the layer a method picks
 * decide whether a thing stops bodies, only the camera, or paths too.
 */
#include "content/city/model/CityDraft.h"

#include "content/city/model/Lettering.h"

namespace game::content {
namespace {

/// Metres, by Stratum. Smaller squares cull more triangles and cost more draw calls.
constexpr std::array<float, 7> SquareSizes{200, 100, 100, 50, 100, 200, 200};

}  // namespace

MeshBuilder& CityDraft::MeshAt(Stratum stratum, Vec2 point) {
    // Half the world's size is added so that squares count from the map's corner rather than its
    // middle. A shifted x of 250 falls in square 1 of Ground, whose squares are 200 wide, but in
    // square 5 of Detail, at 50. The sizes are looked up by the enum's number, so both must keep
    // the same order.
    const Vec2 square = (point + CityPlan::WorldSize / 2) / SquareSizes[size_t(stratum)];
    // The first request for a square creates its empty builder. A map does not move its entries,
    // so the reference stays good while other squares are added.
    return Meshes[{stratum, FloorToInt(square.x), FloorToInt(square.y)}];
}

MeshPtr CityDraft::SharedShape(std::string_view name, const std::function<void(MeshBuilder&)>& draw) {
    auto known = SharedShapes.find(name);
    // The name alone decides: for a known one `draw` is not run, so two different shapes must not
    // share a name.
    if (known != SharedShapes.end()) return known->second;
    MeshBuilder shape;
    draw(shape);
    return SharedShapes.emplace(name, shape.Build()).first->second;
}

void CityDraft::AddGround(const Plot& plot, float bottom, float top, NavArea area) {
    Solids.push_back({{Raised(plot.Centre(), (bottom + top) / 2), Raised(plot.Size(), top - bottom)}, Layer::Terrain});
    Navigation.AddFloor(Raised(plot.Centre(), top), plot.Size(), area);
}

void CityDraft::Cover(const Plot& plot, float height, Color color) {
    MeshAt(Stratum::Ground, plot.Centre()).Paint(color).Panel(Raised(plot.Centre(), height), plot.Size(), Axis::Up);
}

std::vector<Plot> CityDraft::AroundStairwells(const Plot& plot) const {
    std::vector<Plot> pieces{plot};
    for (const MetroStation& station : Plan.MetroStations) {
        std::vector<Plot> rest;
        // Each stairwell is cut out of what the earlier ones left, so a plot that holds two loses
        // both.
        for (const Plot& piece : pieces) std::ranges::copy(piece.Without(station.Stairwell), std::back_inserter(rest));
        pieces = std::move(rest);
    }
    return pieces;
}

// The city is held by reference and written to again on destruction, so it must outlive the site.
Site::Site(CityDraft& city, Vec3 position, float heading) : City(city), origin{position, heading} {}

Site::~Site() {
    const Mat4 placement = ComposeMatrix(origin.Position, origin.Rotation());
    for (const auto& [stratum, shapes] : {std::pair(Stratum::Mass, &Mass),
                                          {Stratum::Greenery, &Greenery},
                                          {Stratum::Detail, &Detail},
                                          {Stratum::Decals, &Decals},
                                          {Stratum::Glass, &Glass}}) {
        // Asking for a mesh would create it, so empty builders are skipped. The whole thing goes
        // to the square of its origin, even where it reaches over the edge, and the push and pop
        // keep its placement from shifting what is merged there later.
        if (!shapes->IsEmpty())
            City.MeshAt(stratum, OnPlan(origin.Position)).Push().Transform(placement).Append(*shapes->Build()).Pop();
    }
}

void Site::Solid(Vec3 foot, Vec3 size, int layer) {
    const NavGeometry::Box box{ToWorld(Above(foot, size)), size, origin.Heading};
    City.Solids.push_back({box, layer});
    City.Navigation.Solids.push_back(box);
}

void Site::RowPost(Vec3 foot, float width, float height, float pitch) {
    const Vec3 size(width, height, width);
    City.Solids.push_back({{ToWorld(Above(foot, size)), size, origin.Heading}, Layer::SimpleStaticObject});
    // With a pitch of 2 the block is 2.05 long, while the body above stays as thin as the post.
    const Vec3 block(pitch + 0.05f, height, width);  // overlapping the next
    City.Navigation.Solids.push_back({ToWorld(Above(foot, block)), block, origin.Heading});
}

void Site::Stem(Vec3 foot, float width, float height, const std::function<void(MeshBuilder&)>& draw, Stratum reach) {
    const Vec3 size(width, height, width);
    MeshBuilder drawn;
    // What is drawn is kept about the middle of its box, so the site's axes are shifted first:
    // with the foot at the origin and a height of 4, a point 2 up lands on 0.
    draw(drawn.Push().Move(-Above(foot, size)));
    const NavGeometry::Box box{ToWorld(Above(foot, size)), size, origin.Heading};
    City.Solids.push_back({box, Layer::SimpleStaticObject, drawn.Pop().Build(), reach});
    City.Navigation.Solids.push_back(box);
}

void Site::Trunk(Vec3 foot, float width, float height, MeshPtr shape, Vec3 from, Vec3 scale) {
    const Vec3 size(width, height, width);
    const NavGeometry::Box box{ToWorld(Above(foot, size)), size, origin.Heading};
    City.Solids.push_back({.Box = box,
                           .Layer = Layer::SimpleStaticObject,
                           .Drawn = std::move(shape),
                           .Reach = Stratum::Greenery,
                           .DrawnFrom = from - Above(foot, size),
                           .DrawnScale = scale,
                           .Name = "Trunk"});
    City.Navigation.Solids.push_back(box);
}

void Site::FadingHull(std::vector<Vec3> body, const std::function<void(MeshBuilder&)>& draw, Stratum reach) {
    Bounds bounds;
    for (const Vec3& point : body) bounds.Include(point);
    const Vec3 middle = bounds.Center();
    // Hulls are held about the middle of their box. The drawing is moved by the same amount below,
    // or body and picture would come apart.
    for (Vec3& point : body) point -= middle;
    MeshBuilder drawn;
    draw(drawn.Push().Move(-middle));
    City.Solids.push_back({.Box = {ToWorld(middle), bounds.Size(), origin.Heading},
                           .Layer = Layer::SimpleStaticObject,
                           .Drawn = drawn.Pop().Build(),
                           .Reach = reach,
                           .Name = "Hull",
                           .Hulls = {std::move(body)}});
}

void Site::LowWall(Vec3 foot, Vec3 size, MeshPtr shape, std::vector<std::vector<Vec3>> hulls) {
    const Vec3 middle = Above(foot, size);
    const NavGeometry::Box box{ToWorld(middle), size, origin.Heading};
    for (std::vector<Vec3>& hull : hulls) {
        for (Vec3& point : hull) point -= middle;
    }
    // Only the length stretches the shape: a size of 6 by 1 by 0.4 draws it six times as long,
    // from 0.5 below the box's middle, with height and depth as modelled. The size has to match
    // the shape in those two.
    City.Solids.push_back({.Box = box,
                           .Layer = Layer::SimpleStaticObject,
                           .Drawn = std::move(shape),
                           .DrawnFrom = foot - middle,
                           .DrawnScale = {size.x, 1, 1},
                           .Name = "Low Wall",
                           .Hulls = std::move(hulls),
                           .IsPassed = false});
    City.Navigation.Solids.push_back(box);
}

MeshPtr Site::PlainBox() {
    return City.SharedShape(
        "Box", [](MeshBuilder& box) { box.Paint(Color::White).Box(Above({}, Vec3(1)), Vec3(1), Side::AllButBottom); });
}

void Site::FadingBox(Color color, Vec3 foot, Vec3 size, MeshPtr shape) {
    if (!shape) shape = PlainBox();
    const Vec3 middle = Above(foot, size);
    const NavGeometry::Box box{ToWorld(middle), size, origin.Heading};
    City.Solids.push_back({.Box = box,
                           .Layer = Layer::SimpleStaticObject,
                           .Drawn = std::move(shape),
                           .DrawnFrom = foot - middle,
                           .DrawnScale = size,
                           .Name = "Box",
                           .IsPassed = false,
                           .Paint = color});
    City.Navigation.Solids.push_back(box);
}

void Site::FadingPost(Color color, Vec3 foot, Vec3 size) {
    const Vec3 middle = Above(foot, size);
    City.Solids.push_back({.Box = {ToWorld(middle), size, origin.Heading},
                           .Layer = Layer::CameraOnly,
                           .Drawn = PlainBox(),
                           .DrawnFrom = foot - middle,
                           .DrawnScale = size,
                           .Paint = color});
}

void Site::FadingBoard(std::string_view text, Vec3 centre, Vec2 size, Color board, Color letters, Stratum reach) {
    constexpr float FadeReach = 1;
    MeshBuilder drawn;
    AddSignBoard(drawn.Push().Move(-centre), text, centre, size, board, letters);
    City.Solids.push_back({.Box = {ToWorld(centre), {size, SignBoardThickness}, origin.Heading},
                           .Layer = Layer::CameraOnly,
                           .Drawn = drawn.Pop().Build(),
                           .Reach = reach,
                           .Name = "Board",
                           .FadeReach = FadeReach,
                           .FadesAllOver = true});
}

void Site::Bush(Color color, Vec3 foot, float radius, float turn, MeshPtr shape) {
    constexpr float Sunk = 0.3f, Flattened = 0.9f;  ///< of the radius: its middle above the bed, its height
    const Vec3 size(2 * radius, (Sunk + Flattened) * radius, 2 * radius);
    // For a radius of 1 the box is 1.2 high with its middle at 0.6, and the ball's centre, at 0.3,
    // is drawn from 0.3 below that. The offset is purely upright, so `turn` spins the bush without
    // shifting it.
    const Vec3 middle = Above(foot, size);
    City.Solids.push_back({.Box = {ToWorld(middle), size, origin.Heading + turn},
                           .Layer = Layer::CameraOnly,
                           .Drawn = std::move(shape),
                           .DrawnFrom = foot + Vec3(0, Sunk * radius, 0) - middle,
                           .DrawnScale = Vec3(radius),
                           .Name = "Bush",
                           .IsPassed = false,
                           .Paint = color});
}

void Site::OpenCanopy(Vec3 foot, Vec3 size, MeshPtr shape, Stratum reach) {
    // The shape is modelled from the site's origin, not from the foot, so the whole middle is
    // taken off: with the foot 2 up and a height of 0.5, it is drawn from 2.25 below.
    const Vec3 middle = Above(foot, size);
    City.Solids.push_back({.Box = {ToWorld(middle), size, origin.Heading},
                           .Layer = Layer::CameraOnly,
                           .Drawn = std::move(shape),
                           .Reach = reach,
                           .DrawnFrom = -middle,
                           .Name = "Canopy"});
}

void Site::BigBox(Color color, Vec3 foot, Vec3 size) {
    // The underside is drawn only when the foot is more than half a metre above the site's origin,
    // where it can be seen from below.
    Mass.Paint(color).Box(Above(foot, size), size, foot.y > 0.5f ? Side::All : Side::AllButBottom);
    Solid(foot, size);
}

void Site::SmallBox(Color color, Vec3 foot, Vec3 size) {
    Detail.Paint(color).Box(Above(foot, size), size, Side::AllButBottom);
    Solid(foot, size, Layer::SimpleStaticObject);
}

void Site::Hull(std::vector<Vec3> points, int layer) {
    for (Vec3& point : points) point = ToWorld(point);
    City.Shapes.push_back({std::move(points), layer});
}

void Site::CameraBox(Vec3 foot, Vec3 size) {
    std::vector<Vec3> corners;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {0.0f, 1.0f}) {
            for (const float z : {-0.5f, 0.5f}) corners.push_back(foot + Vec3(x, y, z) * size);
        }
    }
    CameraHull(std::move(corners));
}

void Site::FadingCrown(CityDraft::Crown crown) {
    const auto place = [&](CityDraft::Crown::Ball& ball) {
        ball.Centre = ToWorld(ball.Centre);
        // The site's rotation goes in front, so a ball takes its own turn first and then the
        // site's.
        ball.Turn = origin.Rotation() * ball.Turn;
    };
    place(crown.Middle);
    std::ranges::for_each(crown.Lobes, place);
    for (Vec3& point : crown.Boughs) point = ToWorld(point);
    City.Crowns.push_back(crown);
}

void Site::LightPool(Vec3 centre, float radius, Color color) {
    constexpr float Lift = 0.05f;      ///< above markings and paving
    constexpr float Strength = 0.62f;  ///< pools add up, and three of them must not bleach a pavement
    const Vec3 middle = ToWorld(centre + Vec3(0, Lift, 0));
    // A site has no builder for this stratum, so the pool goes straight into the city in world
    // coordinates, and into the square of its own centre rather than the site's.
    City.MeshAt(Stratum::Lamplight, OnPlan(middle))
        .Paint(color.Shaded(Strength))
        .Panel(middle, Vec2(2 * radius), Axis::Up);
}

}  // namespace game::content
