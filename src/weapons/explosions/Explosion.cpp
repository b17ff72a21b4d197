/*
 * Carries out a blast within a single call. Init stores the settings, shows the effect, lets
 * Process visit the colliders in range and hands the object back to its pool. For each collider,
 * Affect works out the impact at its nearest point and then treats it as a loose prop, a ragdoll
 * bone or a damageable entity. The list explodedEntities is shared by all hits of one blast, so an
 * entity with several colliders is damaged once.
 */
#include "weapons/explosions/Explosion.h"

#include "core/pool/PoolManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Human.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"
#include "weapons/Weapon.h"
#include "world/respawn/PseudoDynamicObject.h"

namespace game {
namespace {

/// `force` is a change of the hips' velocity, as it is for the hero. One whom the blast has just killed flies too.
void ThrowCharacter(HumanoidStatusNPC& npc, Vec3 force) {
    if (!npc.Ragdollable) return;
    // An NPC who is already dead is not replaced again, but is still pushed if there are ragdoll
    // hips.
    if (!npc.IsDead()) npc.ReplaceOnRagdoll(true, DamageType::Bullet);
    if (const auto hips = npc.GetRagdollHips()) hips->Find<Body>()->AddForce(force, ForceMode::VelocityChange);
}

}  // namespace

void Explosion::Init(Ref<HitEntity> initiator, const Ignored& ignored) {
    Init(initiator, MaxDamage, ExplosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const Ignored& ignored) {
    // Must be stored before the call below, which carries out the whole blast before it returns.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored) {
    explosionInitiator = initiator;
    MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    ExplosionSFX::Instance->Emit(Object().Position(), ExplosionFxPrefab, Sound);
    Process(ignored);
    // Comes last because Process still reads this object's position and settings.
    PoolManager::Instance().ReturnToPool(this);
}

void Explosion::Process(const Ignored& ignored) {
    // A pooled copy keeps the list of its previous blast, and whoever is on it would go unhurt.
    explodedEntities.clear();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Object().Position(), ExplosionRange, AffectedLayerMask)) {
        // An earlier victim may have set off a blast of its own, or gone back to its pool.
        if (!collider || !collider->IsActive()) continue;
        // An empty reference in the list spares nothing.
        const auto covers = [&](Ref<SceneObject> spared) { return spared && collider->Object().IsUnder(*spared); };
        if (std::ranges::none_of(ignored, covers)) Affect(*collider);
    }
}

Explosion::Impact Explosion::ImpactOn(const Collider& collider) const {
    const Vec3 center = Object().Position();
    const Vec3 point = collider.WorldBounds().ClosestPoint(center);
    // Strength is 1 at distance 0 and 0 at the rim. With range 10, damage 100 and force 1000, a
    // point 4 m away gets 0.6, so 60 damage and 600 force.
    const float strength = InverseLerp(ExplosionRange, 0, Distance(center, point));
    return {point, Normalized(point - center), MaxDamage * strength, MaxForce * strength};
}

bool Explosion::IsBlocked(const Impact& impact) const {
    constexpr Vec3 Lift(0, 0.1f, 0);  // or the floor under a blast at foot level would shield everybody
    // Both ends are raised equally, so the line keeps its direction and length.
    return Physics::Linecast(Object().Position() + Lift, impact.Point + Lift, ExplosionBlockerLayerMask,
                             Triggers::Ignore)
        .has_value();
}

void Explosion::Affect(Collider& collider) {
    const Impact impact = ImpactOn(collider);
    const SceneObject& target = collider.Object();
    // A prop is finished with here even when it is shielded, and never reaches the damage code
    // below.
    if (const auto prop = target.Find<PseudoDynamicObject>()) {
        if (!IsBlocked(impact)) prop->ReplaceOnDynamic(impact.Push(ForceMultipliers.PDO));
        return;
    }
    const auto entity = target.Find<HitEntity>();
    // Somebody who lies on the ground is hurt once, and thrown bone by bone.
    const bool isBone =
        entity ? ChangeHumanOnRagdoll && entity.As<RagdollDamageReciever>() : bool(target.Find<RagdollMark>());
    // Bones are pushed without consulting explodedEntities, so each bone's collider gets its own
    // impulse while the damage in Hit stays single.
    if (isBone && !IsBlocked(impact)) Push(collider.AttachedBody(), impact.Push(ForceMultipliers.ragdoll));
    // Hit looks for duplicates by what Rerouted returns, not by the entity found on the collider.
    Hit(Rerouted(entity), impact);
}

