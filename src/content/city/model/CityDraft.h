#pragma once

#include "content/Palette.h"
#include "content/city/plan/Planner.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {

/// The city's shapes are merged into a mesh for each of these and each square of the island.
enum class Stratum {
    Ground,     ///< seen from any distance; casts no shadow
    Mass,       ///< seen from any distance
    Greenery,   ///< trees; seen from a few blocks away
    Detail,     ///< seen from nearby
    Decals,     ///< seen from nearby; flat, and casts no shadow
    Lamplight,  ///< pools of light, at night
    Glass,      ///< seen from nearby, and seen through; casts no shadow
};

/// The material slots of those meshes.
enum CitySlot { PlainSlot, FacadeSlot };

/// The city while it is being modelled: what is seen, what is solid and what can be walked on.
struct CityDraft {
    struct Solid {
        NavGeometry::Box Box;
        int Layer = Layer::ComplexStaticObject;
        /// What is drawn of it, in its own axes, when it is drawn on its own: the camera then passes it and fades it.
        MeshPtr Drawn{};
        Stratum Reach = Stratum::Detail;  ///< of what is drawn
        // A trunk's shape is shared by the trunks of its kind, and drawn from its foot, scaled: so that they are
        // instances of one draw call.
        Vec3 DrawnFrom{0};  ///< in its own axes
        Vec3 DrawnScale{1};
        std::string_view Name = "Post";  ///< of what is drawn
        /// Its body, where that is no box: convex hulls in its own axes, about the middle of its box.
        std::vector<std::vector<Vec3>> Hulls{};
        /// Whether the camera passes its body too, and not only the shape round it. A low wall's keeps the camera
        /// out, as any wall's does, where the camera would stand below its top and look through it.
        bool IsPassed = true;
        /// The colour of its material, which that of what is drawn is multiplied by: so that things of one shape in
        /// many colours are still one draw call.
        Color Paint = Color::White;
        /// Metres out from its sides, its front and its back within which a line from the camera towards the hero
        /// fades what is drawn: for a post, as far as the line from the camera's look point, beside his head, lies
        /// from the lines to the rest of him where they pass the post.
        float FadeReach = 0.6f;
        /// Whether what is drawn fades all over, as a crown does, rather than only where it stands in front of what the
        /// camera follows: a board on a wall that he climbs through fills the view of the camera that looks along it.
        bool FadesAllOver = false;
    };

    /// A tree's crown that is drawn on its own, of one shape that the crowns of its kind share, in its own colour: the
    /// camera passes it and fades it rather than keeping out of it.
    struct Crown {
        /// Where the shape is drawn, in the world, and how large: a broadleaf's ellipsoid of leaves, of that radius;
        /// the boughs of a pine or the fronds of a palm, as they are modelled for that size.
        struct Ball {
            Vec3 Centre;
            Quat Turn;
            float Radius;
        };
        Ball Middle;
        std::vector<Ball> Lobes;  ///< balls of leaves hanging off its sides, seen from nearby
        MeshPtr Shape;            ///< of the middle and of each lobe, for a radius of 1
        Color Leaves;             ///< that the shape is drawn in
        /// Points in the world round which the camera fades boughs that are no ball: their convex hull stands in for
        /// the middle's ball. None for a broadleaf.
        std::vector<Vec3> Boughs{};
        /// Metres below the middle's centre down to which the camera fades a broadleaf: under the crown it would see
        /// nothing but leaves overhead.
        float Skirt = 0;
    };

    /// A collider made of points: their convex hull, or triangles if there are indices.
    struct Shape {
        std::vector<Vec3> Points;
        int Layer = Layer::Terrain;
        std::vector<uint32_t> Indices{};
    };

    const CityPlan& Plan = CityPlan::Get();
    std::map<std::tuple<Stratum, int, int>, MeshBuilder> Meshes;
    std::vector<Solid> Solids;
    std::vector<Shape> Shapes;
    std::vector<Crown> Crowns;
    NavGeometry Navigation;
    MeshPtr Sea;
    /// Shapes that many things share, by name.
    std::map<std::string, MeshPtr, std::less<>> SharedShapes;

