#pragma once

#include "npc/status/BaseStatusNPC.h"

namespace game {

class CharacterWaterSensor;
class RagdollWakeUper;

/// The health of a person. While he is knocked down his object is off and a pooled ragdoll stands for him; he can still
/// be hit and killed.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;  ///< whether collisions knock him down
    Template Ragdoll;
    Template dummyragdol;                               ///< the template of his last ragdoll
    float RagdollDestroyTime = 0;                       ///< seconds for which his corpse stays; 0 is for ever
    TemplateOf<game::RagdollWakeUper> RagdollWakeUper;  ///< without one he never gets up
    bool IsTransformer = false;
    float LastWaterHeight = 0;

    void Init() override;
    void DeInit() override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;
    void Drowning(float waterHight, float drowningDamageCounter) override;

    // Each returns the new ragdoll; it is empty if he is down already. The damage type chooses the effect on it.
    Ref<SceneObject> ReplaceOnRagdoll(bool canWakeUp, DamageType damageType);
    /// `forceVector` is an impulse on the hips.
    Ref<SceneObject> ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, DamageType damageType);
    /// He cries out, and can get up if `health` is above 0.
    Ref<SceneObject> ReplaceOnRagdoll(float health);

    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Ref<game::RagdollWakeUper> CurrentWakeUper() const { return currentWakeUper; }
    /// Empty without a ragdoll.
    Ref<SceneObject> GetRagdollHips() const;

private:
    void OnDie(DamageType damageType) override;
    void OnCollisionSpecific() override;

    bool TakeRagdoll(bool canWakeUp);
    void OnRagdollReturning(SceneObject& ragdoll, bool canWakeUp);
    void PoseRagdoll();
    Ref<SceneObject> HandOverToRagdoll(bool canWakeUp);

    Ref<SceneObject> currentRagdoll;
    Ref<game::RagdollWakeUper> currentWakeUper;
};

}  // namespace game
