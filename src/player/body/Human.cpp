/*
 * Shared behaviour of walking bodies: being hurt, knocked down, drowned and killed, and swimming
 * and sounding their steps. Collisions and drowning feed OnHit, which also alarms the
 * surroundings. Hard knocks and excessive speed swap a living body for a ragdoll; death drops
 * pickups, makes a ragdoll if there is none yet, and hands the body back to the pool. Since bodies
 * are reused, state that spans steps has to be renewed when they are switched on. The animation
 * controller and its surface sensor supply the water state and the stick amounts.
 */
#include "player/body/Human.h"

#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "npc/EntityManager.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/pickups/PickUpManager.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {
namespace {

constexpr float OnBackCollisionRelativeForceCouter = 2;
constexpr float OnBigDynamicCollisionForceCounter = 3;
constexpr float FromBehindDot = 0.2f;
constexpr float MinVelocityToFall = 22;  ///< m/s

}  // namespace

void Human::OnCreate() {
    lastPosition = Object().Position();
    if (RagdollWakeUper) PoolManager::Instance().InitPoolingPrefab(RagdollWakeUper, 2);
}

void Human::OnSwitchedOn() {
    // A reused body appears somewhere else; with the old position VelocityCheck would read the
    // move as enormous speed. The timer adds a grace period on top.
    lastPosition = Object().Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController) animController = Object().Find<AnimationController>();
}

void Human::Init() {
    HitEntity::Initialization(true);
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (!rootModel) {
        for (const Ref<Animator>& animator : Object().FindAllBelow<Animator>()) {
            // The body's own animator is no model. If several lie below, the last one found is
            // kept.
            if (&animator->Object() != &Object()) rootModel = animator->Object();
        }
    }
    InitializationWithoutHPAndAnimator();
    if (!AudioSource) AudioSource = Object().FindOrAdd<engine::AudioSource>();
}

void Human::InitializationWithoutHPAndAnimator() {
    animController = Object().Find<AnimationController>();
    FindWeaponController();
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    if (animController && animController->SurfaceSensor) IsInWater = animController->SurfaceSensor->InWater();
    // 0 means that no removal is due, so it is set back to 0 once the ragdoll is cleared.
    if (DestroyRagdollTime != 0 && Time::Now() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    EntityManager::Instance().OverallAlarm(owner, this, Object().Position(), BaseStatusNPC::AlarmShoutRange);
}

void Human::Drowning(float, float drowningDamageCounter) {
    // Time::Step makes this damage per second: with DamagePerDrow 5, a counter of 2 and a step of
    // 0.02 s, each step costs 0.2. There is no attacker, so the owner is null.
    if (!Dead) OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageCounter * Time::Step);
}

void Human::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    const Ref<SceneObject> parent = Object().Parent();
    // Both conditions count: a copy that lies under the pool but is switched on still dies in
    // full, with pickups and ragdoll.
    if (parent && parent->FindAbove<PoolManager>(Search::IncludeOff) && !Object().IsOn()) return;  // a parked copy
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // Someone who dies while already knocked down keeps the ragdoll he has. Returning to the pool
    // comes last, since the ragdoll is made from this body.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance().ReturnToPool(this);
}

void Human::DropPickup() {
    constexpr float MinPlayerHealthToHealthPack = 50;
    PickUpManager& pickups = PickUpManager::Instance();
    const Vec3 inFront = Object().Position() + Object().Forward();
    pickups.GenerateMoneyOnPoint(Object().Position() - Object().Forward());
    // It is the hero's health that decides, not that of the dead: at 50 he gets a health pack, at
    // 51 bullets, and those only if the dead held a ranged weapon. Money drops either way.
    if (PlayerInteractionsManager::Instance()->Player()->Health.Current <= MinPlayerHealthToHealthPack) {
        pickups.GenerateHealthPackOnPoint(inFront, HealthPackType::Random);
    } else if (const auto gun = weaponController ? weaponController->CurrentWeapon().As<RangedWeapon>() : nullptr) {
        pickups.GenerateBulletsOnPoint(inFront, gun->AmmoType);
    }
}

