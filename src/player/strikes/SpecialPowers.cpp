/*
 * Turns the hero's power buttons into beams and throws, with one slot of state for each power.
 * Every motor step the pressed buttons are checked, and a power that is not blocked either starts
 * or, without charges, leads to an advertisement. A beam spawns its effect at once and burns until
 * a delayed call or an interruption ends it. A throw only triggers an animation, whose event later
 * spawns the effect and gives it a target. A timer that ticks once a second handles the cooldowns
 * and the buttons. At the end come the flight of a thrown effect and the aiming of a muzzle.
 */
#include "player/strikes/SpecialPowers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerManager.h"
#include "services/ads/Data_Pendrax.h"
#include "services/ads/SecondAdPath.h"
#include "ui/hud/UIGame.h"
#include "weapons/powers/PowerWeapons.h"

namespace game {
namespace {

using enum Power;

constexpr Power Throws[] = {Net, Ballon, Bubble};
constexpr Color ReadyColor{0, 1, 0, 1};
constexpr Color EmptyColor{1, 0, 0, 1};

/// What differs from power to power.
struct PowerRow {
    // The name under which the end of the power is scheduled; a beam that is cut short cancels it
    // by the same name.
    std::string_view EndCall;
    bool AnimationController::Input::*Pressed;
    // Raised for the pressed power just before its advertisement is shown.
    PerRun<bool>* RewardFlag;
    Ref<SceneObject> UIGame::*AdHint = nullptr;  ///< of a beam
    Ref<Text> UIGame::*TimerText = nullptr;      ///< of a throw
    std::string_view StartLog = {};              ///< of a throw
};

const PowerRow& RowOf(Power power) {
    using Input = AnimationController::Input;
    using Ads = Data_Pendrax;
    // Indexed by the value of the power, so the rows must stay in the order of the enum.
    static const PowerRow rows[] = {
        {"LaserActiveFlase", &Input::laser, &Ads::IsLaserThrough, &UIGame::LaserADText},
        {"FlameActiveFlase", &Input::flame, &Ads::IsFlameThrough, &UIGame::FlameAdText},
        {"WebThrowActiveFlase", &Input::webthrow, &Ads::IsNetThrough, nullptr, &UIGame::netTimerText, "NetThrough"},
        {"BallonthrowActiveFlase", &Input::ballonthrow, &Ads::IsBallonThrough, nullptr, &UIGame::ballonTimerText,
         "BallonThrough"},
        {"BubblethrowActiveFlase", &Input::bubblethrow, &Ads::IsbubbleThrough, nullptr, &UIGame::bubbleTimerText,
         "BubbleThrow"},
    };
    return rows[static_cast<size_t>(power)];
}

bool IsBeam(Power power) {
    return power == Laser || power == Flame;
}

/// Through the crosshair.
Ray AimRay() {
    return TargetManager::Instance->Camera->ScreenPointToRay(Vec2(TargetManager::Instance->RopeAimPosition()));
}

/// Returns the text; it is empty without a HUD.
Ref<Text> WriteTimer(Power power, std::string words, Color color) {
    if (!UIGame::Instance) return nullptr;
    // Only for throws: the row of a beam has no timer text, and its null member pointer must not
    // be followed.
    const Ref<Text> text = (*UIGame::Instance).*RowOf(power).TimerText;
    text->SetText(std::move(words));
    text->Color = color;
    return text;
}

void ShowReadiness(Power power, bool isReady, Color color) {
    // The button is looked up on the parent of the text, so the two must stay nested that way in
    // the HUD.
    if (const Ref<Text> text = WriteTimer(power, "", color))
        text->Object().Parent()->Find<Button>()->Interactable = isReady;
}

void ShowAdHint(Power power, bool show) {
    // Only for beams, the rows that name a hint.
    if (UIGame::Instance) ((*UIGame::Instance).*RowOf(power).AdHint)->SetOn(show);
}

}  // namespace

Ref<SpecialPowers> SpecialPowers::Current() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? players->Player->Object().Find<SpecialPowers>() : nullptr;
}

void SpecialPowers::OnSwitchedOn() {
    // The first tick comes after a second. A throw starts out not ready, and with no cooldown it
    // is this tick that makes it so.
    CallRepeating("Timer", 1, 1, &SpecialPowers::Timer);
}

void SpecialPowers::OnSwitchedOff() {
    CancelCall("Timer");
    EndBeam();
}

// Starting and ending

void SpecialPowers::OnMotorStep() {
    // Must come first, as CanUsePowers follows the hero without a check.
    if (!Motor().Hero()) return;
    if (!CanUsePowers()) return EndBeam();
    if (Motor().Hero()->isShooting) {
        // The latest effect may be a thrown one, which EndBeam would leave alone.
        if (particle) particle->Destroy();
        return EndBeam();
    }
    for (const Power power : {Laser, Flame, Net, Ballon, Bubble}) {
        // When two buttons are down in one step, the power earlier in the list wins: once it runs,
        // IsBlocked turns the later ones away.
        if (Motor().input.*RowOf(power).Pressed && !IsBlocked(power)) Start(power);
    }
}

