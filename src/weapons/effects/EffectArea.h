#pragma once

#include "player/damage/DamageType.h"
#include "weapons/effects/TimedEffect.h"

namespace game {

class BaseFX;
class HitEntity;

/// A trigger that keeps track of the colliders inside it while it is active.
class EffectArea : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> TriggerCollider;  ///< the one beside it if empty
    float EffectDuration = 0;       ///< seconds; with 0 it is active whenever it is switched on
    LayerMask AffectedLayers = 0;
    Ref<BaseFX> VisualEffects;  ///< optional

    bool IsEffectActive() const { return effectIsActive; }
    void Activate(Ref<HitEntity> initiator);
    virtual void Activate();
    virtual void Deactivate();
    void SetIgnorable(std::vector<Ref<Collider>> colliders) { ignoreColliders = std::move(colliders); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Collider>> affectedColliders;
    Ref<HitEntity> areaInitiator;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    bool IsPermanent() const { return EffectDuration < 0.001f; }
    std::vector<Ref<Collider>> CheckTrigger() const;
    void AddCollider(Ref<Collider> collider);

    bool effectIsActive = false;
    float activationTime = 0;
    std::vector<Ref<Collider>> ignoreColliders;
};

/// Its sphere widens, or narrows, from each activation on.
class EffectGrowingArea : public EffectArea, public GrowingRadius {
public:
    using EffectArea::Activate;
    void Activate() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void SetRadius(float radius);

    float currRadius = 0;
};

/// Hits everybody inside it, once a period: burning ground, gas.
class DamageOverTimeArea : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< seconds
    float DamagePerTic = 100;
    game::DamageType DamageType = game::DamageType::Instant;

    using EffectArea::Activate;
    using EffectArea::SetIgnorable;
    void Activate() override;
    void Deactivate() override;
    void SetIgnorable(std::vector<Ref<HitEntity>> entities) { ignoreHitEntities = std::move(entities); }

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void AddEntityOf(const Collider& collider);

    std::vector<Ref<HitEntity>> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;
    float lastTicTime = 0;
};

}  // namespace game
