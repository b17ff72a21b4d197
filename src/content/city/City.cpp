#include "content/city/City.h"

#include "camera/collision/IgnoreCollision.h"
#include "content/city/model/Facades.h"
#include "content/city/model/Furniture.h"
#include "content/effects/EffectMaterials.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "player/aids/Guards.h"
#include "world/respawn/PseudoDynamicObject.h"
#include "world/visuals/MaterialAnimators.h"

namespace game::content {
namespace {

/// Metres from the camera up to which something is drawn, and up to which it casts a shadow.
struct Reach {
    float Seen;
    float Shadow;

    void ApplyTo(Renderer& renderer) const {
        renderer.DrawDistance = Seen;
        renderer.ShadowDistance = Shadow;
        renderer.CastsShadows = Shadow > 0;
    }
};

constexpr Reach PropReach{60, 30};

/// Metres: the side of the squares of the grid in which the camera's shapes come and go.
constexpr float CameraSquareSize = 50;

using CameraSquare = std::pair<int, int>;

/// The points of the shapes in one square, one shape after the other.
struct CameraShapePoints {
    std::vector<Vec3> Points;
    std::vector<size_t> Ends;  ///< where each shape's points end
};

CameraSquare CameraSquareOf(Vec3 point) {
    return {FloorToInt(point.x / CameraSquareSize), FloorToInt(point.z / CameraSquareSize)};
}

Reach ReachOf(Stratum stratum) {
    switch (stratum) {
        case Stratum::Mass: return {Infinity, 150};
        case Stratum::Greenery: return {155, 48};
        case Stratum::Detail: return {72, 25};
        case Stratum::Decals: return {60, 0};
        case Stratum::Glass: return {72, 0};
        default: return {Infinity, 0};
    }
}

/// All of the city that outlives its scene.
struct CityAssets {
    struct Shape {
        std::shared_ptr<const CollisionMesh> Mesh;
        int Layer;
    };

    CityAssets() {
        CityDraft draft;
        for (auto model : {ModelStreets, ModelShore, ModelBuildings, ModelOpenSpaces, ModelFixtures, ModelLandmarks,
                           ModelDocks, ModelSeafront}) {
            model(draft);
        }
        for (auto& [square, shapes] : draft.Meshes)
            Meshes.emplace_back(std::get<Stratum>(square), std::exchange(shapes, {}).Build());
        for (const auto& shape : draft.Shapes) {
            if (shape.Layer == Layer::CameraOnly) {
                Vec3 middle{};
                for (const Vec3& point : shape.Points) middle += point / float(shape.Points.size());
                CameraShapePoints& square = CameraShapes[CameraSquareOf(middle)];
                square.Points.insert(square.Points.end(), shape.Points.begin(), shape.Points.end());
                square.Ends.push_back(square.Points.size());
            } else {
                Shapes.push_back({std::make_shared<CollisionMesh>(shape.Points, shape.Indices), shape.Layer});
            }
        }
        for (const Fixture& fixture : draft.Plan.Fixtures) {
            if (fixture.IsLoose() && !Props.contains(fixture.Kind)) Props[fixture.Kind] = ModelProp(fixture.Kind);
        }
        for (CityDraft::Solid& solid : draft.Solids) {
            std::vector<std::shared_ptr<const CollisionMesh>> body;
            for (const std::vector<Vec3>& hull : solid.Hulls) body.push_back(std::make_shared<CollisionMesh>(hull));
            Solids.push_back({std::move(solid), std::move(body)});
        }
        for (CityDraft::Crown& crown : draft.Crowns) {
            std::shared_ptr<const CollisionMesh> boughs;
            if (!crown.Boughs.empty()) {
                // In the crown's own axes, in which its shape is drawn.
                for (Vec3& point : crown.Boughs)
                    point = Inverse(crown.Middle.Turn) * (point - crown.Middle.Centre) / crown.Middle.Radius;
                boughs = std::make_shared<CollisionMesh>(crown.Boughs);
            }
            Crowns.push_back({std::move(crown), std::move(boughs)});
        }
        Sea = draft.Sea;
        Walkable = std::make_shared<NavMesh>(draft.Navigation);
        Facades->MainTexture = PaintFacadeTexture();
        Facades->HasPanes = true;
        Posts->FadesOnlyInTheWay = true;
        Loose->FadesOnlyInTheWay = true;
    }

