// The hero's side of the kick, the special powers and the take-down.

#include "content/strikes/Strikes.h"

#include "camera/effects/EffectManager.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/figures/Looks.h"
#include "content/figures/clips/BodyClips.h"
#include "content/figures/clips/StrikeClips.h"
#include "content/hero/Powers.h"
#include "content/people/People.h"
#include "content/screens/ControlPanels.h"
#include "core/sound/PointSoundManager.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Collider.h"
#include "player/body/Player.h"
#include "player/strikes/SuperKick.h"
#include "shop/equipment/StuffHelper.h"
#include "weapons/powers/FlankHit.h"

namespace game::content {
namespace {

// Position and scale are local to the effect's parent. The same effect is returned, so that the
// call can stand inside a list of cues.
Particles& Placed(Particles& effect, Vec3 position, float scale = 1) {
    effect.Object().SetLocalPosition(position);
    effect.Object().SetLocalScale(Vec3(scale));
    return effect;
}

/// The air giving way: a star, rings that widen as they fly along +z, and streaks.
Particles& AddBlast(SceneObject& parent) {
    Particles& blast = Effects::Punch(parent);
    // The rings and streaks are children of the punch, so whoever places or scales the blast moves
    // all of it together. Three rings with speeds from 0.5 to 5 draw apart as they fly.
    Effects::AddLayer(blast.Object(), "Rings", EffectMaterials::Ripple(),
                      {.Burst = 3,
                       .Lifetime = {0.22f, 0.4f},
                       .Speed = {0.5f, 5},
                       .Size = {0.25f, 0.4f},
                       .Growth = 5,
                       .Colors = {Palette::White, Palette::Yellow.WithAlpha(0.8f), Palette::Orange.WithAlpha(0)}});
    Effects::AddLayer(blast.Object(), "Streaks", EffectMaterials::Spark(),
                      {.Burst = 26,
                       .Lifetime = {0.2f, 0.45f},
                       .Speed = {4, 11},
                       .Spread = 38,
                       .Drag = 2,
                       .Shape = ParticleShape::Streak,
                       .Size = {0.012f, 0.028f},
                       .Stretch = 0.06f,
                       .Colors = {Palette::Flash, Palette::Yellow, Palette::Orange.WithAlpha(0)}});
    return blast;
}

void AddKick(SceneObject& hero) {
    SceneObject& reach = hero.AddChild("SuperKick").SetLayer(Layer::ObstacleSensor);
    // The box begins 0.2 metres in front of his middle and ends at 2.8, from just above the ground
    // to 1.85 high.
    reach.Add<BoxCollider>(Vec3(1.8f, 1.8f, 2.6f), Vec3(0, 0.95f, 1.5f)).SetTrigger();
    SuperKick& kick = reach.Add<SuperKick>();
    kick.TargetLayerMask = MaskOf({Layer::Character, Layer::SmallDynamic, Layer::BigDynamic});
    kick.HorizontalPushForce = 560;
    kick.VerticalPushForce = 290;
    kick.multipliers.human = kick.multipliers.ragdoll = 8;  // the hips alone are pushed, and must take the rest along
    kick.SetEnabled(false);

    Particles& blast = Placed(AddBlast(hero), {0, 1.3f, 1.4f}, 2.6f);
    // A child of the blast, so the blast's scale of 2.6 applies to it too: -0.45 becomes -1.17,
    // which puts the dust 0.13 above the ground, and its own scale comes to 1.82.
    Placed(Effects::Dust(blast.Object()), {0, -0.45f, 0}, 0.7f);
    // The names must match the events in the kick's clips letter for letter. Only the landing
    // shakes the camera.
    hero.Add<ClipCues>().Cues = {{"KickCharge", Effects::Dust(hero), Sfx::Swing},
                                 {"KickLands", blast, Sfx::SuperKick, true}};
}

void AddSpecialPowers(SceneObject& hero) {
    // Both muzzles start from the same point at head height; the offset given to PowerMuzzle is
    // what tells eyes from mouth.
    const auto onFace = [&](std::string name, Vec3 offset) -> SceneObject& {
        SceneObject& muzzle = hero.AddChild(std::move(name), {0, 1.7f, 0.2f});
        muzzle.Add<PowerMuzzle>().Offset = offset;
        return muzzle;
    };
    SpecialPowers& powers = hero.Add<SpecialPowers>();
    powers[Power::Laser] = {PowerEffect(Power::Laser), onFace("Eyes", {0, 0.13f, 0.13f})};
    powers[Power::Flame] = {PowerEffect(Power::Flame), onFace("Mouth", {0, 0.05f, 0.14f})};
    SceneObject& release = hero.AddChild("ThrowPoint", {0.35f, 1.55f, 1.25f});  // clear of his own capsule
    // The three throws leave from one shared point, while each beam has a muzzle of its own.
    for (const Power power : {Power::Net, Power::Ballon, Power::Bubble}) powers[power] = {PowerEffect(power), release};
    powers.overlapSpherePoint = hero.AddChild("ThrowSearch", {0, 1, 30});  // so that nobody behind him is found
    powers.color = Palette::Grey;
}

/// Stands on guard until "Attack", and then plays its part once.
AnimatorController ActorOf(AnimationClip part) {
    // Attacker and victims are all built here, so they answer the same trigger with the same short
    // fade. Set off together, the two clips stay in step, blow against reaction. Nothing leads out
    // of "Act", so an actor does not go back to his guard by himself.
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    machine.Triggers({"Attack"});
    machine.Base().Add("Wait", Hold("Wait", Clips::Guard())).To("Act").When("Attack").Fade(0.05f);
    machine.Base().Add("Act", std::move(part));
    return Finish(std::move(machine));
}

// The look is copied into the function, which can be called long after this one has returned. The
// controller is shared by all the doubles, whatever they look like, and the id keeps their names
// apart.
Template EnemyDouble(const Look& look, size_t id) {
    return {fmt::format("Double {}", id), [look](SceneObject& enemy) {
                static const AnimatorController controller = ActorOf(Clips::TakenDown());
                AddFigure(enemy, look);
                enemy.Add<Animator>(controller);
            }};
}

void AddHeroDouble(TestAttack& stage) {
    static const AnimatorController controller = ActorOf(Clips::TakeDown());
    // BuildStage must have set playerpos before this. The effects hang on that place and not on
    // the actor, so their offsets count from where he stands, along the way he faces.
    SceneObject& place = *stage.playerpos;
    SceneObject& actor = stage.Object().AddChild("Attacker");
    const Figure figure = AddDressableFigure(actor, Looks::Hero());
    AddCape(figure.Bones, Looks::Hero().Accent, Looks::Hero().Lamps);
    AddWings(figure.Bones);
    stage.DummyPlayer = figure.Renderers;
    stage.attacker = actor.Add<Animator>(controller);
    actor.Add<ClipCues>().Cues = {
        {"Jab", Placed(Effects::Punch(place), {0, 1.1f, 0.9f}, 1.6f), Sfx::Punch},
        {"Uppercut", Placed(Effects::Punch(place), {0, 1.7f, 0.8f}, 2.4f), Sfx::Kick},
        {"Hammer", Placed(AddBlast(place), {0, 2.3f, 1.3f}, 1.8f), Sfx::BluntHit},
        {"Slam", Placed(Effects::Shockwave(place), {0, 0.08f, 1.8f}, 0.8f), Sfx::SuperKick, true},
    };
}

TestAttack& BuildStage() {
    SceneObject& object = SceneObject::Create("StealthAction");
    // Off before anything is added, so that the stage lies idle until it is switched on for a
    // take-down.
    object.SetOn(false);
    TestAttack& stage = object.Add<TestAttack>();
    // They act side-on to the camera: from behind, the cape would hide it all.
    stage.playerpos = object.AddChild("AttackerPlace", {-0.1f, 0, 0.2f}, Euler(0, 62, 0));
    // A child of the attacker's place, turned to face him: to turn or move the pair, change only
    // the parent. The gap comes from the clips, whose blows are made for that distance.
    stage.victompos = stage.playerpos->AddChild("VictimPlace", {0, 0, Clips::TakeDownGap}, Euler(0, 180, 0));
    // The size is read before the push, so it equals the new index: the first look gives "Double
    // 0" at Enemy[0], and so on in the order of EnemyLooks.
    for (const Look* look : EnemyLooks()) stage.Enemy.push_back(EnemyDouble(*look, stage.Enemy.size()));
    AddHeroDouble(stage);
    return stage;
}

}  // namespace

void ClipCues::OnAnimationEvent(std::string_view name) {
    // The first cue with this name wins, so a second one for the same event would never play.
    // Event is only a view of its text, which must outlive the component; the literals used in
    // this code do.
    const auto cue = std::ranges::find(Cues, name, &Cue::Event);
    // Clips may carry events meant for others, so an unknown name is no error.
    if (cue == Cues.end()) return;
    cue->Effect->Play();
    // Sounded at the effect's place, where the blow lands, and not at the hero's feet.
    PointSoundManager::Instance()->Play3DSoundOnPoint(cue->Effect->Object().Position(), Clip(cue->Sound));
    if (!cue->Jolts) return;
    const Ref<ExplosionCFX> jolt = EffectManager::Instance()->Create<ExplosionCFX>();
    // Set before Play, so that the jolt starts from the blow.
    jolt->position = cue->Effect->Object().Position();
    jolt->Play();
}

void AddStrikes(SceneObject& hero) {
    hero.Add<TakeDownHold>();
    AddSpecialPowers(hero);
    AddKick(hero);
}

void BuildStrikes(SceneObject& hero) {
    Player& player = *hero.Find<Player>();
    // The kick must already be on the hero, so AddStrikes comes first, and the screens must have
    // made the button: front() has no meaning on an empty list. The same goes for the take-down's
    // button below.
    SuperKick::Of(player)->SuperKickButton = ControlButtons("SuperKick").front()->Object();

    TestAttack& stage = BuildStage();
    // The real hero's renderers, the counterpart of the double's in DummyPlayer, so that the stage
    // knows both sets.
    stage.MainPlayer = player.rootModel->Find<StuffHelper>()->SlotRenderers.Renderers;

    SceneObject& reach = hero.AddChild("TakeDown").SetLayer(Layer::TrafficSensor);
    // Reaches 2.2 metres ahead of him but only 0.6 behind.
    reach.Add<SphereCollider>(1.4f, Vec3(0, 1.5f, 0.8f)).SetTrigger();
    FlankHit& takeDown = reach.Add<FlankHit>();
    takeDown.player = player;
    takeDown.Damage = 400;  // a boss gets up again
    takeDown.StealthAction = stage.Object();
    takeDown.DummyPlayer = stage.attacker->Object();
    Button& button = *ControlButtons("TakeDownButton").front();
    takeDown.Flank_Btn = button.Object();
    button.Clicked.Add(&takeDown, &FlankHit::OnClickFlank_Btn);
}

}  // namespace game::content
