#pragma once

#include "core/Game.h"

namespace engine {
class Particles;
}

namespace game {

/// A shared effect that is moved to wherever something is hit.
class BaseHitEffect : public Component {
public:
    virtual void Emit(Vec3 pos);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Particles>> emmiters;
};

class BloodHitEffect : public BaseHitEffect {
public:
    static constexpr float DestructPrefabTime = 5;  ///< seconds
    static inline Ref<BloodHitEffect> Instance;

    std::vector<Template> BloodSFXPrefabs;  ///< one is shown at random; without any, its own particles play

    void Emit(Vec3 pos) override;

private:
    void OnCreate() override;
};

class SparksHitEffect : public BaseHitEffect {
public:
    static inline Ref<SparksHitEffect> Instance;

    std::vector<Ref<Particles>> m_Particles;
    int countEmit = 1;  ///< from each

    void Emit(Vec3 pos) override;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