    std::vector<std::pair<Stratum, MeshPtr>> Meshes;
    struct Solid : CityDraft::Solid {
        std::vector<std::shared_ptr<const CollisionMesh>> Body;  ///< its hulls, where it has them
    };
    std::vector<Solid> Solids;
    struct Crown {
        CityDraft::Crown Drawn;
        /// The hull round boughs that are no ball of leaves, in the crown's axes, if it has such boughs.
        std::shared_ptr<const CollisionMesh> Boughs;
    };
    std::vector<Crown> Crowns;
    std::vector<Shape> Shapes;
    /// The convex shapes that only the camera keeps out of, by the square that holds the middle of each. Only their
    /// points are kept: their hulls are worked out afresh whenever they come into the scene.
    std::map<CameraSquare, CameraShapePoints> CameraShapes;
    std::map<FixtureKind, PropModel> Props;
    MeshPtr Sea;
    MaterialPtr Facades = Materials::Lit(Color::White, "Facades");
    MaterialPtr Posts = Materials::Lit(Color::White, "Post");     ///< the model of the posts' and trunks' own
    MaterialPtr Leaves = Materials::Lit(Color::White, "Leaves");  ///< the model of the crowns' own
    MaterialPtr Boards = Materials::Lit(Color::White, "Board");   ///< the model of the wall boards' own
    MaterialPtr Loose = Materials::Lit(Color::White, "Loose");    ///< the model of the loose things' own
    MaterialPtr Glass = Materials::Translucent();                 ///< as see-through as the alpha of its paint
    std::shared_ptr<NavMesh> Walkable;
};

PerRun<CityAssets> assets;

void AddScenery(SceneObject& scenery) {
    for (const auto& [stratum, mesh] : assets->Meshes) {
        MeshRenderer& renderer = AddMesh(scenery.AddChild("Square"), mesh, {Materials::Standard(), assets->Facades});
        ReachOf(stratum).ApplyTo(renderer);
        if (stratum == Stratum::Lamplight) renderer.SetMaterial(EffectMaterials::NightPool());
        if (stratum == Stratum::Glass) renderer.SetMaterial(assets->Glass);
    }
}

void AddColliders(SceneObject& solids) {
    const auto add = [&](int layer, Vec3 position, float heading) -> SceneObject& {
        return solids.AddChild(layer == Layer::Terrain ? "Ground" : "Solid", position, Euler(0, heading, 0))
            .SetLayer(layer);
    };
    for (const CityAssets::Solid& solid : assets->Solids) {
        SceneObject& object = add(solid.Layer, solid.Box.Centre, solid.Box.Heading);
        if (solid.Body.empty()) object.Add<BoxCollider>(solid.Box.Size);
        for (const std::shared_ptr<const CollisionMesh>& hull : solid.Body) object.Add<MeshCollider>(hull, true);
        if (!solid.Drawn) continue;
        // The camera passes a post or a trunk, and fades it by the shape round it, which is wider than the post: the
        // camera's casts run from beside his head, and one that only grazed the post would leave it hiding the rest of
        // him. A low wall, a crate, a skip or a flower bed's bush it fades by that shape too, though its body keeps the
        // camera out. It has a material of its own, so that it alone fades, and a twin of the others', so that the
        // trunks, the low walls, the boxes or the bushes of a kind are still one draw call. A board on a wall fades all
        // over, as a crown does.
        if (solid.IsPassed) object.Add<TransparentCollision>();
        SceneObject& post = object.AddChild(std::string(solid.Name), solid.DrawnFrom).SetLayer(Layer::CameraOnly);
        post.SetLocalScale(solid.DrawnScale);
        const MaterialPtr paint = Materials::Twin(solid.FadesAllOver ? assets->Boards : assets->Posts);
        paint->Color = solid.Paint;
        ReachOf(solid.Reach).ApplyTo(AddMesh(post, solid.Drawn, {paint}));
        const Vec3 reach = solid.Box.Size + Vec3(2 * solid.FadeReach, 0, 2 * solid.FadeReach);
        post.Add<BoxCollider>(reach / solid.DrawnScale, -solid.DrawnFrom / solid.DrawnScale);
        post.Add<TransparentCollision>();
    }
    for (const auto& [mesh, layer] : assets->Shapes) add(layer, {}, 0).Add<MeshCollider>(mesh, mesh->Indices().empty());
}

/// Crowns that the camera passes and fades: each has a material of its own, a twin of the others', so that it alone
/// fades and the crowns of a kind are still one draw call. The camera fades a broadleaf's by its balls of leaves and by
/// its skirt, down to its lowest boughs, under which it would see nothing but leaves overhead; a pine's or a palm's by
/// the hull round its boughs.
void AddCrowns(SceneObject& crowns) {
    constexpr float SkirtWidth = 1.6f;  ///< of the crown's radius: about as wide as the crown, and within it
    for (const auto& [crown, boughs] : assets->Crowns) {
        const CityDraft::Crown::Ball& middle = crown.Middle;
        SceneObject& object = crowns.AddChild("Crown", middle.Centre, middle.Turn).SetLayer(Layer::CameraOnly);
        object.SetLocalScale(Vec3(middle.Radius));
        const MaterialPtr leaves = Materials::Twin(assets->Leaves);
        leaves->Color = crown.Leaves;
        ReachOf(Stratum::Greenery).ApplyTo(AddMesh(object, crown.Shape, {leaves}));
        if (boughs) {
            object.Add<MeshCollider>(boughs, true);
        } else {
            object.Add<SphereCollider>(1.0f);
        }
        if (crown.Skirt > 0) {
            const float skirt = crown.Skirt / middle.Radius;
            object.Add<BoxCollider>(Vec3(SkirtWidth, skirt, SkirtWidth), Vec3(0, -skirt / 2, 0));
        }
        for (const CityDraft::Crown::Ball& ball : crown.Lobes) {
            const Vec3 at = Inverse(middle.Turn) * (ball.Centre - middle.Centre) / middle.Radius;
            const float size = ball.Radius / middle.Radius;
            object.Add<SphereCollider>(size, at);
            SceneObject& lobe = object.AddChild("Lobe", at, Inverse(middle.Turn) * ball.Turn);
            lobe.SetLayer(Layer::CameraOnly).SetLocalScale(Vec3(size));
            ReachOf(Stratum::Detail).ApplyTo(AddMesh(lobe, crown.Shape, {leaves}));
        }
        object.Add<TransparentCollision>();
    }
}

/// Keeps the shapes that only the camera keeps out of in the squares round the camera, and none elsewhere: the city
/// has thousands, each of which takes kilobytes while it is in the scene, and the camera only ever meets those within
/// a few metres of it.
class CameraShapesNearby : public Component {
    static constexpr int Reach = 1;  ///< squares from the camera's up to which they are there
    /// Those of a square stay until the camera is this many squares away, so that a camera that goes to and fro over
    /// the edge of a square does not bring them and take them away each time.
    static constexpr int KeptReach = 2;

