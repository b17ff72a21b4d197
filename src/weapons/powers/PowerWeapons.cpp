#include "weapons/powers/PowerWeapons.h"

#include "core/session/GameManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "npc/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "player/damage/HitEntity.h"

namespace game {

void PowerWeapon::Strike(HitEntity& victim, Vec3 point) {
    constexpr float AlarmRange = 20;
    // The crime first: the hit may send him back to his pool, and the record of it goes with him.
    const Ref<HitEntity> whole = Rerouted(victim);
    if (whole) FactionsManager::Instance().PlayerAttackHuman(whole);
    if (whole && whole->DeadByDamage(Damage)) whole->KilledByAbillity = WeaponNameList::Ability;
    victim.OnHit(WeaponDamageType, player, Damage, point, {}, DefenceIgnorence);
    EntityManager::Instance().OverallAlarm(player, whole, point, AlarmRange);
    // The hit is dealt in every frame; a sound for each would be a drone that takes every voice the game has.
    if (IsOnCooldown()) return;
    lastAttackTime = Time::Now();
    PlayHitSound(point);
}

Vec3 RayPower::Burn() {
    const Ray ray(Object().Position(), Object().Forward());
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, MaxLength, layer, Triggers::Ignore);
    const Vec3 end = hit ? hit->Point : ray.At(MaxLength);
    if (HitEffect) {
        HitEffect->SetPose(hit ? end + hit->Normal * HitOffset : end, {});
        // Played again on the next touch: stopped for good at the first miss, the sparks would never come back.
        for (const Ref<Particles>& effect : HitEffect->FindAllBelow<Particles>()) hit ? effect->Play() : effect->Stop();
    }
    const Ref<HitEntity> victim = hit ? hit->Object->Find<HitEntity>() : nullptr;
    if (!victim || victim == player || Time::Delta() <= 0) return end;
    if (logsVictims && GameManager::ShowDebugs) Log::Info("component");
    Strike(*victim, end);
    return end;
}

void BeamLaser::OnLateFrame() {
    if (!Laser || UpdateSaver) return;
    Laser->Points = {Object().Position(), Burn()};
    const float length = Distance(Laser->Points.front(), Laser->Points.back());
    Material& material = Laser->OwnMaterial();
    material.MainTiling.Scale.x = MainTextureLength * length;
    material.NoiseTiling.Scale.x = NoiseTextureLength * length;
    if (!Laser->IsEnabled() && !std::exchange(LaserSaver, true)) Laser->SetEnabled(true);
}

void BeamLaser::DisablePrepare() {
    UpdateSaver = true;
    if (Laser) Laser->SetEnabled(false);
    for (const Ref<Particles>& effect : Object().FindAllBelow<Particles>()) effect->Stop();
}

void ThrowController::OnTriggerEnter(Collider& other) {
    SceneObject& struck = other.Object();
    if (GameManager::ShowDebugs) Log::Info("{}", struck.Layer());
    // The scenery ends a throw, and so do people: their capsules have a layer of their own, which the ground's four
    // alone would let every throw fly through.
    if (other.IsTrigger() || !HasLayer(layer, struck.Layer())) return;
    if (GameManager::ShowDebugs) Log::Info("{}", struck.Name);
    Object().SetOn(false);  // or it would catch a second person in the same step
    Object().Destroy();
    if (Burst) Burst.Copy(Object().Position(), {});
    const Ref<HitEntity> victim = struck.Find<HitEntity>();
    if (!victim || struck.Tag == "Player") return;
    if (GameManager::ShowDebugs) Log::Info("component");
    Strike(*victim, struck.Position());
}

void harmless::NetThrowController::OnTriggerEnter(Collider& other) {
    const SceneObject& struck = other.Object();
    if (GameManager::ShowDebugs) Log::Info("{}", struck.Layer());
    if (struck.Layer() != Layer::Roof && GameManager::ShowDebugs) Log::Info("{}", struck.Name);
    Object().Destroy();
}

}  // namespace game