/// Not at the wheel, dead, or replaced by his double.
bool SpecialPowers::CanUsePowers() const {
    const Player& hero = *Motor().Hero();
    return hero.IsActive() && !hero.IsDead() && hero.rootModel->IsOn();
}

bool SpecialPowers::IsBlocked(Power power) const {
    const AnimationController& motor = Motor();
    if (motor.hasWall || motor.ropeIsActive || !motor.AnimOnGround) return true;
    // A throw gives up its readiness when it starts and gets it back from Timer; beams have no
    // such wait.
    if (!IsBeam(power) && !(*this)[power].IsReady) return true;
    // The one pair that may overlap: a laser that starts during a bubble.
    const auto counted = std::span(slots).first(power == Laser ? PowerCount - 1 : PowerCount);
    // For a laser only the first four slots count, which leaves out Bubble because it is last in
    // the enum. A running power also blocks itself.
    return std::ranges::any_of(counted, &Slot::IsRunning);
}

void SpecialPowers::Start(Power power) {
    if (!IsBeam(power)) Log::Info("{}", RowOf(power).StartLog);
    if ((*this)[power].Charges < 1) {
        **RowOf(power).RewardFlag = true;
        // The press is taken back, so that it does not ask for another advertisement in the next
        // step.
        Motor().input.*RowOf(power).Pressed = false;
        return RewardedAdsController::Instance->ShowRewardedAd();
    }
    SetRunning(power, true);
    // He turns to the aim on the level only. An aim straight up or down leaves no heading, and he
    // keeps the one he has.
    if (const Vec3 ahead = Flat(AimRay().Direction); !IsZero(ahead)) Object().SetForward(ahead);
    IsBeam(power) ? StartBeam(power) : StartThrow(power);
}

void SpecialPowers::StartBeam(Power power) {
    const Ref<SceneObject> muzzle = (*this)[power].SpawnPoint;
    // With the muzzle as its parent, the beam follows it for as long as it burns.
    beam = Spawn(power, muzzle->Rotation(), muzzle);
    CallLater(RowOf(power).EndCall, BeamSeconds, &SpecialPowers::EndBeam);
}

void SpecialPowers::StartThrow(Power power) {
    (*this)[power].IsReady = false;
    Motor().MainAnimator->SetTrigger("IsWebThrow");
    // No effect is spawned here. The animation has 1.5 seconds to send its event; after that the
    // slot no longer runs, and WebSpawn would find nothing to throw.
    CallLater(RowOf(power).EndCall, ThrowSeconds, [this, power] { SetRunning(power, false); });
}

void SpecialPowers::SetRunning(Power power, bool running) {
    (*this)[power].IsRunning = running;
    if (power == Laser) Motor().isLaser = running;
    const Ref<TargetManager> aiming = TargetManager::Instance;
    if (aiming && aiming->CrosshairImage) aiming->CrosshairImage->SetEnabled(!running);
}

void SpecialPowers::EndBeam() {
    for (const Power power : {Laser, Flame}) {
        if (!(*this)[power].IsRunning) continue;
        // A leftover call would cut the next beam short: one stopped after 2 seconds and started
        // again at 3 would end at 4.5, after only 1.5 seconds of its own.
        CancelCall(RowOf(power).EndCall);
        SetRunning(power, false);
        if (beam) beam->Destroy();
    }
}

/// While a beam burns he faces where it goes, as he does behind a gun.
void SpecialPowers::BeforeStateChoice() {
    if (!IsBeaming()) return;
    Motor().input.AttackState.Aim = true;
    // The point is measured from him and not from the camera, so he faces parallel to the aim even
    // though the camera stands elsewhere.
    Motor().input.lookPos = Object().Position() + AimRay().Direction * 100.f;
}

void SpecialPowers::WriteAnimator() {
    Motor().MainAnimator->SetBool("IsLaser", (*this)[Laser].IsRunning);
    Motor().MainAnimator->SetBool("IsFlame", (*this)[Flame].IsRunning);
}

// The effects

SceneObject& SpecialPowers::Spawn(Power power, Quat rotation, Ref<SceneObject> parent) {
    const Slot& slot = (*this)[power];
    SceneObject& effect = slot.Effect.Copy(slot.SpawnPoint->Position(), rotation, parent);
    // The effect needs a PowerWeapon, which learns here whose power it is.
    effect.Find<PowerWeapon>()->player = Motor().Hero();
    particle = effect;
    return effect;
}

