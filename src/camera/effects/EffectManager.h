#pragma once

#include "camera/effects/CameraEffects.h"

namespace game {

/// Runs the camera effects. There is one of each class, on this object; the scene tunes them there.
class EffectManager : public Component {
public:
    static Ref<EffectManager> Instance() { return instance; }

    /// The shared effect of that class, made if the scene has none.
    template <std::derived_from<CameraEffect> T>
    Ref<T> Create() {
        if (const Ref<T> existing = Object().Find<T>()) return existing;
        T& effect = Object().Add<T>();
        Register(effect);
        effect.Init();
        return effect;
    }
    /// Empty for a value that names no effect.
    Ref<CameraEffect> Create(CameraEffects::Type effectType);

    void Register(Ref<CameraEffect> cameraEffect);
    /// Takes it off the list; the component stays.
    void Delete(Ref<CameraEffect> cameraEffect);
    void StopAll();
    void PostUpdate();

private:
    void OnCreate() override { instance = this; }

    static inline Ref<EffectManager> instance;

    std::vector<Ref<CameraEffect>> effects;
};

}  // namespace game
