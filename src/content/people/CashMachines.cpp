// Cash machines on the pavements of the centre. A shot sets one drilling, and in the end it spills its money.

#include "camera/collision/IgnoreCollision.h"
#include "content/city/model/Lettering.h"
#include "content/city/plan/CityPlan.h"
#include "content/effects/Effects.h"
#include "content/people/People.h"
#include "content/pickups/Pickups.h"
#include "content/screens/Ui.h"
#include "engine/physics/Collider.h"
#include "player/damage/HitEntity.h"
#include "world/respawn/ATMLoot.h"
#include "world/respawn/ObjectRespawner.h"

namespace game::content {
namespace {

constexpr Vec3 CabinetSize{0.9f, 1.9f, 0.6f};
constexpr float Front = CabinetSize.z / 2 + 0.01f;
/// Metres round the cabinet within which a line from the camera towards the hero fades it, as a lamp post's does: the
/// camera's casts run from beside his head, and one that only grazed the cabinet would leave it hiding the rest of him.
constexpr float FadeReach = 0.6f;

MeshPtr Sign(std::string_view text, float height, Color board) {
    MeshBuilder mesh;
    AddSignBoard(mesh, text, {0, height, Front}, {0.66f, 0.3f}, board, Palette::White);
    return mesh.Build();
}

MeshPtr ModelCabinet() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Steel).Gloss(0.3f).BevelBox({0, CabinetSize.y / 2, 0}, CabinetSize, 0.05f);
    mesh.Paint(Palette::Black).Panel({0, 1.28f, Front}, {0.74f, 0.4f}, Axis::Forward);
    mesh.Paint(Palette::DarkGrey).Beam({0, 1.03f, Front - 0.02f}, {0, 0.95f, Front + 0.16f}, {0.7f, 0.06f});
    mesh.Paint(Palette::Black).Box({0, 0.72f, Front}, {0.44f, 0.06f, 0.03f});
    return mesh.Build();
}

struct Meshes {
    MeshPtr Cabinet = ModelCabinet();
    MeshPtr Heading = Sign("CASH", 1.68f, Palette::Green);
    MeshPtr ShootPrompt = Sign("SHOOT", 1.28f, Palette::Blue);
    MeshPtr CollectPrompt = Sign("OPEN", 1.28f, Palette::Red);
    /// The model of each machine's own material, which its cabinet and signs share so that they fade together.
    MaterialPtr Casing = Materials::Lit(Color::White, "Cash Machine");

    Meshes() { Casing->FadesOnlyInTheWay = true; }
};

PerRun<Meshes> meshes;

SceneObject& AddPart(SceneObject& machine, std::string name, MeshPtr mesh, float drawDistance, MaterialPtr casing) {
    SceneObject& part = machine.AddChild(std::move(name));
    AddMesh(part, std::move(mesh), {std::move(casing)}).DrawDistance = drawDistance;
    return part;
}

void AddProgressBar(ATMLoot& loot) {
    SceneObject& panel =
        Ui::Element(Ui::Find("Canvas/Game/Main"), "Drilling", Ui::At(Anchor::Top, {0, -220}, {420, 90}));
    Ui::Label(panel, "Drilling", Ui::TopStrip(50), Ui::Hud);
    Image& track = Ui::Box(panel, "Track", Ui::BottomStrip(28), Theme::Glass);
    loot.ImageSlider = Ui::Box(track.Object(), "Progress", Ui::Fill(4), Theme::Accent);
    loot.ImageSlider->Fill = FillMethod::Horizontal;
    loot.ImageSlider->FillAmount = 0;
    loot.drillingUI = panel;
}

void AddCashMachine(SceneObject& parent, const Spot& spot) {
    SceneObject& machine = parent.AddChild("Cash Machine", spot.Position, spot.Rotation());
    // As tall as the hero, and solid to him and to cars. The camera passes it and fades it, as it does a lamp post:
    // coming in past it as he walked by pressed the camera into his head. Its own material, a twin of the others', so
    // that it alone fades and the machines are still drawn together.
    machine.SetLayer(Layer::SimpleStaticObject).Add<BoxCollider>(CabinetSize, Vec3(0, CabinetSize.y / 2, 0));
    machine.Add<TransparentCollision>();
    const MaterialPtr paint = Materials::Twin(meshes->Casing);
    SceneObject& cabinet = AddPart(machine, "Cabinet", meshes->Cabinet, 90, paint);
    cabinet.SetLayer(Layer::CameraOnly)
        .Add<BoxCollider>(CabinetSize + Vec3(2 * FadeReach, FadeReach, 2 * FadeReach),
                          Vec3(0, (CabinetSize.y + FadeReach) / 2, 0));
    cabinet.Add<TransparentCollision>();

    ATMLoot& loot = machine.Add<ATMLoot>();
    loot.ATMPoint = AddPart(machine, "Heading", meshes->Heading, 60, paint);
    loot.ShootATM = AddPart(machine, "ShootPrompt", meshes->ShootPrompt, 20, paint);
    loot.collectCash = AddPart(machine, "CollectPrompt", meshes->CollectPrompt, 20, paint);
    loot.DrillParticle = Effects::AutoPlay(Effects::SparkShower(machine)).Object();
    loot.DrillParticle->SetLocalPosition({0, 0.72f, Front});
    loot.AtmCash = machine.AddChild("Takings");
    for (const float side : {-0.7f, 0.f, 0.7f}) {
        constexpr float NeverAgain = Infinity;
        AddRespawner(*loot.AtmCash, {spot.At({side, 0, 1.1f})}, Pickups::Money(), NeverAgain).ObjectType =
            RespawnedObjectType::Pickup;
    }
    AddProgressBar(loot);
    for (const auto& later : {loot.collectCash, loot.DrillParticle, loot.AtmCash, loot.drillingUI}) later->SetOn(false);

    HitEntity& casing = machine.Add<HitEntity>();
    casing.HitEffect = HitEffectType::Sparks;
    casing.Health.Setup(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    casing.OnHitEvent.Add(&loot, [&loot](Ref<HitEntity> attacker) {
        if (attacker && attacker->Faction == Faction::Player && loot.ShootATM->IsOn()) loot.SHowSparks();
    });
}

}  // namespace

void BuildCashMachines() {
    constexpr size_t Count = 6;
    SceneObject& machines = SceneObject::Create("ATMs");
    const std::vector<Spot> spots = CityPlan::Get().Spots(SpotKind::Pavement, District::Midtown);
    for (size_t i = 0; i < Count; ++i) {
        Spot spot = spots[i * spots.size() / Count];
        spot.Position = spot.At({2.5f, 0, -0.4f});  // clear of whoever stands there, and of the walkers
        AddCashMachine(machines, spot);
    }
}

}  // namespace game::content