    void OnStart() override { Follow(); }
    void OnFrame() override { Follow(); }

    void Follow() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const CameraSquare centre = CameraSquareOf(camera->Object().Position());
        if (centre == last) return;
        last = centre;
        const auto away = [&](CameraSquare square) {
            return std::max(std::abs(square.first - centre.first), std::abs(square.second - centre.second));
        };
        std::erase_if(present, [&](const auto& entry) {
            if (away(entry.first) <= KeptReach) return false;
            if (entry.second) entry.second->Destroy();
            return true;
        });
        for (int x = centre.first - Reach; x <= centre.first + Reach; ++x) {
            for (int z = centre.second - Reach; z <= centre.second + Reach; ++z) {
                const auto shapes = assets->CameraShapes.find({x, z});
                if (shapes == assets->CameraShapes.end() || present.contains({x, z})) continue;
                // One object for the square's shapes, which lie where their points say.
                SceneObject& square = Object().AddChild("Camera Shapes").SetLayer(Layer::CameraOnly);
                const std::span<const Vec3> points = shapes->second.Points;
                for (size_t begin = 0; const size_t end : shapes->second.Ends) {
                    square.Add<MeshCollider>(std::make_shared<CollisionMesh>(points.subspan(begin, end - begin)), true);
                    begin = end;
                }
                present.emplace(CameraSquare{x, z}, square);
            }
        }
    }

