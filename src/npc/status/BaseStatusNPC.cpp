/*
 * Turns hard contacts into hits, high speed into falls, and death into a pickup and a return to
 * the pool. OnContactBegin weighs a contact and passes it to OnHit, which raises the alarm before
 * the damage is dealt; CheckSpeed watches from the physics step how far he has moved. Since a hit
 * may kill and pool him before it returns, code that follows one has to look at Dead first.
 */
#include "npc/status/BaseStatusNPC.h"

#include "core/pool/PoolManager.h"
#include "core/session/GameManager.h"
#include "engine/physics/Contact.h"
#include "npc/BaseNPC.h"
#include "npc/EntityManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/pickups/PickUpManager.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/robots/Transformer.h"

namespace game {
namespace {

constexpr float OnBackCollisionRelativeForceCouter = 2;
constexpr float OnBigDynamicCollisionForceCounter = 3;
constexpr float OnCollisionKnockingTreshold = 10;  ///< m/s, after those two factors
constexpr float FromBehindDot = 0.2f;
constexpr float MinVelocityToFall = 8;  ///< m/s
constexpr float CheckSpeedTime = 2;     ///< seconds of grace after switching on

}  // namespace

void BaseStatusNPC::OnCreate() {
    BaseNPC = Object().Find<game::BaseNPC>();
    isTransformer = static_cast<bool>(Object().Find<Transformer>());
}

void BaseStatusNPC::OnSwitchedOn() {
    lastPosition = Object().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // The alarm goes first, because the hit may pool him, and his position might then no longer be
    // where he was struck.
    EntityManager::Instance().OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber) {
    if (!Dead) BaseNPC->OnAlarm(disturber);  // a shot may raise its alarm after it has pooled its victim
}

void BaseStatusNPC::OnContactBegin(const Contact& contact) {
    float impact = contact.ImpactSpeed();
    // A contact may begin while the two already part, as when a body flies off somebody it overlaps: that is no blow,
    // neither to knock him down nor, being negative, to heal him.
    if (impact < 0) return;
    if (contact.OtherObject->Layer() == Layer::BigDynamic) impact *= OnBigDynamicCollisionForceCounter;
    // Relative velocity along his own facing counts as a blow from behind. The factors multiply: 4
    // m/s from a BigDynamic object in front makes 12 and passes the threshold of 10; from another
    // object behind him it makes 8 and doesn't; with both it makes 24.
    if (Dot(Object().Forward(), Normalized(contact.RelativeVelocity)) > FromBehindDot)
        impact *= OnBackCollisionRelativeForceCouter;
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;

    const Ref<VehicleStatus> vehicle = contact.OtherObject->Find<VehicleStatus>();
    OnHit(DamageType::Collision, vehicle ? vehicle->GetVehicleDriver() : nullptr, impact, contact.Point,
          contact.Normal);
    if (!Dead) OnCollisionSpecific();
}

void BaseStatusNPC::CheckSpeed() {
    const float elapsed = slowUpdateProc.DeltaTime();
    const float speed = Length(Flat(Object().Position() - lastPosition)) / elapsed;
    lastPosition = Object().Position();
    // lastPosition is renewed during the grace too, so the first speed that is judged covers one
    // interval only. At intervals of exactly 1 s the timer goes 2, 1, 0, and the third check is
    // the first to judge.
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
    } else if (speed > MinVelocityToFall) {
        OnCollisionSpecific();
    }
}

void BaseStatusNPC::OnDie(DamageType damageType) {
    if (Dead) return;
    HitEntity::OnDie(damageType);
    // Has to happen before pooling, while his position is still the place of his death.
    DropPickup();
    PoolManager::Instance().ReturnToPool(this);
}

void BaseStatusNPC::DropPickup() {
    constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;
    PickUpManager& pickups = PickUpManager::Instance();
    const Vec3 beside = Object().Position() + Object().Right();
    const CharacterStat& heroHealth = PlayerInteractionsManager::Instance()->Player()->Health;
    // With the hero at 25 of 100 health this leaves a health pack, at 26 it doesn't. If
    // IsTransformersGame is set, a victim who is no transformer then leaves nothing.
    if (heroHealth.Current <= MinPlayerHealthProcentForHealthPack * heroHealth.Max) {
        pickups.GenerateHealthPackOnPoint(beside, HealthPackType::Random);
    } else if (!GameManager::Instance()->IsTransformersGame) {
        pickups.GenerateMoneyOnPoint(beside);
    } else if (isTransformer) {
        pickups.GenerateEnergyOnPoint(beside);
    }
}

}  // namespace game
