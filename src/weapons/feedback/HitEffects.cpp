/*
 * Plays hit effects at a given point, by moving one shared object there or, for blood with
 * templates, by placing a pooled copy.
 */
#include "weapons/feedback/HitEffects.h"

#include "core/pool/PoolManager.h"
#include "engine/render/Particles.h"

namespace game {

void BaseHitEffect::OnCreate() {
    emmiters = Object().FindAllBelow<Particles>();
}

void BaseHitEffect::Emit(Vec3 pos) {
    Object().SetPosition(pos);
    for (const Ref<Particles>& emitter : emmiters) emitter->Play();
}

void BloodHitEffect::OnCreate() {
    BaseHitEffect::OnCreate();
    Instance = this;
}

void BloodHitEffect::Emit(Vec3 pos) {
    if (BloodSFXPrefabs.empty()) return BaseHitEffect::Emit(pos);
    PoolManager& pools = PoolManager::Instance();
    const Template prefab = Random().Pick(BloodSFXPrefabs);
    // An exhausted pool means that this hit shows no blood.
    if (!pools.IsExhausted(prefab)) pools.ReturnToPoolWithDelay(pools.GetFromPool(prefab, pos), DestructPrefabTime);
}

void SparksHitEffect::Emit(Vec3 pos) {
    Object().SetPosition(pos);
    // Uses its own list, since this class's OnCreate does not fill emmiters.
    for (const Ref<Particles>& emitter : m_Particles) emitter->Emit(countEmit);
}

}  // namespace game
