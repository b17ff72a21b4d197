#pragma once

#include <vector>

#include "player/damage/HitEntity.h"

namespace engine {
class Body;
}

namespace game {

class CharacterWaterSensor;
class RagdollStatus;
class RagdollWakeUper;

/// On a bone of a ragdoll that may get up: turns hits and hard impacts into damage.
class RagdollDamageReciever : public HitEntity {
public:
    Ref<RagdollStatus> RdStatus;      ///< empty once the ragdoll has ended
    Ref<SceneObject> RecieverSensor;  ///< the chest's only
    Ref<SceneObject> rootParent;      ///< the ragdoll's top object
    float DamageMultiplier = 1;

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;
    Ref<Body> BodyPartRigidbody() const;
    /// The bone's speed.
    float Magnitude() const;

private:
    void OnContactBegin(const Contact& contact) override;
};

/// The health of somebody who is knocked down. It lies beside the `RagdollWakeUper`, below the ragdoll's hips.
class RagdollStatus : public HitEntity {
public:
    Ref<RagdollWakeUper> wakeUper;
    Template BoneSource;                    ///< what others' sensors notice; it goes on the chest
    Ref<CharacterWaterSensor> WaterSensor;  ///< optional

    /// `rootObject` is the ragdoll's top object.
    void Init(float maxHp, float currentHp, const game::Defence& newDefence, SceneObject& rootObject,
              game::Faction newFaction);
    void DeInit();
    /// Gets him up once he has come to rest.
    void CheckWakeUpAbility();
    /// `force` is a change of every bone's velocity, and half as much again of that part's.
    void ApplyForce(Ref<Body> appliedBodyPart, Vec3 force);
    /// Whose blow it is when one of his bones meets something, as `contact` tells.
    Ref<HitEntity> BlameFor(const Contact& contact) const;

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;

private:
    void OnDie(DamageType damageType) override;
    void AddReciever(SceneObject& bone);
    Routine WaitForRest();
    bool IsAtRest() const;

    std::vector<Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = 0;
    Ref<SceneObject> mainRootObject;
    std::vector<Ref<Body>> rigidbodies;
    RoutineHandle wakeCheck;
};

}  // namespace game
