#include "content/atmosphere/Sights.h"

#include "camera/collision/IgnoreCollision.h"
#include "camera/events/CameraEvent.h"
#include "content/city/model/Lettering.h"
#include "content/city/plan/CityPlan.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/screens/IconPainter.h"
#include "content/screens/Icons.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "world/sky/DayNightManager.h"
#include "world/visuals/MaterialAnimators.h"
#include "world/visuals/ParticleComponents.h"
#include "world/visuals/Rotators.h"

namespace game::content {
namespace {

using namespace Palette;

const Spot& At(Landmark landmark) {
    return CityPlan::Get().At(landmark);
}

MeshRenderer& AddShape(SceneObject& parent, std::string name, Vec3 position,
                       const std::function<void(MeshBuilder&)>& model) {
    MeshBuilder mesh;
    model(mesh);
    return AddMesh(parent.AddChild(std::move(name), position), mesh.Build());
}

void AddLighthouseBeam(SceneObject& root) {
    const Vec3 lamp = At(Landmark::Lighthouse).At({0, 23.8f, 8});
    MeshRenderer& beam = AddShape(root, "Searchlight", lamp, [](MeshBuilder& mesh) {
        mesh.Mirrored([&] {
            mesh.Paint(Headlight.WithAlpha(0.3f)).Fade(Headlight.WithAlpha(0), {}, {110, 0, 0});
            mesh.Loft({MeshBuilder::Ellipse({1, 0, 0}, Vec2(0.7f), 8, Axis::Right),
                       MeshBuilder::Ellipse({110, 0, 0}, Vec2(9), 8, Axis::Right)},
                      false);
        });
    });
    beam.SetMaterial(Materials::Additive());
    beam.OwnMaterial().NightOnly = true;
    beam.Object().Add<RotateGO>().speed = 24;

    SpriteRenderer& glare = root.AddChild("Glare", lamp).Add<SpriteRenderer>();
    glare.SetMaterial(EffectMaterials::Halo());
    glare.OwnMaterial().NightOnly = true;
    glare.Tint = Headlight;
    glare.Size = Vec2(16);
    glare.Object().Add<BillBoard>();
}

void AddWindTurbines(SceneObject& root) {
    constexpr float Hub = 40;
    MeshBuilder mast, rotor;
    mast.Paint(White).Cylinder({0, CityPlan::SeaBedLevel, 0}, {0, Hub, 0}, 1.5f, 0.7f, 7);
    mast.BevelBox({0, Hub, 0.6f}, {1.8f, 1.8f, 4.4f}, 0.4f);
    mast.Paint(Yellow).Cylinder({0, CityPlan::SeaLevel - 1, 0}, {0, 1, 0}, 1.8f, 1.8f, 7);
    rotor.Paint(Red).Cylinder({0, 0, 0.6f}, {0, 0, -1.4f}, 0.9f, 0.1f, 6).Paint(White);
    for (int blade = 0; blade < 3; ++blade)
        rotor.Turn(Vec3(0, 0, 120)).Taper({0, 0.5f, 0}, {1.7f, 0.4f}, {0, 18, 0}, {0.4f, 0.15f});
    const MeshPtr mastMesh = mast.Build(), rotorMesh = rotor.Build();

    const Plot& town = CityPlan::Get().Town;
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        SceneObject& turbine = root.AddChild("Turbine", {town.Min.x - 140, 0, town.At(0, share).y}, Euler(0, -90, 0));
        AddMesh(turbine, mastMesh);
        turbine.SetLayer(Layer::SimpleStaticObject).Add<CapsuleCollider>(1.3f, Hub + 14, Vec3(0, Hub / 2 - 6, 0));
        SceneObject& blades = turbine.AddChild("Rotor", {0, Hub, -2}, Euler(0, 0, share * 170));
        AddMesh(blades, rotorMesh);
        blades.Add<XyzRotator>().rotate_z = 40 + 12 * share;
    }
}

void AddFountainWater(SceneObject& root) {
    const Vec3 centre = CityPlan::Get().Fountain();
    MeshRenderer& curtain = AddShape(root, "Overflow", centre, [](MeshBuilder& mesh) {
        for (int side = 0; side < 12; ++side) {
            const Vec3 a = DirectionOfHeading(side * 30.f), b = DirectionOfHeading(side * 30.f + 30);
            mesh.Paint(Spray).Quad(WithY(b * 2.9f, 0.55f), WithY(b * 2.6f, 2.6f), WithY(a * 2.6f, 2.6f),
                                   WithY(a * 2.9f, 0.55f));
        }
    });
    const auto streaks = Texture::Generate(32, 32, [](Vec2 uv) {
        const float strand = std::floor(uv.x * 8);
        return Color::White.WithAlpha(0.3f + 0.25f * std::sin((uv.y + strand * strand * 0.37f) * 2 * Pi));
    });
    streaks->Repeats = true;
    curtain.SetMaterial(Materials::Translucent(Color::White, streaks));
    curtain.Object().Add<WaterAnimator>().scrollSpeed = 1.4f;
    curtain.DrawDistance = 90;

    Particles& jet = Effects::Fountain(root.AddChild("Jet", centre + Vec3(0, 4.4f, 0)));
    jet.Object().SetLocalScale(Vec3(0.7f));
    jet.Object().Add<EmitOnEnable>();
}

/// Four posters, one above the other.
TexturePtr Posters() {
    constexpr std::pair<std::string_view, Color> Designs[] = {
        {"bolt", Teal}, {"music", Pink}, {"boat", Blue}, {"trophy", Orange}};
    const auto sheet = Texture::Generate(64, 384, [&](Vec2 uv) {
        const auto& [icon, paper] = Designs[int(uv.y * 4)];
        const Vec2 at(uv.x, Repeat(uv.y * 4, 1));
        const Vec2 inGlyph = (at - Vec2(0.14f, 0.42f)) / Vec2(0.72f, 0.48f);
        const bool isPrint = std::abs(at.x - 0.5f) < (at.y > 0.2f ? 0.36f : 0.24f) && at.y > 0.1f && at.y < 0.33f &&
                             Repeat(at.y - 0.1f, 0.14f) < 0.08f;
        if (!Rect{{0, 0}, {1, 1}}.Contains(inGlyph)) return isPrint ? White : paper;
        const Texture& glyph = *Icon(icon);
        return Lerp(paper, White, Unpack(glyph.At(int(inGlyph.x * glyph.Width()), int(inGlyph.y * glyph.Height()))).a);
    });
    sheet->Repeats = true;
    return sheet;
}

/// The camera looks through it rather than jump in front of it, and fades it by a shape round it a metre wider on every
/// side: the camera that followed him past it, by either edge, came by its face so close that it filled more than a
/// third of the view, drawn whole, since no line to him passed through the case itself.
SceneObject& AddPosterCase(SceneObject& root, const Spot& spot) {
    constexpr Vec3 Size{1.8f, 3, 0.3f};
    constexpr float FadeReach = 1;  ///< metres out from its faces and its sides
    static const TexturePtr posters = Posters();
    static const MeshPtr shape = [] {
        // Frame and posters share one material, so that they fade together.
        MeshBuilder mesh;
        mesh.Paint(Black).BevelBox({0, 1.65f, 0}, {1.8f, 2.6f, 0.3f}, 0.06f).Box({0, 0.2f, 0}, {0.9f, 0.4f, 0.2f});
        for (int face = 0; face < 2; ++face) {
            mesh.Paint(Color::White).Turn(Vec3(0, 180, 0));
            mesh.Quad({-0.78f, 0.5f, -0.16f}, {-0.78f, 2.82f, -0.16f}, {0.78f, 2.82f, -0.16f}, {0.78f, 0.5f, -0.16f},
                      {}, {1, 0.25f});
        }
        return mesh.Build();
    }();
    const MaterialPtr material = Materials::Lit();
    material->MainTexture = posters;
    SceneObject& object = root.AddChild("PosterCase", spot.Position, spot.Rotation()).SetLayer(Layer::CameraOnly);
    AddMesh(object, shape, {material}).DrawDistance = 90;
    object.Add<BoxCollider>(Size + Vec3(2 * FadeReach, 0, 2 * FadeReach), Vec3(0, Size.y / 2, 0));
    object.Add<TransparentCollision>();
    SceneObject& body = object.AddChild("Body").SetLayer(Layer::SimpleStaticObject);
    const BoxCollider& solid = body.Add<BoxCollider>(Size, Vec3(0, Size.y / 2, 0));
    body.Add<TransparentCollision>();
    NavObstacle& obstacle = object.Add<NavObstacle>();
    obstacle.Size = solid.Size();
    obstacle.Center = solid.Center();
    return object;
}

void AddPosterCases(SceneObject& root) {
    // Against the far corners of the balustrade, just past its end wall, facing the way in across the stairwell:
    // whoever walks up to the stairs reads them, the camera that follows him in from any side has them beyond him, and
    // the one that watches him go down stands between the two, over the end wall, with them behind it. Beside the rails
    // they sent the way down from there so close round a rail's end that he walked into it; on the street's side of the
    // stairs, the camera that followed him in to the top step past one, off the middle of the mouth, came by its face,
    // which, faded, filled half the picture.
    constexpr float Behind = MetroStation::StairsLength + MetroStation::LandingLength + 0.55f;
    constexpr float Out = MetroStation::Width / 2 + 1.2f;
    constexpr Vec3 Left{-Out, 0, Behind}, Right{Out, 0, Behind};
    for (const MetroStation& station : CityPlan::Get().MetroStations) {
        const Spot& stairs = station.Entrance;
        const float facingTheWayIn = stairs.Heading + 180;
        AddPosterCase(root, {stairs.At(Left), facingTheWayIn}).Add<MainTextureScroller>().speedY = 0.03f;
        // One step's worth of this speed is one poster.
        AddPosterCase(root, {stairs.At(Right), facingTheWayIn}).Add<New_UVScroller>().speedy = 0.25f / Time::Step;
    }
}

void AddGarageSign(SceneObject& root, MaterialModifier& nightLights) {
    const Vec3 foot = At(Landmark::Garage).At({5, 0, 3});
    MeshRenderer& post = AddShape(root, "SignPost", foot, [](MeshBuilder& mesh) {
        mesh.Paint(Steel).Cylinder({}, {0, 6, 0}, 0.14f, 0.1f, 6);
    });
    // Nothing bumps into it, but the camera fades it, as it does the lamp posts, by a shape round it as wide as theirs.
    post.SetMaterial(Materials::Lit(Color::White, "SignPost"));
    post.SharedMaterial()->FadesOnlyInTheWay = true;
    post.Object().SetLayer(Layer::CameraOnly).Add<BoxCollider>(Vec3(1.2f, 6, 1.2f), Vec3(0, 3, 0));
    post.Object().Add<TransparentCollision>();
    MeshRenderer& sign = AddShape(root, "SpinningSign", foot + Vec3(0, 6.6f, 0), [](MeshBuilder& mesh) {
        for (int face = 0; face < 2; ++face) {
            mesh.Turn(Vec3(0, 180, 0));
            AddSignBoard(mesh, "Rides", {0, 0, 0.1f}, {3, 1.2f}, Teal, White);
        }
    });
    sign.SetMaterial(Materials::Lit());
    nightLights.Mats.push_back({sign.SharedMaterial(), Teal.Shaded(0.6f)});
    RotateObject& spin = sign.Object().Add<RotateObject>();
    spin.rotateAngle = RotateObject::rotate::y;
    spin.speed = 0.6f;
}

/// The camera draws back for a while to show the view.
void AddViewpoint(SceneObject& root, Landmark place, float radius) {
    SceneObject& volume = root.AddChild("Viewpoint", At(place).Position).SetLayer(Layer::CharacterSensor);
    volume.Add<SphereCollider>(radius).SetTrigger();
    CameraEvent& event = volume.Add<CameraEvent>();
    event.Type = CameraEvent::EventType::ConfigParam;
    event.StringParam0 = "Distance";
    event.ConfigParamValueType = ConfigValue::Range;
    event.ConfigParamFloat = 7;
    event.SmoothFloatParams = true;
    event.SmoothTimeout = 1.5f;
    event.RestoreOnExit = event.RestoreOnTimeout = true;
    event.RestoreTimeout = 10;
}

}  // namespace

void AddSights(MaterialModifier& nightLights) {
    SceneObject& root = SceneObject::Create("Sights");
    AddLighthouseBeam(root);
    AddWindTurbines(root);
    AddFountainWater(root);
    AddPosterCases(root);
    AddGarageSign(root, nightLights);
    AddViewpoint(root, Landmark::TowerTop, 12);
    AddViewpoint(root, Landmark::Pier, 8);
}

}  // namespace game::content
