// People's bodies, standing and fallen.

#include "camera/collision/IgnoreCollision.h"
#include "content/people/Cast.h"
#include "content/screens/Theme.h"
#include "content/sounds/SoundObjects.h"
#include "content/strikes/Strikes.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "npc/ragdoll/EffectDifferentiator.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "npc/status/HitReactions.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/sensors/CharacterWaterSensor.h"
#include "player/stats/CharacterStatDisplay.h"

namespace game::content {
namespace {

// Assembles people, standing or as ragdolls, from a role and a look number. `Person` joins the two
// and works out what depends on them, such as name, voice, gait and weapons; `BuildPerson` then
// adds the physics body, animator, status and controllers to the root, and the visible model below
// it. The order matters there, as `AddModel` reads the status and links made before it, and
// `AddVoice` needs the model. The status carries a ragdoll template for the same role and index,
// so whoever falls keeps his look.
constexpr float Kilograms = 70;
constexpr float CorpseSeconds = 12;
constexpr float HeadShotFactor = 3;

/// One of the cast, in one of his looks.
struct Person {
    content::Role Role;
    int Index;

    // Wraps a look number into range: with four looks, 9 becomes 1. It must not be negative, as
    // the remainder would then be negative too and point before the first look.
    Person(content::Role role, int look) : Role(role), Index(look % static_cast<int>(LooksOf(role).size())) {}

