// Things that hang on the hero's bones. Each is modelled about its bone's joint, facing +z.

#include "content/MadeOnce.h"
#include "content/Palette.h"
#include "content/catalogue/Catalogue.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "shop/items/GameItemSkin.h"

namespace game::content {
namespace {

using namespace Palette;
using Stat = StatsList;

// Measured from the head's joint and shared by what is worn on the face, so that glasses and
// goggles sit at the same height.
constexpr float EyeY = 0.12f, FaceZ = 0.142f, HeadHalfWidth = 0.114f;
constexpr float WristY = -0.225f;  ///< below the elbow

// Only the side at positive x is described, and the mirroring adds the other. The lens is smaller
// than its frame, which leaves a rim of 0.01, but reaches further forward, to 0.153 against 0.15,
// so it isn't buried in it.
void Shades(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        mesh.Paint(Black).BevelBox({0.052f, EyeY, FaceZ}, {0.096f, 0.07f, 0.016f}, 0.007f);
        // The arm ends 0.004 outside the head's half width, to keep it from sinking into the
        // temple.
        mesh.Beam({0.098f, EyeY + 0.02f, FaceZ}, {HeadHalfWidth + 0.004f, EyeY + 0.01f, -0.02f}, {0.01f, 0.016f});
        mesh.Paint(Pink).Gloss(0.8f).BevelBox({0.052f, EyeY - 0.002f, FaceZ + 0.005f}, {0.076f, 0.05f, 0.012f}, 0.005f);
    });
}

void Goggles(MeshBuilder& mesh) {
    // The strap is 0.235 across, so its half, 0.1175, just clears the head's 0.114.
    mesh.Paint(Leather).Loft({MeshBuilder::Chamfered({0, EyeY - 0.022f, 0.002f}, {0.235f, 0.275f}, 0.045f),
                              MeshBuilder::Chamfered({0, EyeY + 0.026f, 0.002f}, {0.235f, 0.275f}, 0.045f)});
    mesh.Mirrored([&] {
        mesh.Paint(Gold).Gloss(0.5f).Cylinder({0.048f, EyeY, 0.11f}, {0.048f, EyeY, 0.172f}, 0.05f, 0.044f, 10);
        // The glass lies 0.002 in front of the end of its tube; at the same depth the two faces
        // would flicker.
        mesh.Paint(Cyan).Glow(Cyan.Shaded(0.6f)).Disc({0.048f, EyeY, 0.174f}, 0.033f, Axis::Forward, 10);
    });
}

void Respirator(MeshBuilder& mesh) {
    mesh.Paint(Iron).Taper({0, -0.04f, 0.085f}, {0.11f, 0.11f}, {0, 0.078f, 0.085f}, {0.195f, 0.14f});
    mesh.Paint(Steel).Cylinder({0, 0.025f, 0.13f}, {0, 0.02f, 0.18f}, 0.036f, 0.028f);
    mesh.Mirrored([&] {
        mesh.Paint(Yellow).Cylinder({0.06f, 0.02f, 0.11f}, {0.105f, 0, 0.16f}, 0.04f, 0.04f);
        // Starts a little inside the yellow canister, so that no gap shows between them.
        mesh.Paint(Black).Cylinder({0.1f, 0.002f, 0.155f}, {0.11f, -0.002f, 0.166f}, 0.028f, 0.028f);
    });
}

void Headphones(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        // Half a headband: it ends at x = 0, where its mirrored twin meets it. The cushion below
        // has no paint of its own and stays black.
        mesh.Paint(Black).Tube(
            {{0.135f, 0.12f, 0.01f}, {0.135f, 0.22f, 0.02f}, {0.09f, 0.3f, 0.04f}, {0, 0.325f, 0.05f}}, 0.014f);
        mesh.Cylinder({0.1f, 0.1f, 0}, {0.125f, 0.1f, 0}, 0.058f, 0.062f, 10);
        mesh.Paint(Red).Gloss(0.5f).Cylinder({0.125f, 0.1f, 0}, {0.165f, 0.1f, 0}, 0.062f, 0.042f, 10);
    });
}

void Horns(MeshBuilder& mesh) {
    mesh.Paint(Iron).Torus({0, 0.19f, 0.005f}, Axis::Up, 0.122f, 0.016f);
    mesh.Mirrored([&] {
        mesh.Paint(Red).Cylinder({0.09f, 0.19f, 0.05f}, {0.19f, 0.25f, 0.07f}, 0.042f, 0.032f, 6);
        // The tip starts inside the end of the thicker part, which hides the joint where the horn
        // bends upwards. A radius of 0 brings it to a point.
        mesh.Cylinder({0.18f, 0.235f, 0.07f}, {0.195f, 0.38f, 0.1f}, 0.034f, 0, 6);
    });
}

