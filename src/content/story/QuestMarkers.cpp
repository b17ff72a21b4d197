// What quests put into the city: their markers, the things to collect and the arrow.

#include "camera/CameraManager.h"
#include "content/Palette.h"
#include "content/hero/Hero.h"
#include "content/pickups/Pickups.h"
#include "content/sounds/SoundObjects.h"
#include "content/sounds/Sounds.h"
#include "content/story/Story.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/guidance/DirectionArrow.h"
#include "quests/markers/QuestPickUp.h"
#include "quests/markers/QwestMarkers.h"

namespace game::content {
namespace {

using namespace Palette;

/// A walk-in marker's trigger is a small sphere at the height of the middle of his sensor.
constexpr float WalkInTrigger = 0.05f;
/// He walks into one as his sensor meets its trigger: as his middle comes this near.
constexpr float WalkInRadius = SensorReach + WalkInTrigger;
/// The ring drawn round it: he is in as his body steps onto it, not only once his middle has crossed it.
constexpr float WalkInRing = WalkInRadius - BodyRadius;
constexpr float DriveInRadius = 4;
/// A vehicle's body, or its driver in his seat from hips to chest, reaches this high above the road. A driving
/// marker's trigger is a sphere about a point this high, so that it takes a vehicle as its body comes within the ring
/// on the ground, which the sphere would not yet reach at the body's height if it were about the ring's own middle.
constexpr float BodyHeight = 1.1f;

/// A glow that leaves the shading visible.
Color Dimmed(Color color) {
    return Lerp(Color::Black, color, 0.55f);
}

/// Turns and bobs its object.
class Hovering : public Component {
    void OnCreate() override { rest = Object().LocalPosition(); }
    void OnFrame() override {
        Object().SetLocalPose(rest + Axis::Up * (0.15f * std::sin(Time::Now() * 2.5f)), Euler(0, Time::Now() * 90, 0));
    }

    Vec3 rest{};
};

/// Keeps the reach of a walk-in marker as wide as its ring, however much it is scaled up. Scaled with it, its trigger
/// stood over his head, and he walked in nearer its middle than at one that was not scaled.
class ReachOfTheRing : public Component {
    // A task scales its marker as it takes it from the pool, and leaves it so until it gives it back: so it is fitted
    // once each time it is taken, in the step after, before the step's triggers.
    void OnSwitchedOn() override { fitted = false; }
    void OnPhysicsStep() override {
        if (std::exchange(fitted, true)) return;
        const float scale = Object().LocalScale().x;
        SphereCollider& trigger = *Object().Find<SphereCollider>();
        trigger.SetCenter(Axis::Up / scale);  // at the height of the middle of his sensor, as unscaled
        trigger.SetRadius((WalkInRing * scale + BodyRadius - SensorReach) / scale);
    }

    bool fitted = false;
};

/// Keeps a ring as wide as the trigger of the marker above it.
class TriggerWide : public Component {
    void OnFrame() override {
        const float radius = Object().Parent()->Find<SphereCollider>()->Radius();
        Object().SetLocalScale({radius, 1.5f, radius});
    }
};

/// Metres from the foot of each emblem to its top, at most.
constexpr float EmblemHeight = 1.3f;

/// The camera may pass through a marker as he walks by it: its ring is wider than the reach at which he walks in.
/// Then the emblem hovering in the middle, as high as his head, filled the view as a flat block of its colour, and
/// from within the ring the near wall, the far one and the beam overhead lie over each other. So each fades as the
/// camera comes up to it: the light stays faint while the camera is within the ring, and the emblem goes.
class ClearsForTheCamera : public Component {
public:
    MaterialPtr Glow, Face;  ///< of the ring and the beam, and of the emblem

private:
    static constexpr float Faint = 0.15f;      ///< of its own strength, with the camera in it
    static constexpr float WithinWall = 0.5f;  ///< metres inside the ring's wall from which its light is faint
    static constexpr float OutOfWall = 2.0f;   ///< and outside it from which it is whole
    static constexpr float NearEmblem = 0.8f;  ///< metres from the emblem's upright middle within which it is gone
    static constexpr float OffEmblem = 2.0f;   ///< and from which it is whole