    const CastRow& Row() const { return RowOf(Role); }
    const Look& Looks() const { return LooksOf(Role)[Index]; }
    std::string Name() const { return fmt::format("{} {}", Row().Name, Index + 1); }
    // Grows with the square of the scale, not the cube: the robot weighs 70 times 5.76, or 403.2
    // kg.
    float Mass() const { return Kilograms * Square(Row().Scale); }
    bool IsRobot() const { return Role == content::Role::Robot; }
    Speaker Voice() const { return Looks().Build.Feminine ? Speaker::Woman : Row().Voice; }
    // Only citizens change gait with their build. A feminine look in another role keeps the
    // bearing of its row.
    Bearing Gait() const {
        return Role == content::Role::Citizen && Looks().Build.Feminine ? Bearing::Graceful : Row().Bearing;
    }
    // Chosen by look, not by chance, so the same look has the same weapon each time. A policeman's
    // guns are Glock, Glock, Shotgun: indexes 0 and 1 get a Glock, 2 a Shotgun and 3 a Glock
    // again.
    WeaponNameList Pick(const std::vector<WeaponNameList>& weapons) const { return weapons[Index % weapons.size()]; }
};

/// One for all of the cast, whose looks are in their meshes' colours. It fades only where it stands between the camera
/// and the hero, so that a passer-by who comes between them fades without the rest of the crowd fading too.
const MaterialPtr& PeopleSkin() {
    static const MaterialPtr skin = [] {
        MaterialPtr material = Materials::Lit(Color::White, "People");
        material->FadesOnlyInTheWay = true;
        return material;
    }();
    return skin;
}

Figure AddSkin(SceneObject& model, const Person& person) {
    Figure figure = AddFigure(model, person.Looks());
    for (const Ref<SkinnedRenderer>& skin : figure.Renderers) skin->SetMaterial(PeopleSkin());
    // The figure needs at least one renderer, and only the first gets these distances: 90 and 40
    // for a person, 216 and 96 for the robot.
    figure.Renderers.front()->DrawDistance = 90 * person.Row().Scale;
    figure.Renderers.front()->ShadowDistance = 40 * person.Row().Scale;
    return figure;
}

CharacterWaterSensor& AddWaterSensor(SceneObject& parent, float depthForDrowning) {
    SceneObject& object = parent.AddChild("WaterSensor").SetLayer(Layer::IgnoreRaycast);
    object.Add<SphereCollider>(0.1f, Vec3(0, 0.4f, 0)).SetTrigger();
    auto& sensor = object.Add<CharacterWaterSensor>();
    sensor.DepthForDrowning = depthForDrowning;
    return sensor;
}

// Copies the owner's faction and hit effect as they are now, so `AddStatus` must have set them,
// and a later change to the owner does not reach the part by itself. The factor is 1 for the body
// and 3 for the head.
void MakeBodyPart(SceneObject& object, HitEntity& owner, float damageFactor) {
    auto& part = object.Add<BodyPartDamageReciever>();
    part.RerouteEntity = owner;
    part.DamageCounter = damageFactor;
    part.Faction = owner.Faction;
    part.HitEffect = owner.HitEffect;
    // The camera passes through a person and fades him: passed through unfaded, one who came between it and the hero
    // hid him.
    object.Add<TransparentCollision>();
}

HumanoidStatusNPC& AddStatus(SceneObject& object, const Person& person) {
    const CastRow& row = person.Row();
    auto& status = object.Add<HumanoidStatusNPC>();
    status.Faction = row.Faction;
    status.Health.Max = row.Health;
    status.ExperienceForAKill = row.Experience;
    status.NpcShootVectorOffset = {0, 1.25f * row.Scale, 0};
    status.HitEffect = person.IsRobot() ? HitEffectType::Sparks : HitEffectType::Blood;
    status.IsTransformer = person.IsRobot();
    status.Ragdollable = !person.IsRobot();
    status.Ragdoll = RagdollTemplate(person.Role, person.Index);
    status.RagdollWakeUper = WakeUperTemplate();
    status.RagdollDestroyTime = CorpseSeconds;
    status.WaterSensor = AddWaterSensor(object, 1.5f * row.Scale);
    if (person.Role == Role::Soldier) status.Defence.SetValue(DamageType::Bullet, 0.25f);
    return status;
}

void AddModel(HumanoidNPC& npc, const Person& person) {
    SceneObject& model = *(npc.RootModel = npc.Object().AddChild("Model"));
    // Only the model is scaled, not the root. What hangs below it, such as the capsule and the
    // skull, is given in a person's ordinary measures, while things on the root, such as the
    // health bar, multiply by the scale themselves.
    model.SetLocalScale(Vec3(person.Row().Scale));
    // A robot's model takes the root's tag, so `BuildPerson` has to set that one first.
    model.Tag = person.IsRobot() ? npc.Object().Tag : "Model";  // thrown powers home in on a "Model"
    const Figure figure = AddSkin(model, person);

    BaseStatusNPC& status = *npc.StatusNpc;
    // Centred at half its height of 1.7, so its lower end is at the model's origin.
    status.MainCollider = model.Add<CapsuleCollider>(0.3f, 1.7f, Vec3(0, 0.85f, 0));
    MakeBodyPart(model, status, 1);
    SceneObject& skull = figure.Bones[HumanBone::Head]->AddChild("Skull", {0, 0.12f, 0}).SetLayer(Layer::Character);
    skull.Add<SphereCollider>(0.16f).SetTrigger();
    MakeBodyPart(skull, status, HeadShotFactor);
    // Looks are compared by address, which works because `EnemyLooks` points into the same storage
    // that `LooksOf` returns. Citizens and robots are not found, so they get neither the tag nor
    // the info.
    if (const auto found = std::ranges::find(EnemyLooks(), &person.Looks()); found != EnemyLooks().end()) {
        skull.Tag = "AiEnemy";
        AiEnemyInfo& info = npc.Object().Add<AiEnemyInfo>();
        info.Id = static_cast<int>(found - EnemyLooks().begin());
        info.Model = model;
    }

    SpecificNPCLinks& links = *npc.SpecificNpcLinks;
    links.Hips = figure.Bones[HumanBone::Hips];
    links.Head = figure.Bones[HumanBone::Head];
    links.LeftHand = figure.LeftGrip;
    links.RightHand = figure.RightGrip;
    links.ModelColliders = {status.MainCollider};
}

void AddHealthBar(HitEntity& status, float height) {
    constexpr Vec2 Size{0.7f, 0.06f};
    constexpr float Border = 0.03f;
    SceneObject& object = status.Object().AddChild("HealthBar", {0, height, 0});
    const auto addStrip = [&](std::string name, int order, Vec2 size, Color color) -> SceneObject& {
        auto& strip = object.AddChild(std::move(name)).Add<SpriteRenderer>();
        strip.Size = size;
        strip.Tint = color;
        strip.SortingOrder = order;
        strip.Object().SetOn(false);
        return strip.Object();
    };
    auto& bar = object.Add<WorldStatBar>();
    // The border is added once to each side length, making the back 0.73 by 0.09, which leaves
    // 0.015 showing all round the front strip.
    addStrip("Back", 0, Size + Border, Color::Black.WithAlpha(0.6f));
    bar.SpriteFrontTrf = addStrip("Front", 1, Size, Theme::Danger);
    bar.DoSlowUpdate = true;  // it turns to the camera only as it is refreshed
    bar.SlowUpdateRate = 0.03f;
    status.Health.StatDisplay = bar;
}

void AddVoice(HumanoidNPC& npc, Speaker speaker) {
    AddGameSound(*npc.RootModel, 0.7f, 30);
    npc.NPCPhrases = npc.RootModel->Add<TalkingObject>();
    npc.NPCPhrases->Phrases = {
        {PhraseType::Greeting, VoiceClips(speaker, Utterance::Greeting), 0.6f},
        {PhraseType::Alarm, VoiceClips(speaker, Utterance::Alarm), 0.2f},
        {PhraseType::RunOut, VoiceClips(speaker, Utterance::RunOut), 0.8f},
        {PhraseType::Attack, VoiceClips(speaker, Utterance::Attack), 0.2f},
    };
    auto& reactions = npc.Object().Add<HitReactions>();
    reactions.Pain = VoiceClips(speaker, Utterance::Pain);
    reactions.Death = VoiceClips(speaker, Utterance::Death);
}

HumanoidNPC& BuildPerson(SceneObject& object, const Person& person, Armament armament) {
    const CastRow& row = person.Row();
    object.SetLayer(Layer::Character);
    if (person.IsRobot()) object.Tag = "Robot";

    auto& npc = object.Add<HumanoidNPC>();
    // With all rotation locked, a push or a collision cannot tip him over.
    npc.NPCRigidbody = object.Add<Body>(person.Mass()).SetLocks(RotationLocks::All());
    npc.NPCAnimator = object.Add<Animator>();
    npc.NPCAnimator->ApplyRootMotion = true;
    npc.NPCAnimator->Clock = AnimatorClock::PhysicsStep;
    npc.StatusNpc = AddStatus(object, person);
    npc.Controllers = {
        {NPCControllerType::Simple, QuietController(person.Gait(), NPCControllerType::Simple)},
        {NPCControllerType::Pedestrian, QuietController(person.Gait(), NPCControllerType::Pedestrian)},
        {NPCControllerType::Smart, FighterController(person.Gait())},
    };

    npc.SpecificNpcLinks = object.Add<SpecificNPCLinks>();
    npc.SpecificNpcLinks->SmartActionType = row.Temper;
    // A citizen's only gun is `None`, so asking for an armed one still gives him no gun.
    const WeaponNameList gun = armament == Armament::Gun ? person.Pick(row.Guns) : WeaponNameList::None;
    npc.SpecificNpcLinks->UsingWeapons = WeaponCase(person.Pick(row.MeleeWeapons), gun, person.IsRobot());
    AddModel(npc, person);
    AddVoice(npc, person.Voice());
    // The height is scaled here because the bar hangs on the root: 2.1 for a person, 5.04 for the
    // robot. Citizens, the only cowards in the cast, have no bar.
    if (row.Temper != ActionType::Coward) AddHealthBar(*npc.StatusNpc, 2.1f * row.Scale);
    return npc;
}

/// What sensors and fists notice of somebody who is down.
Template BoneSourceTemplate() {
    return {"BoneSource", [](SceneObject& object) {
                object.SetLayer(Layer::Character).Add<SphereCollider>(0.2f, Vec3(0, 0.12f, 0)).SetTrigger();
                object.Add<BodyPartDamageReciever>();
            }};
}

}  // namespace

HumanoidNPC& BuildPerson(SceneObject& object, Role role, int look, Armament armament) {
    return BuildPerson(object, Person(role, look), armament);
}

TemplateOf<HumanoidNPC> PersonTemplate(Role role, int look, Armament armament) {
    const Person person(role, look);
    return Template(person.Name() + (armament == Armament::Gun ? " armed" : ""),
                    [=](SceneObject& object) { BuildPerson(object, person, armament); });
}

TemplateOf<HumanoidNPC> PedestrianTemplate(int look, HumanoidBehaiviour ride) {
    const Person person(Role::Citizen, look);
    const bool rides = ride != HumanoidBehaiviour::Walk && ride != HumanoidBehaiviour::Idel;
    return Template(person.Name() + (rides ? " on " + RideName(ride) : " walking"), [=](SceneObject& object) {
        HumanoidNPC& npc = BuildPerson(object, person, Armament::Melee);
        npc.QuietControllerType = NPCControllerType::Pedestrian;
        // The list already has an entry for pedestrians. The rider's goes in front of it, so a
        // search from the start meets it before the walking one.
        if (rides) npc.Controllers.insert(npc.Controllers.begin(), {npc.QuietControllerType, RiderController(ride)});
    });
}

Template RagdollTemplate(Role role, int look) {
    const Person person(role, look);
    return {"Ragdoll " + EnumName(role) + std::to_string(person.Index + 1), [person](SceneObject& ragdoll) {
                ragdoll.SetLayer(Layer::SmallDynamic).SetLocalScale(Vec3(person.Row().Scale));
                const Figure figure = AddSkin(ragdoll, person);
                // The camera passes through him and fades him, as it does him standing: one who gets up between it
                // and the hero hid him, drawn whole until he stood again.
                for (const auto& limb : MakeRagdoll(figure.Bones, Layer::SmallDynamic, person.Mass()))
                    limb->Add<TransparentCollision>();
                // Off from the start, as a running animator would pose the bones that physics is
                // moving.
                ragdoll.Add<Animator>().SetEnabled(false);
                AddRagdollEndings(ragdoll, figure);
            }};
}

Template WakeUperTemplate() {
    return {"WakeUper", [](SceneObject& object) {
                object.Tag = "Untweakable";
                auto& wakeUper = object.Add<RagdollWakeUper>();
                wakeUper.RayLayerMask = Footing;
                wakeUper.WakeUpAnimController = WakeUpAnimator();
                // The blend comes out of the whole, so blend and remainder together last
                // `GetUpSeconds`. `BlendTime` is read here once, and a later change to it would
                // not alter these lengths.
                wakeUper.WakeUpFromBackAnimationLength = GetUpSeconds - wakeUper.BlendTime;
                wakeUper.WakeUpFromChestAnimLength = GetUpSeconds - wakeUper.BlendTime;

                auto& status = object.Add<RagdollStatus>();
                status.wakeUper = wakeUper;
                status.BoneSource = BoneSourceTemplate();
                status.WaterSensor = AddWaterSensor(object, 0.5f);
            }};
}

}  // namespace game::content