void Crown(MeshBuilder& mesh) {
    constexpr int Points = 8;
    // Two sides of the band to each point, so the points fall evenly on its 16 sides.
    mesh.Paint(Gold).Gloss(0.6f).Cylinder({0, 0.2f, 0}, {0, 0.27f, 0}, 0.132f, 0.145f, 2 * Points);
    for (int i = 0; i < Points; ++i) {
        // Each turn is counted from the front, 45 degrees times i, so the state is saved here and
        // restored after the jewel. Without that the turns would add up: 0, 45, 135 and so on.
        mesh.Push().Turn(Vec3(0, 360.f * i / Points, 0));
        mesh.Paint(Gold).Gloss(0.6f).Taper({0, 0.27f, 0.128f}, {0.095f, 0.02f}, {0, 0.37f, 0.16f}, {0.008f, 0.008f});
        // Red on even points and blue on odd ones. The number of points must stay even, or two
        // reds would meet where the ring closes.
        mesh.Paint(i % 2 ? Blue : Red).Gloss(1).Ellipsoid({0, 0.237f, 0.138f}, Vec3(0.019f), 6).Pop();
    }
}

void Halo(MeshBuilder& mesh) {
    // The axis leans forward, so the front of the ring hangs about 0.03 lower than its middle.
    mesh.Paint(Yellow).Glow(Yellow).Torus({0, 0.41f, -0.02f}, {0, 1, 0.25f}, 0.125f, 0.017f, 18);
}

void Wristwatch(MeshBuilder& mesh) {
    mesh.Turn(Vec3(0, -130, 0));  // its face is on the back of the wrist
    mesh.Paint(Leather).Cylinder({0, WristY - 0.02f, 0}, {0, WristY + 0.02f, 0}, 0.06f, 0.064f, 10);
    mesh.Paint(Gold).Gloss(0.6f).Cylinder({0, WristY, 0.05f}, {0, WristY, 0.078f}, 0.042f, 0.04f, 12);
    // The layers rise in small steps, with the case ending at 0.078, the dial at 0.079 and the
    // hands reaching 0.0815, so that none of them hides or flickers through the next.
    mesh.Paint(White).Disc({0, WristY, 0.079f}, 0.031f, Axis::Forward);
    mesh.Paint(Black)
        .Box({0, WristY + 0.011f, 0.08f}, {0.005f, 0.026f, 0.003f})
        .Box({0.008f, WristY, 0.08f}, {0.02f, 0.005f, 0.003f});
}

void PowerCuff(MeshBuilder& mesh) {
    // Widens up the arm from 0.064 to 0.08, and the glowing rings follow it: at the upper one the
    // cuff measures 0.076, the same as the ring, so half of its thickness stands out.
    mesh.Paint(Iron).Gloss(0.5f).Cylinder({0, WristY - 0.02f, 0}, {0, WristY + 0.1f, 0}, 0.064f, 0.08f);
    mesh.Paint(Cyan)
        .Glow(Cyan)
        .Torus({0, WristY + 0.01f, 0}, Axis::Up, 0.067f, 0.009f)
        .Torus({0, WristY + 0.07f, 0}, Axis::Up, 0.076f, 0.009f);
}

void Knuckles(MeshBuilder& mesh) {
    // The turn stays in force for the spikes as well, so the whole piece is laid out as if the
    // hand faced forward. The gold carries over to them too.
    mesh.Turn(Vec3(0, 90, 0)).Paint(Gold).Gloss(0.6f).BevelBox({0, -0.105f, 0.005f}, {0.125f, 0.04f, 0.085f}, 0.01f);
    for (const float x : {-0.045f, -0.015f, 0.015f, 0.045f})
        mesh.Cylinder({x, -0.12f, 0.02f}, {x, -0.175f, 0.025f}, 0.017f, 0, 5);
}