    /// The mesh for the square that holds the point. It takes world coordinates.
    MeshBuilder& MeshAt(Stratum stratum, Vec2 point);
    /// The shape of that name, modelled by `draw` the first time it is asked for.
    MeshPtr SharedShape(std::string_view name, const std::function<void(MeshBuilder&)>& draw);
    /// A solid box of ground whose top can be walked on.
    void AddGround(const Plot& plot, float bottom, float top, NavArea area = NavArea::Walkable);
    /// A level patch of colour.
    void Cover(const Plot& plot, float height, Color color);
    /// The plot without the metro's stairwells.
    std::vector<Plot> AroundStairwells(const Plot& plot) const;
};

/// One thing being modelled, in its own axes: x right, y up, z the way it faces. It joins the city when it goes out of
/// scope.
class Site {
public:
    Site(CityDraft& city, Vec3 position, float heading = 0);
    Site(CityDraft& city, const Spot& spot) : Site(city, spot.Position, spot.Heading) {}
    /// On the middle of one side of a plot, facing out.
    Site(CityDraft& city, const Plot& plot, Compass side, float height)
        : Site(city, Raised(plot.Middle(side), height), HeadingOf(side)) {}
    Site(const Site&) = delete;
    ~Site();

    Vec3 ToWorld(Vec3 local) const { return origin.At(local); }

    // Boxes are given by the middle of their bottom.

