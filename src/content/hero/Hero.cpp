/*
 * Assembles a playable hero and the ragdoll that stands in for him. BuildHeroBody adds the
 * physical body first, then the dressed model, the motor, the player and what hangs on them, and
 * finally a setup helper that ties these together. The order matters, because later steps look up
 * components that earlier ones added. HeroTemplate wraps this for the default look and adds
 * riding, while HeroRagdoll repeats the figure and finery with jointed limbs in place of controls.
 */
#include "content/hero/Hero.h"

#include "camera/collision/IgnoreCollision.h"
#include "camera/events/CameraEvent.h"
#include "content/catalogue/DressingPoints.h"
#include "content/effects/Effects.h"
#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/animators/Animators.h"
#include "content/hero/Powers.h"
#include "content/people/People.h"
#include "content/sounds/SoundObjects.h"
#include "content/strikes/Strikes.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Weapons.h"
#include "core/objects/ObjectHelpers.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "player/body/HeroEffects.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/progress/LevelManager.h"
#include "player/sensors/CharacterSensor.h"
#include "player/sensors/ClimbingSensors.h"
#include "player/sensors/SurfaceSensor.h"
#include "player/services/PlayerSetuper.h"
#include "weapons/holder/WeaponController.h"

namespace game::content {
namespace {

// Used for both the living body and the ragdoll, so he weighs the same once he falls.
constexpr float Kilograms = 75;
constexpr float Height = 1.86f;
constexpr LayerMask Ground = Layer::Scenery | MaskOf({Layer::SmallDynamic, Layer::BigDynamic});

/// A body repeats these sounds by their length, so each take is followed by silence up to `seconds`.
AudioClips Paced(const AudioClips& takes, float seconds) {
    // Made clips are kept for the whole run and shared by all callers that ask for the same take
    // and length. The result holds pointers into this map, which stay valid because std::map does
    // not move its entries when others are added.
    static std::map<std::pair<const AudioClip*, float>, AudioClip> made;
    AudioClips paced;
    for (const AudioClip* take : takes) {
        // Holds the take by pointer, so the take has to live as long as the clip made from it.
        const auto render = [take, seconds] {
            std::vector<float> samples = take->Render();
            // Resizing fills a short take with zeros, which is the silence, and cuts off a take
            // longer than `seconds`.
            samples.resize(static_cast<size_t>(seconds * AudioClip::SampleRate));
            return samples;
        };
        paced.push_back(&made.try_emplace({take, seconds}, AudioClip{take->Name, seconds, render}).first->second);
    }
    return paced;
}

void AddPhysique(SceneObject& hero) {
    hero.Tag = "Player";
    hero.SetLayer(Layer::Character);
    // With rotation locked, bumps cannot tip him over; turning is left to the motor.
    hero.Add<Body>(Kilograms).SetLocks(RotationLocks::All());
    // The centre at half the height, 0.93, puts the capsule's foot at the object's origin, so his
    // position is the point he stands on.
    hero.Add<CapsuleCollider>(BodyRadius, Height, Vec3(0, Height / 2, 0));
    hero.Add<Animator>(HeroAnimator()).Clock = AnimatorClock::PhysicsStep;
    hero.Add<NavAgent>();
    hero.Add<CameraTrigger>();
    hero.Add<CharacterSource>();
}

AnimationController& AddMotor(SceneObject& hero) {
    AnimationController& motor = hero.Add<AnimationController>();
    motor.jumpPower = 7;  // he lands as fast as he takes off, and 10 m/s hurts
    motor.gravityMultiplier = 1.3f;
    motor.airControl = 2;  // also on the rope, whose flights it must not brake too hard
    motor.MaxHigh = 250;
    motor.DebugLog = App::IsDeveloper();

    AnimationController::AdvancedSettings& advanced = motor.advancedSettings;
    advanced.stationaryTurnSpeed = 520;
    advanced.movingTurnSpeed = 640;
    advanced.jumpRepeatDelayTime = 0.1f;
    advanced.GroundLayerMask = Ground;
    advanced.groundStickyEffect = 25;
    advanced.IdlelookAtWeights = {.weight = 0.55f, .bodyWeight = 0.15f, .headWeight = 1, .clampWeight = 0.6f};
    // Both modes share one setting. The weights not named here keep the struct's defaults.
    advanced.AimlookAtWeights = advanced.FlyAimlookAtWeights = {.bodyWeight = 0.9f, .headWeight = 1};

    motor.sprintEffect = Effects::AutoPlay(Effects::WindStreaks(hero)).Object();
    motor.sprintEffect->SetLocalPosition({0, 1, 0});
    // Set up first and then switched off, so he does not start out with streaks around him.
    motor.sprintEffect->SetOn(false);
    return motor;
}

Player& AddPlayer(SceneObject& hero) {
    Player& player = hero.Add<Player>();
    player.Faction = Faction::Player;
    // Looked up before AddSensors hangs its trigger spheres on the hero, which are colliders too.
    player.MainCollider = hero.Find<Collider>();
    player.NpcShootVectorOffset = {0, 1.25f, 0};
    player.stats.upgradeValues = PlayerUpgrades();
    player.BlockedLayerMask = MaskOf({Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::BigDynamic});
    player.RagdollWakeUper = WakeUperTemplate();

    player.AudioSource = AddGameSound(hero, 0.6f);
    player.footsteps = Paced(Takes(Sfx::Footstep), 0.54f);
    player.SwimSplashes = Paced(Takes(Sfx::SwimStroke), 1.1f);
    player.FlySounds = {Clip(Sfx::Flight)};
    // Breath gets a child and a source of its own, so it can sound over the footsteps and at its
    // own volume.
    player.StaminaAduioSource = AddGameSound(hero.AddChild("Breath"), 0.25f);
    // Needs at least one take of this voice, since `front` on an empty list is undefined.
    player.StaminaAduioSource->Clip = Paced(VoiceClips(Speaker::Man, Utterance::Effort), 1.3f).front();
    return player;
}

void AddSensors(SceneObject& hero, Player& player) {
    // The ray reaches just far enough below his feet for him to step off a kerb without falling.
    constexpr float RayStart = 0.6f;
    constexpr float BelowFeet = 0.22f;
    SceneObject& feet = hero.AddChild("SurfaceSensor").SetLayer(Layer::IgnoreRaycast);
    feet.Add<SphereCollider>(0.2f, Vec3(0, 0.45f, 0)).SetTrigger();
    PlayerSurfaceSensor& surface = feet.Add<PlayerSurfaceSensor>();
    surface.player = player;
    // Water counts as a surface here although the motor's ground mask leaves it out.
    surface.SurfaceLayerMask = Ground | MaskOf({Layer::Water});
    surface.TransformPositionOffset = {0, RayStart, 0};
    // The ray starts 0.6 above his feet, clear of the ground he stands on, and is 0.82 long, so it
    // ends 0.22 below them.
    surface.CheckingRayLenght = RayStart + BelowFeet;

    SceneObject& around = hero.AddChild("CharacterSensor").SetLayer(Layer::HeroSensor);
    around.Add<SphereCollider>(SensorReach, Vec3(0, 1, 0)).SetTrigger();
    around.Add<CharacterSensor>();
    AddWideBerth(hero);

    ClimbingSensors& climbing = hero.AddChild("ClimbingSensors").Add<ClimbingSensors>();
    // Two heights to feel for a wall, one near the head and one near the knees. Only the layer in
    // HookLayerMask counts as climbable.
    climbing.TopPoint = climbing.Object().AddChild("Top", {0, 1.7f, 0});
    climbing.BottomPoint = climbing.Object().AddChild("Bottom", {0, 0.6f, 0});
    climbing.playerTransform = hero;
    climbing.HookLayerMask = MaskOf({Layer::ComplexStaticObject});
    climbing.DrawDebug = App::IsDeveloper();
}

void AddEffects(SceneObject& hero) {
    HeroEffects& effects = hero.Add<HeroEffects>();
    effects.Dust = Effects::Dust(hero);
    effects.Splash = Effects::Splash(hero);
    effects.Ripples = Effects::Ripples(hero);
    effects.Sounds = AddGameSound(hero.AddChild("Effort"), 0.6f);
    effects.JumpSound = Clip(Sfx::Jump);
    effects.LandingSound = Clip(Sfx::Landing);
    effects.HardLandingSound = Clip(Sfx::HardLanding);
    effects.SplashSound = Clip(Sfx::Splash);

    SceneObject& levelUp = Effects::AutoPlay(Effects::Sparkle(hero)).Object();
    levelUp.SetLocalPosition({0, 1.1f, 0});
    levelUp.SetLocalScale(Vec3(2));
    // The delay set here is 2, whatever the type's name says.
    levelUp.Add<TurnOffIn10sec>().timeDelay = 2;
    AudioSource& fanfare = AddGameSound(levelUp);
    fanfare.Clip = Clip(Sfx::LevelUp);
    fanfare.PlayOnSwitchOn = true;
    // Off until a level is gained. Switching it on also starts the fanfare, through
    // PlayOnSwitchOn.
    levelUp.SetOn(false);
    hero.Add<OnLevelUpEffectEnabler>().Effect = levelUp;
}

// Adds cape and wings, except to machines. Without an animator, as for the ragdoll, it stops
// there: a fallen figure takes no seat, so it needs no hanger.
void AddFinery(StuffHelper& outfit, const Figure& figure, const Look& look, Ref<Animator> animator = {}) {
    if (look.Build.Machine) return;
    outfit.SlotRenderers.cape = AddCape(figure.Bones, look.Accent, look.Lamps);
    AddWings(figure.Bones, animator);
    if (!animator) return;

    // The outfit switches the cape itself, so a seat hides it by its hanger.
    SceneObject& shoulders = *outfit.SlotRenderers.cape->Parent();
    SceneObject& hanger = shoulders.AddChild("Hanger");
    // Keeping the local pose leaves the cape where it was, as the hanger is a fresh child of the
    // same shoulders. `shoulders` was fetched before this, because afterwards the cape's parent is
    // the hanger.
    outfit.SlotRenderers.cape->SetParent(hanger, Keep::LocalPose);
    shoulders.Add<HideMe>().Models = {hanger};
}

}  // namespace

// `ragdoll` should be made from the same look, or he changes appearance as he falls.
void BuildHeroBody(SceneObject& hero, const Look& look, const Template& ragdoll) {
    AddPhysique(hero);
    SceneObject& model = hero.AddChild("Model");
    const Figure figure = AddDressableFigure(model, look);
    AddDressingPoints(model.Add<StuffHelper>(), figure);

    AnimationController& motor = AddMotor(hero);
    Player& player = AddPlayer(hero);
    motor.CharacterModel = player.rootModel = model;
    player.Ragdoll = ragdoll;
    AddSensors(hero, player);
    AddEffects(hero);
    player.DriverStatusPrefab = HeroDriverStatusTemplate();
    AddMovementPowers(hero, figure);
    AddStrikes(hero);
    // Relies on the StuffHelper added to the model above and on the Animator from AddPhysique.
    AddFinery(*model.Find<StuffHelper>(), figure, look, hero.Find<Animator>());

    PlayerSetuperHelper& helper = hero.Add<PlayerSetuperHelper>();
    helper.PlayerScript = player;
    helper.WeaponController = ArmHero(hero, figure);
    helper.AnimationController = motor;
    // Read from the motor after AddMovementPowers has worked on the hero.
    helper.Rope = motor.useRope;
    helper.ClimbWalls = motor.EnableClimbWalls;
    helper.Initializer = hero.Add<PlayerInitializer>();
}

Template HeroTemplate() {
    return {"Hero", [](SceneObject& hero) {
                BuildHeroBody(hero, Looks::Hero(), HeroRagdoll("HeroRagdoll", Looks::Hero()));
                // Riding is added here and not in BuildHeroBody, so other characters built from
                // that have to add it themselves.
                AddRiding(hero);
            }};
}

Template HeroRagdoll(std::string name, const Look& look) {
    // The look is captured by value, because the builder may run after the caller's look is gone.
    return {std::move(name), [look](SceneObject& ragdoll) {
                ragdoll.SetLayer(Layer::Ragdoll);
                const Figure figure = AddDressableFigure(ragdoll, look);
                AddDressingPoints(ragdoll.Add<StuffHelper>(), figure);
                MakeRagdoll(figure.Bones, Layer::Ragdoll, Kilograms);
                AddFinery(*ragdoll.Find<StuffHelper>(), figure, look);
                // Runs after MakeRagdoll and AddFinery, so that it also reaches colliders they
                // have added.
                for (const auto& limb : ragdoll.FindAllBelow<Collider>()) limb->Object().Add<IgnoreCollision>();
                // A running animator would pose the bones against the physics that should move
                // them.
                ragdoll.Add<Animator>().SetEnabled(false);
                ragdoll.SetOn(false);
            }};
}

}  // namespace game::content