void Explosion::Hit(Ref<HitEntity> entity, const Impact& impact) {
    if (!entity || !entity->IsEnabled()) return;
    // A blocked collider is not recorded, so another collider of the same entity that is in the
    // open can still let the damage through. The first unblocked one visited sets the amount.
    if (std::ranges::find(explodedEntities, entity) != explodedEntities.end() || IsBlocked(impact)) return;
    explodedEntities.push_back(entity);
    entity->OnHit(DamageType, explosionInitiator, impact.Damage, impact.Point, impact.Direction, 0);
    if (ChangeHumanOnRagdoll) Throw(*entity, impact);
}

void Explosion::Throw(HitEntity& entity, const Impact& impact) const {
    // The upward unit is added after the multiplier, so it does not fade with distance.
    const Vec3 humanForce = impact.Push(ForceMultipliers.human) + Axis::Up;
    if (auto* human = dynamic_cast<Human*>(&entity)) {
        // Damage has been dealt by now, so a human whom this blast killed counts as dead and is
        // not thrown here.
        if (!human->IsDead() && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, humanForce);
    } else if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(&entity)) {
        ThrowCharacter(*npc, humanForce);
    } else if (auto* status = dynamic_cast<VehicleStatus*>(&entity)) {
        const DrivableVehicle& vehicle = *status->Vehicle();
        const bool isHeavy = vehicle.GetVehicleType() == VehicleType::Tank;
        ThrowVehicle(vehicle.MainRigidbody(), isHeavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car, impact);
    }
}

void Explosion::ThrowVehicle(Ref<Body> body, float multiplier, const Impact& impact) const {
    if (!body) return;
    const float force = multiplier * impact.Force;
    const float lift = Random().Range(0.3f, 1.f);
    const float spin = impact.Direction.y < 0 ? 1 : -1;
    // For force 100, direction (1, 0, 0) and lift 0.5 the impulse is (100, 50, 0). Only the torque
    // is multiplied by the mass, so a heavier vehicle gains less speed from the same blast.
    Push(body, force * (impact.Direction + Axis::Up * lift),
         force * spin * body->Mass() * Cross(impact.Direction, Axis::Up));
}

void Explosion::Push(Ref<Body> body, Vec3 impulse, Vec3 torque) {
    // A body of exactly 4.5 kg is still pushed. The hips in ThrowCharacter do not pass through
    // this limit.
    if (!body || body->Mass() < MinMassToBeExploded) return;
    body->AddForce(impulse, ForceMode::Impulse);
    body->AddTorque(torque, ForceMode::Impulse);
}

void ExplosionSFX::Emit(Vec3 pos, const Template& prefub, const AudioClip* customSound, float customVolume) {
    // The volume given applies to a custom sound only.
    if (customSound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(pos, customSound, customVolume);
    } else {
        PointSoundManager::Instance()->PlaySoundAtPoint(pos, TypeOfSound::Explosion);
    }

    PoolManager& pools = PoolManager::Instance();
    if (prefub) {
        // With the pool exhausted the blast is heard but shows no particles.
        if (!pools.IsExhausted(prefub)) pools.ReturnToPoolWithDelay(pools.GetFromPool(prefub, pos), PrefabDestructTime);
        return;
    }
    Object().SetPosition(pos);
    for (const Ref<Particles>& emitter : Object().FindAllBelow<Particles>()) emitter->Play();
}

}  // namespace game
