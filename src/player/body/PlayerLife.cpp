// What can befall the hero: water, hard landings, knock-downs and death; and his return to life.

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/modes/CameraMode.h"
#include "core/session/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/CharacterSensor.h"
#include "player/sensors/SurfaceSensor.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/Controls.h"

#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "player/riding/CharacterPropsController.h"
#include "ui/map/MiniMap.h"
#include "vehicles/robots/Transformer.h"
#include "world/traffic/TrafficManager.h"
namespace game {
namespace {

// Both landing handlers pass a magnitude here, so the velocity given to the effect has no sign.
void DipCamera(float impactVelocity) {
    const Ref<Fall> dip = EffectManager::Instance()->Create<Fall>();
    dip->ImpactVelocity = impactVelocity;
    dip->Play();
}

}  // namespace

// Starts the swim, or keeps it going, once the water over his position is deeper than the size of
// `SwimOffset`. With an offset of -1.2 a walker begins to swim beyond 1.2, while a swimmer goes on
// until the depth has sunk to 1.19.
bool Player::CheckSwiming() {
    if (IsFlying() || IsTransformer || !IsInWater) return false;
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Object().Position().y;
    // He floats at exactly this depth, so a swimmer is allowed a little rounding.
    const float slack = IsSwiming ? 0.01f : 0;
    if (depth <= std::abs(SwimOffset) - slack) return false;
    Swim();
    return true;
}

// Water hurts him in three cases: as a robot, as a swimmer out of stamina, or while he is in a
// vehicle. Flight rules out all three.
bool Player::CheckDrowning() {
    if (!animController->SurfaceSensor->InWater() || IsFlying()) return false;
    const bool isExhausted = IsSwiming && stats.stamina.Current <= 0;
    if (!IsTransformer && !isExhausted && !PlayerInteractionsManager::Instance()->inVehicle) return false;
    // Scaled by the step, so a full second of steps adds up to `DamagePerDrow` before defence. The
    // hit has no owner, so no one is credited with it.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Step);
    return true;
}

// The assignment replaces the handler set before. A change of `useSuperheroLandings` therefore
// takes effect only when this is called again.
void Player::UpdateOnFallImpact() {
    const auto handler = animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact;
    animController->OnFallImpactCallback = {this, handler};
}

void Player::OnFallImpact(Vec3 velocity) {
    constexpr float ReferenceMass = 75;  // kg
    constexpr float QuietSecondsAfterLoad = 5;
    const float speed = std::abs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        // Damage grows with the square of the speed above the threshold. Landing 4 too fast costs
        // 16 at 75 kg and 32 at 150 kg.
        const float damage = Square(speed - FallVelocityTreshhold) * rigidbody->Mass() / ReferenceMass;
        OnHit(DamageType::Collision, nullptr, damage, Object().Position(), Object().Up());
        // `Dead` is read after the hit, because `OnHit` may just have set it. Invulnerability to
        // collisions spares him the fall to the ground but not the damage.
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true);  // a landing that kills must not let him get up
    }
    // Soft landings and landings in water dip the camera as well; only the first seconds after
    // loading are left out.
    if (Time::SinceSceneLoad() > QuietSecondsAfterLoad) DipCamera(speed);
}

void Player::OnFallImpactSuperhero(Vec3 velocity) {
    constexpr float QuietSecondsAfterLoad = 2;
    // The velocity is scaled before its length is taken, so `TriggerSpeed` is compared with the
    // scaled speed and not with the real one. This landing costs no health.
    const float speed = Length(velocity * TriggerSpeedMults);
    if (Time::SinceSceneLoad() <= QuietSecondsAfterLoad || speed < TriggerSpeed || IsInWater) return;
    DipCamera(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!UseSuperLandingExplosion || !LandingExplosionPrefab) return;
    // The blast sits at the height of the ground beneath him, keeping his own x and z, so it does
    // not hang in the air if he is still a little above it.
    const Vec3 ground = WithY(Object().Position(), animController->SurfaceSensor->CurrGroundSurfaceHeight());
    animController->Explode(LandingExplosionPrefab, ground + LandingExplosionOffset);
}

void Player::OnContactBegin(const Contact& contact) {
    const int layer = contact.OtherObject->Layer();
    // The motor is tested first because the next check reads it.
    if (!animController || layer == Layer::SmallDynamic || IsSwiming) return;
    // With superhero landings the ground and walls count for nothing here: only big moving objects
    // get through to the base class.
    if (animController->useSuperheroLandings && layer != Layer::BigDynamic) return;
    Human::OnContactBegin(contact);
}

void Player::OnCollisionSpecific(const Contact& contact) {
    // Robots skip these collisions altogether. Others skip them on the rope, while gliding and in
    // super flight with collision invulnerability.
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific(contact);
}

bool Player::MayFallFromSpeed() const {
    return animController->NeedSpeedCheckInCurrentState();
}