void SpecialPowers::OnAnimationEvent(std::string_view name) {
    // All the throws share this event; the running slot tells which one is meant.
    if (name == "WebSpawn") WebSpawn();
}

void SpecialPowers::WebSpawn() {
    const auto thrown = std::ranges::find_if(Throws, [this](Power power) { return (*this)[power].IsRunning; });
    if (thrown == std::end(Throws)) return;
    // Without a parent the effect flies free of the hero. It starts with the camera's rotation,
    // which gives it its course when no target is found.
    SceneObject& effect = Spawn(*thrown, TargetManager::Instance->Camera->Object().Rotation(), nullptr);
    effect.Find<PowerGuidedMove>()->target = FindTarget();
}

/// The nearest person, with a preference for those close to the line of aim. The first that a search lists may as
/// well be behind him.
Ref<SceneObject> SpecialPowers::FindTarget() const {
    constexpr float SearchRadius = 30;
    constexpr float OffAimPenalty = 6;  // metres of distance for each metre beside the line
    const Ray aim = AimRay();
    Ref<SceneObject> best;
    float bestScore = Infinity;
    // The sphere lies around its own point, but the scores below are measured from the origin of
    // the aim ray.
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(overlapSpherePoint->Position(), SearchRadius, MaskOf({Layer::Character}))) {
        if (collider->Object().Tag != "Model") continue;
        const Vec3 way = collider->WorldBounds().Center() - aim.Origin;
        // The lowest score wins. Somebody 10 metres off and right on the line scores 10, and beats
        // one at 8 metres who is 1 metre beside it, with 8 + 6 = 14.
        const float score = Length(way) + OffAimPenalty * Length(ProjectOnPlane(way, aim.Direction));
        if (score >= bestScore) continue;
        bestScore = score;
        best = collider->Object();
    }
    return best;
}

// The buttons

void SpecialPowers::Timer() {
    for (const Power power : Throws) {
        Slot& slot = (*this)[power];
        // A cooldown of 2 falls to 1 and then to 0 in two ticks, and the third makes the throw
        // ready.
        if (slot.CoolDown > 0) {
            if (power == Ballon) Log::Info("here inside");
            slot.CoolDown -= 1;
            ShowReadiness(power, false, color);
        } else if (!std::exchange(slot.IsReady, true)) {
            // Done only on the tick when the throw becomes ready. Repeated on each tick, it would
            // wipe out the word that ResetCount writes.
            ShowReadiness(power, true, ReadyColor);
        }
        // Comes after the readiness, so that the colour for no charges has the last word.
        if (slot.Charges == 0) WriteTimer(power, "", EmptyColor);
    }
    for (const Power power : {Laser, Flame}) {
        if ((*this)[power].Charges == 0) ShowAdHint(power, true);
    }
}

void SpecialPowers::ResetCount(Power power) {
    constexpr int Refill = 3;
    (*this)[power].Charges = Refill;
    // Beams have a hint to hide and no timer text, so they must leave before WriteTimer.
    if (IsBeam(power)) return ShowAdHint(power, false);
    WriteTimer(power, "Ready", ReadyColor);
}

void PowerGuidedMove::OnFrame() {
    constexpr float StraightFactor = 5;
    if (target && !target->IsOnInHierarchy()) target = nullptr;  // he has fallen, or gone back to his pool
    if (target) {
        // Each frame covers a share of the way that is left, so the effect slows as it closes in:
        // at speed 1, a frame of 0.02 seconds covers 2% of it.
        Object().SetPosition(Lerp(Object().Position(), target->Position() + Offset, Time::Delta() * speed));
    } else {
        Object().Translate(Object().Forward() * (Time::Delta() * speed * StraightFactor));
    }
}

void PowerMuzzle::OnLateFrame() {
    constexpr float Clearance = 1;  // metres ahead of the face: what is nearer, or behind it, is not aimed at
    constexpr float Range = 100;
    // With nothing attached there is nothing to aim, and the ray cast is saved.
    if (Object().ChildCount() == 0) return;
    const Vec3 origin = Object().FindAbove<Animator>()->Bone(HumanBone::Head)->TransformPoint(Offset);
    const Ray aim = AimRay();
    // The dot product tells how far along the aim the head is. If it is 3 metres past the camera,
    // the cast starts at 4, and nothing between the camera and the hero can catch it.
    const Vec3 start = aim.At(Dot(origin - aim.Origin, aim.Direction) + Clearance);
    const auto hit =
        Physics::Raycast(start, aim.Direction, Range, TargetManager::Instance->ShootingLayerMask, Triggers::Ignore);
    // When nothing is hit, it faces the far end of the cast, so the direction is defined either
    // way.
    Object().SetPose(origin, LookRotation((hit ? hit->Point : start + aim.Direction * Range) - origin));
}

}  // namespace game