void Claws(MeshBuilder& mesh) {
    // Turned the opposite way to the knuckles, as this is worn on the left hand.
    mesh.Turn(Vec3(0, -90, 0)).Paint(Violet).BevelBox({0, -0.055f, 0.035f}, {0.115f, 0.1f, 0.035f}, 0.01f);
    mesh.Paint(Chrome).Gloss(0.8f);
    // Built from the tip to the root. The tips stand 1.4 times as far apart, 0.05 from the middle
    // against 0.036, so the blades spread.
    for (const float x : {-0.036f, 0.f, 0.036f})
        mesh.Taper({x * 1.4f, -0.29f, 0.015f}, Vec2(0.003f), {x, -0.1f, 0.038f}, {0.02f, 0.028f});
}

void RopeLauncher(MeshBuilder& mesh) {
    mesh.Paint(Orange).BevelBox({0.045f, -0.02f, 0}, {0.035f, 0.09f, 0.06f}, 0.008f);
    // The nozzle begins 0.005 inside the body, whose underside is at -0.065, so the two look
    // joined.
    mesh.Paint(Steel).Cylinder({0.05f, -0.06f, 0}, {0.05f, -0.115f, 0}, 0.016f, 0.004f, 6);
}

/// On the outside of the right ankle.
void AnkleWing(MeshBuilder& mesh) {
    mesh.Paint(Yellow);
    // Each feather starts lower and rises less than the one before, by 0.21, 0.155 and then 0.1,
    // while reaching slightly further back.
    for (const float feather : {0.f, 1.f, 2.f}) {
        mesh.Cylinder({0.075f, 0.12f - 0.03f * feather, 0}, {0.15f, 0.33f - 0.085f * feather, -0.17f - 0.01f * feather},
                      0.035f, 0.004f, 4);
    }
}

void LeftAnkleWing(MeshBuilder& mesh) {
    // Flips x and draws the right wing. The flip is not undone, so anything added to this builder
    // afterwards would be mirrored too.
    AnkleWing(mesh.Scale({-1, 1, 1}));
}

// A row holds all that sets one accessory apart; AddAccessories makes its mesh, icon, shop entry
// and preview from it.
struct AccessoryRow {
    Listing Offer;  ///< one without a price only comes with another item
    SkinSlot Slot;
    void (*Model)(MeshBuilder&);
    std::vector<StatAttribute> Bonuses;
    float PicturedFrom = 25;  ///< degrees round from the front
};

// clang-format off
std::vector<AccessoryRow> Rows() {
    using enum SkinSlot;
    // A row that leaves out the last number is pictured from 25 degrees. Watch, knuckles and claws
    // give their own, since they are modelled turned away from the front.
    return {
        {{ItemId::Shades, "Shades", Coins(350), "The city looks better in pink."}, Glass, Shades, {{Stat::ScatterBullets, -0.03f}}},
        {{ItemId::Headphones, "Headphones", Coins(800, 2), "Every chase deserves a soundtrack."}, Hat, Headphones, {{Stat::Stamina, 10}}},
        {{ItemId::Wristwatch, "Gold watch", Coins(1500, 3), "You will never be late again."}, LeftBracelet, Wristwatch, {{Stat::DrivingMaxSpeed, 0.05f}}, -105},
        {{ItemId::Knuckles, "Knuckles", Coins(1800, 3), "Jewellery with a purpose."}, RightHuckle, Knuckles, {{Stat::MeleeWeaponDamage, 0.15f}}, 60},
        {{ItemId::Goggles, "Goggles", Coins(2200, 4), "No more flies in the eyes at full speed."}, Glass, Goggles, {{Stat::SuperFlySprintStaminaCost, -0.3f}}},
        {{ItemId::Respirator, "Respirator", Coins(3000, 5), "Breathe easy in the smoke."}, Mask, Respirator, {{Stat::ExplosionsDefence, 0.08f}, {Stat::Stamina, 10}}},
        {{ItemId::Claws, "Claws", Coins(5000, 6), "Three good reasons to keep your distance."}, LeftHuckle, Claws, {{Stat::MeleeWeaponAttackSpeed, 0.12f}}, -70},
        {{ItemId::Horns, "Horns", Gems(30), "For days when being the hero wears thin."}, Hat, Horns, {{Stat::MeleeWeaponDamage, 0.15f}}},
        {{ItemId::PowerCuff, "Power cuff", Gems(45, 3), "Soaks up beams and hums contentedly."}, RightBracelet, PowerCuff, {{Stat::EnergyDefence, 0.15f}, {Stat::Stamina, 20}}},
        {{ItemId::Halo, "Halo", Gems(70, 4), "Whatever the police may say."}, Hat, Halo, {{Stat::HealthRegeneration, 1.5f}}},
        {{ItemId::Crown, "Crown", Gems(150, 5, 2), "The island has to belong to somebody."}, Hat, Crown, {{Stat::Health, 60}}},
        {{ItemId::LeftAnkleWing, "Left ankle wing", {}, {}}, LeftToe, LeftAnkleWing, {}},
        {{ItemId::RightAnkleWing, "Right ankle wing", {}, {}}, RightToe, AnkleWing, {}},
        {{ItemId::RopeLauncher, "Rope launcher", {}, {}}, RightPalm, RopeLauncher, {}},
    };
}
// clang-format on