void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    if (jumpOut) EndJumpOut();  // its routine ends with the body
    EffectManager::Instance()->Create<SprintShake>()->Stop();
    // Resetting makes standing the default state, so he wakes on foot. With
    // `KeepFlyingAfterRagdoll` the default stays as it was, and a flyer goes back to flying.
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

void Player::OnRagdollPlaced(bool canWakeUp) {
    CameraManager& camera = *CameraManager::Instance();
    // The camera has to follow the ragdoll's hips from now on, since that is the body that moves.
    // `Resurrect` turns it back to the hero.
    camera.SetCameraTarget(GetRagdollHips());
    if (!canWakeUp) {
        camera.SetMode(Modes::Type::Dead);
        return;
    }
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Ragdoll");
    CharacterPropsController::Dismount();
}

void Player::ResetRagdoll() {
    // Does nothing when no ragdoll is out or when it carries no `RagdollStatus`.
    if (const auto down = RagdollEntity().As<RagdollStatus>()) down->wakeUper->DeInitRagdoll(Dead, false, true);
}

void Player::OnDie(DamageType) {
    if (!Dead) OnDieAction(false);
}

/// His death is no kill: neither the registry nor the quests hear of it as one.
void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Set before the event, so that a listener which tries to kill him again is stopped by the
    // check in `OnDie`.
    Dead = true;
    DiedEvent();
    // In a vehicle the interactions manager takes over the whole death. On foot the body falls
    // first and the die manager is told afterwards.
    if (PlayerInteractionsManager::Instance()->inVehicle) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        OnDieSpecific();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (IsTransformer) Object().Find<Transformer>()->DeInit();
}

void Player::OnDieSpecific() {
    // A hero on his feet gets a ragdoll that cannot wake up. One who is already down keeps the
    // ragdoll he has, which is only told that he is dead; a second body must not appear.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, IsSwiming);
        return;
    }
    if (const auto down = RagdollEntity().As<RagdollStatus>()) down->wakeUper->DeInitRagdoll(true, false, false);
}

void Player::Resurrect() {
    // Revives him in the registry and raises `ResurrectedEvent` before the body, camera and
    // controls are back, so listeners must not count on those. For a living hero the base does
    // nothing, yet all the steps below still run.
    HitEntity::Resurrect();
    ClearCurrentRagdoll();
    StopRoutines();
    MoveToCar = false;
    // This has to come before `ResetAfterDeath`, which runs a whole motor step; with the object
    // off, that step would stop halfway.
    Object().SetOn(true);
    RestoreBody();
    rigidbody->SetVelocity({});
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    animController->ResetAfterDeath();

    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(Object());
    camera.ResetCameraMode();
    camera.ActivateModeOnStart->SetCameraConfigMode("Default");
    camera.GetCurrentCameraMode()->Reset();
    if (const Ref<MiniMap> map = MiniMap::Instance()) map->ResetTarget();
    if (const auto traffic = TrafficManager::Find()) traffic->ResetTransformersSpawnTime();

    // Clears a default state of flight left over from before his death, and the drag that went
    // with it.
    ResetMoveState();
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    animController->SurfaceSensor->Reset();
    animController->ResetCollisionNormal();
    // Only a robot goes further: he comes back in robot form, and an exit from a vehicle that was
    // still under way is closed.
    if (!IsTransformer) return;
    Object().Find<Transformer>()->Init(TransformerForm::Robot);
    animController->ExitAnimEnd();
}

// Undoes what `SetBodyInVehicle` does to the collider, the physics and the sensor, and detaches
// him from any parent. Shared by the return to life and the end of a jump from a car.
void Player::RestoreBody() {
    Object().SetParent(nullptr);
    collider->SetEnabled(true);
    rigidbody->SetKinematic(false);
    if (CharacterSensor) CharacterSensor->Object().SetOn(true);
    SetEnabled(true);
}

// His health may be held in up to three places at once: his own, that of the driver status in a
// vehicle and that of the ragdoll. Each gets the same change, or they would drift apart.
void Player::AddHealth(float amount) {
    Health.Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health.Change(amount);
    if (const Ref<HitEntity> status = RagdollEntity()) status->Health.Change(amount);
}

void Player::LostCurrentWeapon() {
    if (GameManager::ShowDebugs) Log::Info("Need implement this function in weapon controlle");
}

void Player::BakeRootModelOnPose(Ref<SceneObject> newPose) const {
    if (newPose) CopyTransformRecurse(*rootModel, *newPose);
}

void Player::ApplyOffset(Vec3 offset) {
    // If the object is off, the offset is dropped, not kept for later.
    if (Object().IsOnInHierarchy()) StartRoutine(ApplyOffsetDelay(offset));
}

Routine Player::ApplyOffsetDelay(Vec3 offset) {
    // The shift waits for the end of the frame, so it is added to wherever the frame has left him.
    co_await EndOfFrame();
    Object().Translate(offset);
}

}  // namespace game
