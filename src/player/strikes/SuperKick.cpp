/*
 * Lets the hero kick one thing that his trigger has caught. The trigger and the physics step keep
 * lastTarget up to date, and each frame offers the button while KickConditions holds. A press
 * takes the stamina, starts the animation and schedules Kick, which lands a moment later and must
 * therefore check the target again. Kick then chooses by what the target is, from people to loose
 * bodies, vehicles and props. Hurt deals the damage and Push moves the bodies, both along the
 * hero's own facing.
 */
#include "player/strikes/SuperKick.h"

#include "core/sound/PointSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "npc/BaseNPC.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/strikes/Victims.h"
#include "ui/controls/Controls.h"
#include "vehicles/kinds/DrivableMotorcycle.h"
#include "vehicles/robots/Transformer.h"
#include "weapons/Weapon.h"
#include "world/respawn/PseudoDynamicObject.h"

namespace game {
namespace {

constexpr float CoolDownSeconds = 3;
constexpr float FinishingDamage = 1000;  ///< to somebody who is down already

void PlayAt(Vec3 position, TypeOfSound sound) {
    PointSoundManager::Instance()->PlaySoundAtPoint(position, sound);
}

}  // namespace

Ref<SuperKick> SuperKick::Of(const Player& hero) {
    return hero.Object().FindBelow<SuperKick>(Search::IncludeOff);
}

void SuperKick::OnStart() {
    animationController = Object().FindAbove<AnimationController>();
    player = Object().FindAbove<Player>();
    *isInKickState = false;
}

void SuperKick::Reset() {
    // A kick already under way must not land after the reset.
    CancelCall("Kick");
    lastTarget = nullptr;
    *isInKickState = false;
    if (SuperKickButton) SuperKickButton->SetOn(false);
}

// The target

void SuperKick::OnTriggerStay(Collider& other) {
    // A sensor, or a collider of his own, is nothing to kick.
    if (lastTarget || !IsActive() || !player || other.IsTrigger()) return;
    // The first fitting collider is kept; others are ignored until it leaves, gets too far away or
    // is switched off.
    if (HasLayer(TargetLayerMask, other.Object().Layer()) && !other.Object().IsUnder(player->Object()))
        lastTarget = other;
}

void SuperKick::OnTriggerExit(Collider& other) {
    // Other colliders come and go in the trigger without touching the chosen one.
    if (lastTarget != &other) return;
    lastTarget = nullptr;
    *isInKickState = false;
}

void SuperKick::OnPhysicsStep() {
    DistanceCheck();
    // It runs on below zero, and KickConditions wants it negative, so a kick is possible again
    // just over 3 seconds after the last press.
    kickTimer -= Time::Step;
}

/// What goes back to its pool leaves the trigger without a word.
void SuperKick::DistanceCheck() {
    if (!lastTarget) return;
    // Measured between the origins of the two objects, not their surfaces, which matters for large
    // targets.
    const float distance = Distance(lastTarget->Object().Position(), player->Object().Position());
    if (distance > MaxKickDistance || !lastTarget->IsActive()) lastTarget = nullptr;
}

// The press

bool SuperKick::KickConditions() const {
    if (!lastTarget || kickTimer >= 0) return false;
    // The Transformer is looked up only for a hero flagged as one, since the result is used
    // without a check.
    if (player->IsTransformer && player->Object().Find<Transformer>()->transformating) return false;
    const bool isGrounded = animationController->AnimOnGround && !player->IsSwiming;
    // Nor at the wheel, dead, or while his double stands in for him in a take-down.
    return isGrounded && player->stats.stamina.Current >= static_cast<float>(staminaForKick) && !player->MoveToCar &&
           player->IsActive() && !player->IsDead() && player->rootModel->IsOn();
}

void SuperKick::OnFrame() {
    const bool isOffered = KickConditions();
    if (SuperKickButton) SuperKickButton->SetOn(isOffered);
    // The press counts only in a frame in which the kick is on offer.
    if (isOffered && Controls::GetButtonDown("SuperKick")) StartAnim();
}

void SuperKick::StartAnim() {
    // The wait starts with the press, so a kick that finds nobody costs it too, and the stamina as
    // well.
    kickTimer = CoolDownSeconds;
    *isInKickState = true;
    animationController->MainAnimator->SetTrigger("DoAbility");
    CallLater("Kick", TimeOffsetForAnimation, &SuperKick::Kick);
    // SetAmount moves the stamina bar without the reaction that Change would set off.
    player->stats.stamina.SetAmount(-static_cast<float>(staminaForKick));
}

// The hit

void SuperKick::Kick() {
    *isInKickState = false;
    // The target may have moved off or vanished since the press.
    DistanceCheck();
    if (!lastTarget) return;
    const SceneObject& target = lastTarget->Object();
    // Kept for the sounds and the damage, as the target may be replaced by a ragdoll before they
    // need it.
    hitPosition = target.Position();
    const Ref<HitEntity> entity = target.Find<HitEntity>();
    // Asked before any damage is dealt, while the health still tells whether this blow will kill.
    if (entity && entity->DeadByDamage(kickDamage)) entity->KilledByAbillity = WeaponNameList::SuperKick;

    // The order matters: people are tried before bodies, and a body on the target itself before
    // one above it, as with a part of a vehicle that has none of its own.
    if (const auto human = entity.As<Human>()) {
        KickHuman(*human);
    } else if (const auto person = Rerouted(entity).As<HumanoidStatusNPC>()) {
        KickPerson(*person);
    } else if (const auto own = target.Find<Body>()) {
        KickLooseBody(*own);
    } else if (const auto carrier = target.FindAbove<Body>()) {
        KickVehicle(*carrier);
    } else if (const auto prop = target.Find<PseudoDynamicObject>()) {
        // Must come before the push: the search above found no body on this object, and Push needs
        // one.
        prop->ReplaceOnDynamic();
        PlayAt(hitPosition, TypeOfSound::KickObj);
        Push(*target.Find<Body>(), multipliers.PDO);
    }
}

void SuperKick::KickHuman(Human& human) {
    Ref<SceneObject> ragdoll;
    // The replacement comes before the damage, and is told whether he outlives the blow.
    human.ReplaceOnRagdoll(!human.DeadByDamage(kickDamage), ragdoll);
    Hurt(human, kickDamage);
    if (ragdoll) Push(*ragdoll->FindBelow<Body>(), multipliers.human);
}

void SuperKick::KickPerson(HumanoidStatusNPC& person) {
    person.BaseNPC->TurnOn(player);
    if (person.DeadByDamage(kickDamage)) person.KilledByAbillity = WeaponNameList::Ability;
    // The damage is dealt only further down, so it is subtracted here: 100 health and a kick of 30
    // hand over 70.
    if (person.Ragdollable) person.ReplaceOnRagdoll(person.Health.Current - kickDamage);
    if (const auto hips = person.GetRagdollHips()) Push(*hips->Find<Body>(), multipliers.human);
    Hurt(person, kickDamage);
    // He gets up with his ragdoll's health, which was taken before the blow.
    if (const auto wakeUper = person.CurrentWakeUper())
        wakeUper->Object().Find<RagdollStatus>()->Health.Set(person.Health.Current);
}

void SuperKick::KickLooseBody(Body& body) {
    if (const auto limb = body.Object().Find<RagdollDamageReciever>()) {
        if (limb->RdStatus) limb->RdStatus->wakeUper->SetRagdollWakeUpStatus(false);
        // A limb that takes damage is finished off and not pushed.
        return Hurt(*limb, FinishingDamage);
    }
    const Ref<Body> hips = HipsAbove(body.Object());
    if (hips) {
        if (const auto wakeUper = hips->Object().FindBelow<RagdollWakeUper>())
            wakeUper->DeInitRagdoll(true, true, false);
        PlayAt(hitPosition, TypeOfSound::KickHumen);
    }
    // A ragdoll is pushed at its hips, whichever part was hit; a body without hips takes the push
    // itself.
    Push(hips ? *hips : body, multipliers.ragdoll);
}

void SuperKick::KickVehicle(Body& body) {
    Unsettle(body, player);
    PlayAt(hitPosition, TypeOfSound::KickCar);
    Push(body, body.Object().Find<DrivableMotorcycle>() ? multipliers.motorcycle : multipliers.car);
}

void SuperKick::Hurt(HitEntity& victim, float damage) const {
    victim.OnHit(DamageType::MeleeHit, player, damage, hitPosition, player->Object().Forward());
    PlayAt(hitPosition, TypeOfSound::KickHumen);
}

void SuperKick::Push(Body& body, float multiplier) const {
    const SceneObject& hero = player->Object();
    const Vec3 force = hero.Forward() * HorizontalPushForce + hero.Up() * VerticalPushForce;
    // Multiplying by the mass cancels it out, so light and heavy bodies gain the same speed: twice
    // the mass gets twice the force. The force acts at a point above the hero's feet and not at
    // the centre of the body, so it can also turn it.
    body.AddForceAtPosition(force * (IgnoreMass ? body.Mass() : 1) * multiplier, hero.Position() + Axis::Up);
    body.AddTorque(-hero.Up());
}

}  // namespace game