PreviewVariables PreviewOf(SkinSlot slot) {
    using enum PreviewCameraPositions;
    const auto shown = [](PreviewCameraPositions viewpoint, PreviewAnimType pose, float back = 0) -> PreviewVariables {
        return {.CameraPosition = viewpoint,
                .AdditionalCameraDistance = back,
                .DummyPosition = PreviewDummyPositions::Wardrobe,
                .PreviewAnimation = pose};
    };
    // These tests lean on the order of the slots in their enum: each takes what the ones above
    // have let through, and the rest is shown at the legs. A slot added in the middle of the enum
    // takes the view of its neighbours.
    if (slot <= SkinSlot::Mask) return shown(WardrobeHead, PreviewAnimType::Idle);
    if (slot <= SkinSlot::RightBracelet) return shown(WardrobeHead, PreviewAnimType::Braslet, 0.6f);
    if (slot <= SkinSlot::RightPalm) return shown(WardrobeHead, PreviewAnimType::Hands, 0.6f);
    return shown(WardrobeLegs, PreviewAnimType::Legs);
}

/// A pair is worn as clothes that have no mesh of their own and bring the two wings along.
void AddWingedHeels(SceneObject& category) {
    // Painted on the first call and kept for later ones. The shoe exists for this picture only; it
    // is not a model that the item wears.
    static const TexturePtr icon = [] {
        MeshBuilder shoe;
        shoe.Paint(White).Extrude(
            {{-0.07f, -0.09f}, {-0.07f, 0.16f}, {0.05f, 0.16f}, {0.06f, 0.02f}, {0.21f, -0.04f}, {0.21f, -0.09f}},
            0.12f);
        AnkleWing(shoe);
        return PaintFrontView(*shoe.Build(), 75);
    }();
    const Listing listing{ItemId::WingedHeels, "Winged heels", Gems(50, 3),
                          "They will not lift you, but you will feel that they might."};
    auto& pair = AddItem<GameItemClothes>(category, ItemsTypes::Clothes, listing, icon);
    pair.OccupiedSlots = {SkinSlot::ExternalForearms};  // the one slot that is never drawn
    pair.StatAttributes = {{Stat::Stamina, 35}};
    // Asks for the view of a toe slot, since the slot it occupies says nothing of the feet.
    pair.PreviewVariables = PreviewOf(SkinSlot::RightToe);
    for (const int id : {ItemId::LeftAnkleWing, ItemId::RightAnkleWing}) {
        // The wings are looked up among the items already in the category, so they have to be
        // added before the pair.
        pair.RelatedAccesories.push_back(FindItem(category, id).As<GameItemAccessory>());
    }
}

}  // namespace

void AddAccessories(SceneObject& category) {
    for (const AccessoryRow& row : Rows()) {
        // Kept under the item's id, so no two rows may share one.
        const MeshPtr mesh = MadeOnce(row.Offer.Id, [&]() -> MeshPtr {
            MeshBuilder builder;
            row.Model(builder);
            return builder.Build();
        });
        const TexturePtr icon = MadeOnce(row.Offer.Id, [&] { return PaintFrontView(*mesh, row.PicturedFrom); });
        auto& item = AddItem<GameItemAccessory>(category, ItemsTypes::Accessory, row.Offer, icon);
        // A price of zero marks what comes only with something else, here the two wings and the
        // rope launcher. They still become items, so that others can refer to them.
        item.ShopVariables.HideInShop = row.Offer.Cost.Amount == 0;
        item.OccupiedSlots = {row.Slot};
        item.StatAttributes = row.Bonuses;
        // Holds the mesh by value, because the template is used after this turn of the loop has
        // ended.
        item.ModelPrefab = Template(row.Offer.Name, [mesh](SceneObject& model) { AddMesh(model, mesh); });
        item.PreviewVariables = PreviewOf(row.Slot);
    }
    // Has to follow the loop, which adds the two wings it looks up.
    AddWingedHeels(category);
}

}  // namespace game::content
