/*
 * Builds the pickups for money, energy, health and ammunition as templates, and fills the manager
 * with them and with the sounds of taking one. A template's builder adds the component for its
 * kind, sets what distinguishes it and passes it with a model to `AddPickupLook`, which adds the
 * trigger, the turning model and the halo. Models are kept in statics and shared by the pickups
 * that use them, so they have to stay unchanged once built.
 */
#include "content/pickups/Pickups.h"

#include "content/Palette.h"
#include "content/sounds/Sounds.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "shop/pickups/PickUpManager.h"
#include "weapons/WeaponKinds.h"

namespace game::content {
namespace {

/// A brush that stays bright in the shade and at night.
MeshBuilder& Bright(MeshBuilder& mesh, Color color) {
    return mesh.Paint(color).Gloss(0.4f).Glow(color.Shaded(0.35f));
}

MeshPtr Banknotes() {
    MeshBuilder mesh;
    for (int i = 0; i < 3; ++i) {
        // Push and Pop keep one bundle's transform from adding to the next. The three are turned
        // by 0, 16 and 32 degrees and lie at -0.11, 0 and 0.11, a little more than the 0.1 of a
        // bundle's thickness.
        mesh.Push().Turn({-25, i * 16.f, 0}).Move({0, (i - 1) * 0.11f, 0});
        Bright(mesh, Palette::Green).BevelBox({}, {0.62f, 0.1f, 0.3f}, 0.015f);
        // The band is 0.01 larger than the bundle in height and depth, so that it shows on the
        // surface instead of flickering in the same plane.
        Bright(mesh, Palette::White).Box({}, {0.14f, 0.11f, 0.31f});
        mesh.Pop();
    }
    return mesh.Build();
}

MeshPtr Bolt() {
    MeshBuilder mesh;
    Bright(mesh, Palette::Cyan)
        .Extrude({{0.14f, 0.42f}, {-0.24f, -0.06f}, {-0.03f, -0.06f}, {-0.14f, -0.42f}, {0.24f, 0.08f}, {0.03f, 0.08f}},
                 0.12f);
    return mesh.Build();
}

MeshPtr FirstAidCase(float scale) {
    MeshBuilder mesh;
    // Set before the shapes, so that it applies to the whole case, handle included: 0.56 wide
    // becomes about 0.45 at 0.8 and 0.73 at 1.3.
    mesh.Scale(Vec3(scale));
    Bright(mesh, Palette::White).BevelBox({}, {0.56f, 0.42f, 0.2f}, 0.05f);
    // The bars of the cross differ by 0.001 in depth, so that their faces do not fight where they
    // overlap.
    Bright(mesh, Palette::Green).Box({}, {0.28f, 0.09f, 0.21f}).Box({}, {0.09f, 0.28f, 0.211f});
    mesh.Paint(Palette::Iron).Tube({{-0.1f, 0.2f, 0}, {-0.08f, 0.29f, 0}, {0.08f, 0.29f, 0}, {0.1f, 0.2f, 0}}, 0.02f);
    return mesh.Build();
}

MeshPtr AmmoBox() {
    MeshBuilder mesh;
    Bright(mesh, Palette::Olive).BevelBox({0, -0.1f, 0}, {0.52f, 0.26f, 0.24f}, 0.03f);
    Bright(mesh, Palette::Yellow).Box({0, -0.1f, 0}, {0.3f, 0.07f, 0.25f});
    for (const float x : {-0.16f, 0.f, 0.16f}) {
        // The box's top is at -0.1 + 0.13 = 0.03, so the cartridges, which start at 0, are sunk
        // slightly into it.
        Bright(mesh, Palette::Gold).Lathe({x, 0, 0}, {{0.055f, 0}, {0.055f, 0.2f}, {0.035f, 0.3f}, {0, 0.35f}}, 6);
    }
    return mesh.Build();
}

// One white mesh serves all pickups; the colour comes from the overlay material in
// `AddPickupLook`. It widens upwards and fades out towards 0.8.
MeshPtr Halo() {
    static const MeshPtr halo = [] {
        MeshBuilder mesh;
        mesh.Paint(Color::White.WithAlpha(0.55f)).Fade(Color::White.WithAlpha(0), {0, 0.15f, 0}, {0, 0.8f, 0});
        mesh.Loft(
            {MeshBuilder::Ellipse({0, 0.03f, 0}, Vec2(0.42f), 12), MeshBuilder::Ellipse({0, 0.8f, 0}, Vec2(0.52f), 12)},
            false);
        return mesh.Build();
    }();
    return halo;
}

}  // namespace

void AddPickupLook(PickUp& pickup, MeshPtr model, Color halo) {
    constexpr Vec3 Middle{0, 0.85f, 0};
    SceneObject& object = pickup.Object();
    // Small, since the hero's sensor that takes it reaches far.
    object.SetLayer(Layer::Pickup).Add<SphereCollider>(0.3f, Middle).SetTrigger();
    // The model has a child of its own, centred on the trigger, so that turning it moves neither
    // the trigger nor the halo.
    pickup.RotateCenter = object.AddChild("Model", Middle);
    AddMesh(*pickup.RotateCenter, std::move(model));
    AddMesh(object.AddChild("Halo"), Halo(), {Materials::Overlay(halo)});
}

TemplateOf<PickUp> Pickups::Money() {
    return {"MoneyPickup", [](SceneObject& object) {
                static const MeshPtr model = Banknotes();
                AddPickupLook(object.Add<MoneyPickup>(), model, Palette::Green);
            }};
}

TemplateOf<PickUp> Pickups::Energy() {
    return {"EnergyPickup", [](SceneObject& object) {
                static const MeshPtr model = Bolt();
                AddPickupLook(object.Add<EnergyPickup>(), model, Palette::Cyan);
            }};
}

TemplateOf<PickUp> Pickups::Health(HealthPackType size) {
    return {"HealthPickup" + EnumName(size), [size](SceneObject& object) {
                // Indexed by the enumerator's number, so the order here has to follow
                // `HealthPackType`. A value outside 0 to 2 makes `at` throw.
                static const std::array models{FirstAidCase(0.8f), FirstAidCase(1), FirstAidCase(1.3f)};
                auto& pickup = object.Add<HealthPickup>();
                pickup.HealthPackType = size;
                AddPickupLook(pickup, models.at(static_cast<int>(size)), Palette::Red);
            }};
}

TemplateOf<PickUp> Pickups::Bullets(AmmoTypes type) {
    return {"BulletsPickup" + EnumName(type), [type](SceneObject& object) {
                // The same box for each kind of ammunition; the pickups differ in `BulletType` and
                // in the template's name.
                static const MeshPtr model = AmmoBox();
                auto& pickup = object.Add<BulletsPickup>();
                pickup.BulletType = type;
                AddPickupLook(pickup, model, Palette::Yellow);
            }};
}

void BuildPickupManager() {
    auto& manager = SceneObject::Create("PickUpManager").Add<PickUpManager>();
    using enum HealthPackType;
    manager.Pickups = {Pickups::Money(), Pickups::Energy(), Pickups::Health(Small), Pickups::Health(Medium),
                       Pickups::Health(Large)};
    // A new ammunition type gets its pickup here without further work, provided `EnumValues` lists
    // it. `None` has nothing to give and is left out.
    for (const AmmoTypes type : EnumValues<AmmoTypes>()) {
        if (type != AmmoTypes::None) manager.Pickups.push_back(Pickups::Bullets(type));
    }
    manager.MoneyPickupSound = Clip(Sfx::Money);
    manager.BulletsPickupSound = Clip(Sfx::Ammo);
    manager.HealthPackPickupSound = Clip(Sfx::Health);
    manager.QuestItemPickupSound = Clip(Sfx::Item);
    manager.WeaponItemPickupSound = Clip(Sfx::WeaponDraw);
}

}  // namespace game::content