    void OnCreate() override { strength = Glow->Color.a; }
    // Once the camera has taken its place for the frame.
    void OnLateFrame() override {
        const Ref<CameraManager> cameras = CameraManager::Instance();
        if (!cameras || !cameras->ViewCamera) return;
        const Vec3 camera = cameras->ViewCamera->Object().Position();
        const float outside = Length(Flat(camera - Object().Position())) - Object().FindChild("Ring")->Scale().x;
        Glow->Color.a = strength * SmoothStep(Faint, 1, InverseLerp(-WithinWall, OutOfWall, outside));

        const SceneObject& emblem = *Object().FindChild("Emblem");
        const float size = emblem.Scale().x, height = emblem.Position().y;
        const float level = Clamp(camera.y, height, height + EmblemHeight * size);
        const float away = Distance(camera, {emblem.Position().x, level, emblem.Position().z}) / size;
        // Faint, it would stand round him as a pane of glass: it goes.
        Face->Color.a = SmoothStep(0, 1, InverseLerp(NearEmblem, OffEmblem, away));
    }

    float strength = 1;
};

/// Switches the arrow, its child, on again when there is something to point at.
class ArrowWaker : public Component {
    void OnFrame() override {
        if (GameEventManager::Instance()->MarkedTarget()) Object().Child(0).SetOn(true);
    }
};

/// The quest arrow lies flat by his feet on foot, where the camera looks down on it, and is round over a vehicle's
/// roof, where the camera is level with it and would see a flat one edge on.
class ArrowLook : public Component {
public:
    MeshPtr OnFoot, OverAVehicle;

private:
    void OnLateFrame() override {
        Object().Find<MeshRenderer>()->Mesh =
            PlayerInteractionsManager::Instance()->IsDrivingAVehicle() ? OverAVehicle : OnFoot;
    }
};

/// Each of these is taken from a pool, which makes spare copies as it runs low. One that came on as it was made would
/// take the path line away from the one in use, to a spare that lies out of sight; so a copy waits, off, until taken.
void WaitsInPool(SceneObject& copy) {
    copy.SetOn(false);
}

/// An upright band that fades out towards its top.
void AddGlowWall(MeshBuilder& mesh, float radius, float height, float alpha) {
    mesh.Paint(Color::White.WithAlpha(alpha)).Fade(Color::White.WithAlpha(0), {}, {0, height, 0});
    mesh.Loft({MeshBuilder::Ellipse({}, Vec2(radius), 32), MeshBuilder::Ellipse({0, height, 0}, Vec2(radius), 32)},
              false);
}

/// Of radius 1.
MeshPtr Ring() {
    MeshBuilder mesh;
    mesh.Paint(Color::White.WithAlpha(0.3f)).Disc({0, 0.04f, 0}, 1, Axis::Up, 32);
    AddGlowWall(mesh, 1, 0.14f, 1);
    AddGlowWall(mesh, 1, 1.3f, 0.8f);
    return mesh.Build();
}

/// Seen over the roofs, and against the night sky.
MeshPtr Beam() {
    MeshBuilder mesh;
    AddGlowWall(mesh, 0.55f, 45, 0.55f);
    return mesh.Build();
}

MeshPtr ExclamationMark() {
    MeshBuilder mesh;
    // Lit from within, so that it does not go dull at night beside the lit shop windows.
    mesh.Paint(Yellow).Glow(Yellow).BevelBox({0, 0, 0}, Vec3(0.34f), 0.06f);
    return mesh.Taper({0, 0.34f, 0}, Vec2(0.24f), {0, 1.3f, 0}, Vec2(0.46f)).Build();
}

MeshPtr DownArrow(Color color) {
    MeshBuilder mesh;
    mesh.Paint(color).Glow(Dimmed(color)).Cylinder({}, {0, 0.6f, 0}, 0, 0.55f, 4);
    return mesh.Cylinder({0, 0.6f, 0}, {0, 1.15f, 0}, 0.22f, 0.22f, 4).Build();
}

/// Returns the ring.
SceneObject& Dress(SceneObject& marker, Color color, MeshPtr emblem, float emblemHeight) {
    static const MeshPtr ringMesh = Ring(), beamMesh = Beam();
    const MaterialPtr glow = Materials::Overlay(color);
    SceneObject& ring = marker.AddChild("Ring");
    AddMesh(ring, ringMesh, {glow});
    AddMesh(marker.AddChild("Beam", {0, emblemHeight + 1.6f, 0}), beamMesh, {glow});
    // A twin, so that it fades alone and is still drawn with the others.
    const MaterialPtr face = Materials::Twin(Materials::Standard());
    AddMesh(marker.AddChild("Emblem", {0, emblemHeight, 0}), std::move(emblem), {face}).Object().Add<Hovering>();
    ClearsForTheCamera& clears = marker.Add<ClearsForTheCamera>();
    std::tie(clears.Glow, clears.Face) = std::pair(glow, face);
    return ring;
}

void DressWalkIn(SceneObject& marker, Color color, MeshPtr emblem) {
    Dress(marker, color, std::move(emblem), 1.3f).SetLocalScale({WalkInRing, 1, WalkInRing});
    // On foot the hero's far-reaching sensor meets the small trigger; in a vehicle his small one meets the wide one.
    marker.Add<Body>().SetKinematic(true);
    marker.SetLayer(Layer::Pickup).Add<SphereCollider>(WalkInTrigger, Axis::Up).SetTrigger();
    marker.Add<ReachOfTheRing>();
    marker.AddChild("Drive-in").SetLayer(Layer::IgnoreRaycast).Add<SphereCollider>(DriveInRadius).SetTrigger();
}

struct ItemLook {
    QwestPickupType Type;
    void (*Model)(MeshBuilder&);
};

// clang-format off
constexpr ItemLook ItemLooks[] = {
    {QwestPickupType::Phone, [](MeshBuilder& m) {
        m.Paint(Black).BevelBox({}, {0.3f, 0.56f, 0.05f}, 0.02f).Paint(Cyan).Glow(Cyan).Box({0, 0.02f, 0}, {0.25f, 0.44f, 0.06f});
    }},
    {QwestPickupType::Hamster, [](MeshBuilder& m) {
        m.Paint(Orange).Ellipsoid({}, {0.2f, 0.19f, 0.27f}).Paint(Cream).Ellipsoid({0, 0.06f, 0.22f}, Vec3(0.14f));
        m.Mirrored([&] { m.Paint(Rose).Ellipsoid({0.1f, 0.21f, 0.17f}, Vec3(0.05f), 6).Paint(Black).Ellipsoid({0.06f, 0.11f, 0.34f}, Vec3(0.022f), 5); });
    }},
    {QwestPickupType::DocumentsFolder, [](MeshBuilder& m) {
        m.Paint(Ochre).Box({}, {0.56f, 0.4f, 0.07f}).Paint(White).Box({0.02f, 0.06f, 0}, {0.48f, 0.38f, 0.04f}).Paint(Red).Box({}, {0.07f, 0.41f, 0.08f});
    }},
    {QwestPickupType::FlashCard, [](MeshBuilder& m) {
        m.Paint(Blue).BevelBox({}, {0.24f, 0.4f, 0.1f}, 0.03f).Paint(Chrome).Box({0, 0.27f, 0}, {0.17f, 0.16f, 0.06f});
    }},
    {QwestPickupType::KeyCard, [](MeshBuilder& m) {
        m.Paint(Gold).BevelBox({}, {0.56f, 0.36f, 0.03f}, 0.01f).Paint(Black).Box({0, 0.08f, 0}, {0.56f, 0.07f, 0.04f});
    }},
    {QwestPickupType::Case, [](MeshBuilder& m) {
        m.Paint(Leather).BevelBox({}, {0.56f, 0.36f, 0.2f}, 0.04f).Paint(Gold).Torus({0, 0.19f, 0}, Axis::Forward, 0.09f, 0.02f, 8, 4);
    }},
};
// clang-format on

}  // namespace

float WalkInScale(float ringRadius) {
    return ringRadius / WalkInRing;
}

TemplateOf<QwestStart> StartMarkerTemplate() {
    return {"QwestStart", [](SceneObject& marker) {
                static const MeshPtr emblem = ExclamationMark();
                marker.Add<QwestStart>();
                DressWalkIn(marker, Lerp(Yellow, Orange, 0.35f), emblem);
                WaitsInPool(marker);
            }};
}

TemplateOf<QwestPoint> PointMarkerTemplate() {
    return {"QwestPoint", [](SceneObject& marker) {
                static const MeshPtr emblem = DownArrow(Cyan);
                marker.Add<QwestPoint>();
                DressWalkIn(marker, Cyan, emblem);
                WaitsInPool(marker);
            }};
}

TemplateOf<QwestVehiclePoint> VehicleMarkerTemplate() {
    return {"QwestVehiclePoint", [](SceneObject& marker) {
                static const MeshPtr emblem = DownArrow(Green);
                marker.SetLayer(Layer::IgnoreRaycast).Add<QwestVehiclePoint>();
                marker.Add<SphereCollider>(0.5f, Axis::Up * BodyHeight).SetTrigger();
                AddGameSound(marker).Clip = Clip(Sfx::Checkpoint);
                Dress(marker, Green, emblem, 3).Add<TriggerWide>();
                marker.FindChild("Emblem")->SetLocalScale(Vec3(1.6f));
                WaitsInPool(marker);
            }};
}

std::vector<TemplateOf<QuestPickUp>> QuestItemTemplates() {
    std::vector<TemplateOf<QuestPickUp>> templates;
    for (const ItemLook& look : ItemLooks) {
        templates.emplace_back(fmt::format("QuestPickUp {}", EnumName(look.Type)), [look](SceneObject& object) {
            QuestPickUp& item = object.Add<QuestPickUp>();
            item.type = look.Type;
            item.updateArrowPos = true;
            MeshBuilder model;
            look.Model(model);
            AddPickupLook(item, model.Build(), Yellow);
            // It is dropped above the ground, where its halo belongs.
            for (SceneObject* part : object.Children()) part->Translate(Axis::Up * -QuestPickUp::QuestItemSpawnY);
            WaitsInPool(object);
        });
    }
    return templates;
}

void AddDirectionArrow(SceneObject& parent) {
    // Flat beside him at the height of his hips, on the side of the target, so that the camera looks down on it and
    // sees the arrow that it is, by him and clear of the buttons along the bottom. Over his head, where the camera saw
    // it end on against the crowns and the facades ahead, a new player took it for something stray in the air.
    constexpr float Thickness = 0.07f;
    static const MeshPtr flat =
        MeshBuilder()
            .Turn({0, 0, 90})  // the outline lies flat, (ahead, across)
            .Paint(Yellow)
            .Glow(Dimmed(Yellow))
            .Extrude({{1.3f, 0}, {0.92f, 0.3f}, {0.92f, 0.1f}, {0.92f, -0.1f}, {0.92f, -0.3f}}, Thickness)
            .Paint(Orange)
            .Glow(Dimmed(Orange))
            .Extrude({{0.93f, 0.1f}, {0.55f, 0.1f}, {0.55f, -0.1f}, {0.93f, -0.1f}}, Thickness)
            .Build();
    static const MeshPtr round = MeshBuilder()
                                     .Scale(Vec3(0.85f))
                                     .Paint(Yellow)
                                     .Glow(Dimmed(Yellow))
                                     .Cylinder({0, 0, 0.02f}, {0, 0, 0.36f}, 0.16f, 0)
                                     .Paint(Orange)
                                     .Glow(Dimmed(Orange))
                                     .Cylinder({0, 0, -0.28f}, {0, 0, 0.02f}, 0.06f, 0.06f)
                                     .Build();
    SceneObject& arrow = parent.AddChild("Guide").Add<ArrowWaker>().Object().AddChild("DirectionArrow");
    AddMesh(arrow, flat).CastsShadows = false;
    ArrowLook& look = arrow.Add<ArrowLook>();
    look.OnFoot = flat;
    look.OverAVehicle = round;
    DirectionArrow& pointer = arrow.Add<DirectionArrow>();
    // From the middle of his chest, where the arrow's own offset puts it, down to his hips.
    pointer.Shift = {0, -0.5f, 0};
    pointer.AnimSpeed = 0.08f;
}

}  // namespace game::content
