/*
 * Tracks what is inside a trigger for as long as an area is active, and can widen it or hurt those
 * within. `Activate` switches the trigger on and collects whoever is already there; enter and exit
 * events then keep the list current until the time is up or `Deactivate` is called.
 * `EffectGrowingArea` resizes the sphere at each physics step. `DamageOverTimeArea` keeps a second
 * list, of entities rather than colliders, and hits it once a period.
 */
#include "weapons/effects/EffectArea.h"

#include "engine/physics/Physics.h"
#include "player/damage/HitEntity.h"
#include "weapons/Weapon.h"
#include "weapons/effects/BaseFX.h"

namespace game {
namespace {

template <class T>
bool Contains(const std::vector<Ref<T>>& list, Ref<T> item) {
    return std::ranges::find(list, item) != list.end();
}

Ref<HitEntity> EntityOf(const Collider& collider) {
    // Adding and removing both resolve an entity here; if they differed, an exit would not find
    // what an enter had stored.
    return Rerouted(collider.Object().Find<HitEntity>());
}

}  // namespace

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Object().Find<Collider>();
    // Off until `Activate`, so nothing is tracked before.
    TriggerCollider->SetTrigger().SetEnabled(false);
    if (!VisualEffects) return;
    VisualEffects->EffectDuration = EffectDuration;
    VisualEffects->StartEffect();
}

void EffectArea::OnSwitchedOn() {
    // Only an area without a duration follows its object's switch; a timed one waits for a call to
    // `Activate`.
    if (IsPermanent()) Activate();
}

void EffectArea::OnSwitchedOff() {
    if (IsPermanent()) Deactivate();
}

void EffectArea::Activate(Ref<HitEntity> initiator) {
    // Stored first, so that it is known once the area runs. `Activate()` on its own keeps the
    // previous initiator.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // A second call while active does not extend the time.
    if (std::exchange(effectIsActive, true)) return;
    activationTime = Time::Now();
    TriggerCollider->SetEnabled(true);
    // An enter event may report the same collider as well; `AddCollider` drops the duplicate.
    for (const Ref<Collider>& inside : CheckTrigger()) {
        AddCollider(inside);
        if (DebugLog) Log::Info("{}", inside->Object().Name);
    }
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    if (!std::exchange(effectIsActive, false)) return;
    TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::OnPhysicsStep() {
    // An area of 5 seconds activated at 12 ends at the first physics step from 17 on.
    if (effectIsActive && !IsPermanent() && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

std::vector<Ref<Collider>> EffectArea::CheckTrigger() const {
    const Vec3 center = Object().Position() + TriggerCollider->Center();
    if (const auto sphere = TriggerCollider.As<SphereCollider>()) {
        return Physics::OverlapSphere(center, sphere->Radius(), AffectedLayers);
    }
    if (const auto box = TriggerCollider.As<BoxCollider>()) {
        // The query takes half sizes: a side of 2 at scale 3 gives 3.
        return Physics::OverlapBox(center, box->Size() * Object().Scale() / 2.f, Object().Rotation(), AffectedLayers);
    }
    if (const auto capsule = TriggerCollider.As<CapsuleCollider>()) {
        Vec3 toCap;
        // From the centre to the middle of each round end: height 4 and radius 1 give 1.
        toCap[static_cast<int>(capsule->Direction())] = capsule->Height() / 2 - capsule->Radius();
        return Physics::OverlapCapsule(center - toCap, center + toCap, capsule->Radius(), AffectedLayers);
    }
    return Physics::OverlapSphere(Object().Position(), 1, AffectedLayers);
}

void EffectArea::AddCollider(Ref<Collider> collider) {
    if (!Contains(ignoreColliders, collider) && !Contains(affectedColliders, collider)) {
        affectedColliders.push_back(collider);
    }
}

void EffectArea::OnTriggerEnter(Collider& other) {
    // `CheckTrigger` passes the same mask to its queries, so both ways in admit the same layers.
    if (HasLayer(AffectedLayers, other.Object().Layer())) AddCollider(other);
}

void EffectArea::OnTriggerExit(Collider& other) {
    std::erase(affectedColliders, Ref<Collider>(other));
}

void EffectGrowingArea::OnCreate() {
    EffectArea::OnCreate();
    SetRadius(DefaultRadius());
}

void EffectGrowingArea::Activate() {
    SetRadius(DefaultRadius());  // first, or a reused area would catch whoever is within its last radius
    EffectArea::Activate();
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // The base step may have just ended the area, and then the radius stays.
    if (IsEffectActive()) SetRadius(Grown(currRadius));
}

void EffectGrowingArea::SetRadius(float radius) {
    currRadius = radius;
    // A trigger of another shape keeps its size; only `currRadius` changes.
    if (const auto sphere = TriggerCollider.As<SphereCollider>()) sphere->SetRadius(radius);
}

void DamageOverTimeArea::Activate() {
    EffectGrowingArea::Activate();
    // Colliders found at activation come through `AddCollider`, not `OnTriggerEnter`, so their
    // entities are gathered here.
    for (const Ref<Collider>& collider : affectedColliders) {
        if (collider) AddEntityOf(*collider);
    }
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::AddEntityOf(const Collider& collider) {
    const Ref<HitEntity> entity = EntityOf(collider);
    // A body with three colliders is listed once, so a tic costs it `DamagePerTic` once, not three
    // times.
    if (entity && !Contains(ignoreHitEntities, entity) && !Contains(affectedHitEntities, entity)) {
        affectedHitEntities.push_back(entity);
    }
}

void DamageOverTimeArea::OnTriggerEnter(Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    AddEntityOf(other);
}

void DamageOverTimeArea::OnTriggerExit(Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    std::erase(affectedHitEntities, EntityOf(other));
}

void DamageOverTimeArea::OnPhysicsStep() {
    EffectGrowingArea::OnPhysicsStep();
    // Whatever is switched off leaves without an exit.
    std::erase_if(affectedHitEntities,
                  [](Ref<HitEntity> entity) { return !entity || !entity->Object().IsOnInHierarchy(); });
    // Activation does not reset `lastTicTime`, so the first hit can come at once or up to a period
    // later.
    if (Time::Now() - lastTicTime < TicPeriod) return;
    lastTicTime = Time::Now();

    // Goes through a copy, as a hit may change the list and break the loop over it.
    for (const Ref<HitEntity>& entity : std::vector(affectedHitEntities)) {
        if (entity->IsActive()) entity->OnHit(DamageType, areaInitiator, DamagePerTic);
    }
    // The dead are dropped now, so the next tic does not hit them again.
    std::erase_if(affectedHitEntities, [](Ref<HitEntity> entity) { return entity->IsDead(); });
}

}  // namespace game