    std::optional<CameraSquare> last;
    std::map<CameraSquare, Ref<SceneObject>> present;
};

/// Well inside each building, so that only a hero who has got through its wall sets one off. Every one is solid all
/// through: a hero left inside would be pushed out through its floor, under the street.
void AddBuildingGuards(SceneObject& guards) {
    constexpr float Inset = 1.5f;
    for (const Building& building : CityPlan::Get().Buildings) {
        const Building::Tier& base = building.Tiers.front();
        const Vec3 size = Raised(base.Outline.Size() - 2 * Inset, base.Top - Inset - base.Bottom);
        SceneObject& guard = guards.AddChild("Inside", Raised(base.Outline.Centre(), base.Bottom + size.y / 2));
        guard.SetLayer(Layer::CharacterSensor).Add<BoxCollider>(size).SetTrigger();
        guard.Add<DontGoTrowBuilding>();
    }
}

/// Unseen walls keep swimmers and fliers inside the sector grid. Rays miss them, so they cannot be climbed.
void AddWorldEdge(SceneObject& city) {
    constexpr float Thickness = 50, Height = 2000, Margin = 12;  // the camera trails behind the hero
    const Plot middles = Plot::Around({}, Vec2(CityPlan::WorldSize + Thickness - 2 * Margin));
    for (Compass side : AllSides) {
        SceneObject& wall = city.AddChild("World Edge", Raised(middles.Middle(side), 0), Euler(0, HeadingOf(side), 0));
        wall.SetLayer(Layer::IgnoreRaycast).Add<BoxCollider>(Vec3(middles.Length(side), Height, Thickness));
    }
}

void AddSea(SceneObject& city) {
    constexpr float Depth = CityPlan::SeaLevel - CityPlan::SeaBedLevel + 2;
    SceneObject& waves = city.AddChild("Waves");
    MeshRenderer& water = AddMesh(waves, assets->Sea, {Materials::Water()});
    water.CastsShadows = false;
    water.OwnMaterial().TwoSided = true;
    waves.Add<WaterUvAnimation>().Speed = 0.02f;
    SceneObject& sea = city.AddChild("Sea", {0, CityPlan::SeaLevel, 0}).SetLayer(Layer::Water);
    sea.Add<BoxCollider>(Vec3(CityPlan::WorldSize, Depth, CityPlan::WorldSize), Vec3(0, -Depth / 2, 0)).SetTrigger();
}

void AddProps(SceneObject& props) {
    constexpr float StayImpulsePerKilogram = 14;  // a runner fells a cone or a bin; a bench takes a car
    for (const Fixture& fixture : CityPlan::Get().Fixtures) {
        if (!fixture.IsLoose()) continue;
        const PropModel& model = assets->Props.at(fixture.Kind);
        SceneObject& prop =
            props.AddChild(model.Name, fixture.Where.Position, fixture.Where.Rotation()).SetLayer(Layer::SmallDynamic);
        // The camera passes it, standing or knocked over, and fades it where it stands in front of him: close
        // behind him, a bin or a bench hid his legs, which the lines of sight to his head and shoulders pass over.
        // Its material is a twin of the others', so that it alone fades and those of a kind are one draw call.
        PropReach.ApplyTo(AddMesh(prop, model.Mesh, {Materials::Twin(assets->Loose)}));
        prop.Add<BoxCollider>(model.Size, Above({}, model.Size));
        prop.Add<TransparentCollision>();
        PseudoDynamicObject& loose = prop.Add<PseudoDynamicObject>();
        loose.BodyMass = static_cast<int>(model.Mass);
        loose.StayImpulse = StayImpulsePerKilogram * model.Mass;
    }
}

void AddLandmarks(SceneObject& landmarks) {
    for (size_t index = 0; index < LandmarkCount; ++index) {
        const Spot& spot = CityPlan::Get().At(Landmark(index));
        landmarks.AddChild(std::string(NameOf(Landmark(index))), spot.Position, spot.Rotation());
    }
}

}  // namespace

SceneObject& BuildCity() {
    SceneObject& city = SceneObject::Create("City");
    city.Add<NavSurface>().Mesh = assets->Walkable;
    AddLandmarks(city.AddChild("Landmarks"));
    AddScenery(city.AddChild("Scenery"));
    SceneObject& colliders = city.AddChild("Colliders");
    AddColliders(colliders);
    colliders.Add<CameraShapesNearby>();
    AddCrowns(city.AddChild("Crowns"));
    AddProps(city.AddChild("Props"));
    AddBuildingGuards(city.AddChild("Interiors"));
    AddSea(city);
    AddWorldEdge(city);
    return city;
}

}  // namespace game::content
