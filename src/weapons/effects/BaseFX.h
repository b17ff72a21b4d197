#pragma once

#include "weapons/effects/TimedEffect.h"

namespace engine {
class Particles;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

namespace game {

/// Something to see for as long as an effect lasts.
class BaseFX : public TimedEffect {
public:
    void StartEffect() override;
    void StopEffect() override;
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
};

class BaseParticlesVFX : public BaseFX {
public:
    std::vector<Ref<Particles>> ParticleEffects;

    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseComboVFX : public BaseParticlesVFX {
public:
    std::vector<Ref<Particles>> OneshotParticles;  ///< each throws one particle at every start

    void ActivateFX() override;
};

class TrailedComboVFX : public BaseComboVFX {
public:
    std::vector<Ref<TrailRenderer>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseGameObjectsVFX : public BaseFX {
public:
    std::vector<Ref<SceneObject>> GameObjects;

    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Particles that are scaled to fill a sphere.
class AreaVFX : public BaseFX, public GrowingRadius {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Ref<SceneObject>> GameObjects;  ///< with particle systems
    Vec3 ScaleMultiplier{1};                    ///< per metre of radius; 0 leaves that axis unscaled
    Ref<SphereCollider> SampleCollider;         ///< its radius is followed; without one the effect grows by itself

    void ActivateFX() override;
    void DeactivateFX() override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void ApplyRadius(float radius);

    float currRadius = 0;
};

/// A timed state that may stack. What a stack does is up to the subclass.
class BaseBuff : public TimedEffect {
public:
    int MaxStacks = 1;
    Ref<BaseFX> VFX;  ///< optional

    int Stacks() const { return currStacks; }
    void StartEffect() override;
    void StopEffect() override;

protected:
    void OnStart() override;
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    int currStacks = 0;
};

}  // namespace game
