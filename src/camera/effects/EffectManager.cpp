/*
 * Holds a list of camera effects, stops them together and updates those that are playing. The
 * switch turns an enum value into the template Create, which reuses the component on this object
 * or adds one, registers it and then initialises it.
 */
#include "camera/effects/EffectManager.h"

namespace game {

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type effectType) {
    using Type = CameraEffects::Type;
    switch (effectType) {
        case Type::Explosion: return Create<ExplosionCFX>();
        case Type::Stomp: return Create<Stomp>();
        case Type::Earthquake: return Create<Earthquake>();
        case Type::Yes: return Create<Yes>();
        case Type::No: return Create<No>();
        case Type::FireKick: return Create<FireKick>();
        case Type::SprintShake: return Create<SprintShake>();
    }
    return nullptr;
}

void EffectManager::Register(Ref<CameraEffect> cameraEffect) {
    if (cameraEffect) effects.push_back(cameraEffect);
}

void EffectManager::Delete(Ref<CameraEffect> cameraEffect) {
    // Registering does not look for duplicates and this removes the first match, so an effect
    // listed twice stays listed once.
    const auto listed = std::find(effects.begin(), effects.end(), cameraEffect);
    if (listed != effects.end()) effects.erase(listed);
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    // By index: an effect may change the list.
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] && effects[i]->Playing()) effects[i]->PostUpdate();
    }
}

}  // namespace game