void Human::OnContactBegin(const Contact& contact) {
    if (!RagdollWakeUper || IsInWater) return;
    float impact = std::abs(contact.ImpactSpeed());
    if (contact.OtherObject->Layer() == Layer::BigDynamic && !IsHero()) impact *= OnBigDynamicCollisionForceCounter;
    // 0.2 is the cosine of about 78 degrees, so the factor applies when the relative velocity
    // points within that angle of his facing.
    if (Dot(Object().Forward(), Normalized(contact.RelativeVelocity)) > FromBehindDot) {
        impact *= OnBackCollisionRelativeForceCouter;
    }
    // Tested after the factors, which therefore decide both whether he is hurt and how much. For
    // someone other than the hero, an impact of 5 from a BigDynamic object counts as 15, and as 30
    // if the direction factor applies too.
    if (impact < OnCollisionKnockingTreshold) return;

    // A vehicle's driver is held responsible for the blow; any other object leaves the attacker
    // null.
    const Ref<VehicleStatus> vehicle = contact.OtherObject->Find<VehicleStatus>();
    const Ref<HitEntity> attacker = vehicle ? vehicle->GetVehicleDriver() : nullptr;
    OnHit(DamageType::Collision, attacker, impact, contact.Point, contact.Normal);
    OnCollisionSpecific(contact);
}

void Human::OnCollisionSpecific(const Contact&) {
    // OnHit ran just before and may have killed him; the dead get their ragdoll in OnDieSpecific.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true);
}

void Human::VelocityCheck() {
    const float elapsed = slowUpdateProc.DeltaTime();
    // Averaged over the slow update's own interval, which must not be 0: 5 m in 0.2 s is 25 m/s,
    // above the limit of 22.
    const float speed = Length(Flat(Object().Position() - lastPosition)) / elapsed;
    // Updated during the grace period too, so the first real check measures one interval only.
    lastPosition = Object().Position();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
    } else if (speed > MinVelocityToFall && MayFallFromSpeed() && !RDCollInvul()) {
        ReplaceOnRagdoll(true);
    }
}

void Human::Swim() {
    const Vec3 position = Object().Position();
    const float floatingHeight = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
    // Closes a share of the gap in each step, so he drifts to floating height instead of snapping
    // to it.
    Object().SetPosition(WithY(position, Lerp(position.y, floatingHeight, SwimLerpMult * Time::Step)));
    ActivateFists();
}

/// Each clip's length is the stride: it is used up faster the harder the stick is pushed.
void Human::Footsteps() {
    constexpr float Creeping = 0.6f;
    constexpr float CreepingFactor = 0.25f;
    constexpr float Standing = 0.1f;
    const SurfaceSensor& sensor = *animController->SurfaceSensor;
    if (footsteps.empty() || (!sensor.AboveGround() && !sensor.InWater())) return;

    // A full push gives 2, so a clip of 0.6 s lasts a stride of 0.3 s. A push of 0.25 gives 0.5,
    // which counts as creeping and falls to 0.125: slow, but still heard. A push of 0.1 ends at
    // 0.05 and is silent.
    float pace = 2 * std::max(std::abs(animController->forwardAmount), std::abs(animController->strafeAmount));
    if (pace <= Creeping) pace *= CreepingFactor;
    if (pace <= Standing) return;

    // A swimmer's strides are all splashes: a footstep started here would be heard in the water.
    if (!AudioSource->IsPlaying() && !IsInWater) {
        // After a silence the current clip starts at once, without moving the index on; further
        // strides come from the countdown below.
        AudioSource->Clip = footsteps[footstepIndex];
        timeToClipEnd = AudioSource->Clip->Length;
        AudioSource->Play();
        return;
    }
    timeToClipEnd -= pace * Time::Step;
    if (timeToClipEnd <= 0) PlayNextFootstep();
}

/// Both lists move on with every stride, whichever of them is heard. A stride lasts the clip that is heard: a
/// swimmer's stroke is slower than a step.
void Human::PlayNextFootstep() {
    // Wraps round: with four clips, 3 is followed by 0. The list must not be empty, which
    // Footsteps() has checked.
    footstepIndex = (footstepIndex + 1) % footsteps.size();
    if (!SwimSplashes.empty()) SplashIndex = (SplashIndex + 1) % SwimSplashes.size();
    // Without splash clips a swimmer is given footsteps, so there is always a clip to measure the
    // stride by.
    const bool splashes = IsInWater && !SwimSplashes.empty();
    const AudioClip* clip = splashes ? SwimSplashes[SplashIndex] : footsteps[footstepIndex];
    timeToClipEnd = clip->Length;
    AudioSource->PlayOneShot(clip);
}

void Human::SetRDFullInvul(bool claim) {
    SetRDCollInvul(claim);
    SetRDExpInvul(claim);
}

Ref<Body> Human::MainRigidbody() const {
    return Object().Find<Body>();
}

Ref<SceneObject> Human::GetMetarig() const {
    return rootModel ? rootModel->FindChild("metarig") : nullptr;
}

Ref<SceneObject> Human::GetHipsTransform(Ref<SceneObject> model) {
    // The path fits only rigs that keep these bone names; after a renaming the hips are no longer
    // found. Callers must also expect null when there is no model.
    return model ? model->FindChild("metarig/mixamorig:Hips") : nullptr;
}

}  // namespace game