    /// An unseen collider that paths go round.
    void Solid(Vec3 foot, Vec3 size, int layer = Layer::ComplexStaticObject);
    /// The thin collider of a post or a trunk.
    void Post(Vec3 foot, float width, float height) { Solid(foot, {width, height, width}, Layer::SimpleStaticObject); }
    /// The collider of a post that stands in a row `pitch` apart along the site's x, and for the paths a block as wide
    /// as the pitch, so that the row is a wall to them: one on foot slips between two posts, but paths would squeeze
    /// through gaps of a cell or two, and the mesh loses the ground behind such gaps.
    void RowPost(Vec3 foot, float width, float height, float pitch);
    /// A thin upright that is drawn on its own, round the collider of a post: the camera passes it and fades it rather
    /// than coming in in front of it, which would press the camera into the hero's head whenever it stood just behind
    /// him. `draw` models it in the site's axes.
    void Stem(Vec3 foot, float width, float height, const std::function<void(MeshBuilder&)>& draw,
              Stratum reach = Stratum::Detail);
    /// A trunk, round the collider of a post, that the camera passes and fades as it does a `Stem`. `shape` is
    /// shared by the trunks of its kind and drawn scaled by `scale` from `from`, in the site's axes.
    void Trunk(Vec3 foot, float width, float height, MeshPtr shape, Vec3 from, Vec3 scale);
    /// A thing at the height of his head that is drawn on its own, round a body that is the convex hull of `body`,
    /// that the camera passes and fades as it does a `Stem`, while he and the cars still stop against it: a bowl
    /// raised over a basin that he can wade into, whose edge the camera that follows him round it would otherwise come
    /// in over or under, to stand just behind him. `body` and `draw` are in the site's axes. Paths know nothing of it.
    void FadingHull(std::vector<Vec3> body, const std::function<void(MeshBuilder&)>& draw,
                    Stratum reach = Stratum::Detail);
    /// A low wall or a hedge along the site's x, that the camera fades as it does a `Stem`: close in front of a
    /// camera that looks over it, it would hide him from the knees down. Its body keeps the camera out. `shape` is
    /// shared by those of its kind, modelled for a length of 1 about the middle of its foot, and is drawn stretched to
    /// the length of `size`. `hulls`, in the site's axes, are its body where that is no box.
    void LowWall(Vec3 foot, Vec3 size, MeshPtr shape, std::vector<std::vector<Vec3>> hulls = {});
    /// A solid box that is seen from afar, and one that is seen from nearby.
    void BigBox(Color color, Vec3 foot, Vec3 size);
    void SmallBox(Color color, Vec3 foot, Vec3 size);
    /// A box that stands about in a yard or on a forecourt, a crate or a skip, lower than the camera that looks over
    /// it, that the camera fades as it does a low wall: drawn whole, it hid a car or him beyond it, since the camera's
    /// lines of sight to his head and shoulders pass over it. Its body keeps the camera out. `shape` is shared by those
    /// of its kind, modelled for a box of size 1 standing on the origin, white where it takes the box's colour, and is
    /// drawn scaled to `size` in the box's colour; none is a plain box.
    void FadingBox(Color color, Vec3 foot, Vec3 size, MeshPtr shape = nullptr);
    /// A post or a frame drawn in the face of a wall, within the wall's body, that the camera passes and fades: with
    /// his back to the wall, the camera stands behind it, and a post drawn there whole hid half of him. It has no body
    /// of its own but the wall's. Drawn as a box of `size` in its colour, with the shape that `FadingBox` draws by
    /// default.
    void FadingPost(Color color, Vec3 foot, Vec3 size);
    /// A sign board with its name on it, flat on a wall or standing on its top, as `AddSignBoard` draws it about
    /// `centre`, that the camera passes and fades all over, by a shape round it a metre larger on every side but the
    /// top and the bottom. It has no body: climbing the wall, he goes through it, and drawn whole, it hid all of him
    /// and filled half the view of a camera that looked along the wall.
    void FadingBoard(std::string_view text, Vec3 centre, Vec2 size, Color board, Color letters,
                     Stratum reach = Stratum::Detail);
    /// A bush in a flower bed, a ball of leaves of `radius` sunk into the bed up to a third of its height and turned
    /// `turn` degrees about the upright, that the camera fades as it does a low wall: drawn into the merged detail,
    /// a bed's bushes close in front of a camera that looks over them hid him from the knees down. Its body keeps the
    /// camera out, as a hedge's does, and nothing else: he walks through a bed, and a car drives over it, as ever.
    /// `shape` is shared by the bushes, modelled white for a radius of 1 about its middle, and is drawn in the bush's
    /// colour.
    void Bush(Color color, Vec3 foot, float radius, float turn, MeshPtr shape);
    /// An open canopy over a table or a sunbed, a parasol's, filling the box of `size` on `foot`, that the camera
    /// passes and fades as it does a crown: kept out of it, a camera pressed in by a car or a wall beside it stood
    /// under it, and its underside filled the view. `shape` is shared by those of its kind, modelled in the site's
    /// axes.
    void OpenCanopy(Vec3 foot, Vec3 size, MeshPtr shape, Stratum reach);
    /// A convex collider that paths know nothing of: for what is above the street.
    void Hull(std::vector<Vec3> points, int layer);
    /// Unseen shapes that only the camera keeps out of, round what hangs over the pavement or the road: the camera
    /// comes in in front of them rather than going into them, or behind them and losing the hero.
    void CameraHull(std::vector<Vec3> points) { Hull(std::move(points), Layer::CameraOnly); }
    void CameraBox(Vec3 foot, Vec3 size);
    /// A crown that the camera passes and fades, its balls and the points round its boughs given in the site's axes.
    void FadingCrown(CityDraft::Crown crown);
    /// A round patch of light on the ground at night.
    void LightPool(Vec3 centre, float radius, Color color);

    CityDraft& City;
    MeshBuilder Mass;
    MeshBuilder Greenery;
    MeshBuilder Detail;
    MeshBuilder Decals;
    MeshBuilder Glass;

private:
    /// The white box of size 1 standing on the origin, shared by every site, that boxes of any colour are drawn with.
    MeshPtr PlainBox();

    Spot origin;
};

/// The centre of a box that stands on `foot`.
inline Vec3 Above(Vec3 foot, Vec3 size) {
    return foot + Vec3(0, size.y / 2, 0);
}

// The modellers, each for one kind of thing in the plan.
void ModelStreets(CityDraft& city);
void ModelShore(CityDraft& city);
void ModelBuildings(CityDraft& city);
void ModelOpenSpaces(CityDraft& city);
void ModelFixtures(CityDraft& city);
void ModelLandmarks(CityDraft& city);
void ModelDocks(CityDraft& city);
void ModelSeafront(CityDraft& city);

}  // namespace game::content
