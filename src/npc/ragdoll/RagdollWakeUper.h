#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "npc/factions/Faction.h"

namespace game {

class HitEntity;
class Human;
class HumanoidStatusNPC;
class RagdollStatus;
struct Defence;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// Marks the hips of a ragdoll that has been a corpse, or whose owner has left it.
class RagdollMark : public Component {};

/// Gets a ragdoll back on its feet and hands over to its owner, the hero or anybody else; or ends it as a corpse.
class RagdollWakeUper : public Component {
public:
    float BlendTime = 0.5f;      ///< seconds from the fallen pose into the clip
    LayerMask RayLayerMask = 0;  ///< what he can stand up on
    AnimatorController WakeUpAnimController;
    float WakeUpFromChestAnimLength = 1;  ///< seconds after the blend
    float WakeUpFromBackAnimationLength = 1;

    RagdollState CurrentState = RagdollState::Ragdolled;

    /// The ragdoll's own, else a copy of `prefab` put under its hips.
    static RagdollWakeUper& Attach(SceneObject& ragdoll, const Template& prefab);
    static Ref<SceneObject> HipsOf(const SceneObject& ragdoll) { return ragdoll.FindDescendant("mixamorig:Hips"); }
    static void SetupRagdollMark(SceneObject& object) { object.FindOrAdd<RagdollMark>(); }

    /// `rootObject` is the owner's, which is off meanwhile.
    void Init(SceneObject& rootObject, float maxHp, float currentHp, const Defence& newDefence, Faction newFaction);
    /// Starts him getting up, or knocks him down again.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Does nothing the second time.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent = true, bool instantly = false);
    /// Frees a hero who is pinned down.
    void TryWakeup();
    void OnHealthChange(float amount);
    void Drowning(float waterDepth);

    Ref<HitEntity> OriginHitEntity() const { return mainHitEntity; }
    bool IsPlayer() const { return static_cast<bool>(mainHuman); }

private:
    struct BodyPart {
        Ref<SceneObject> Transform;
        Vec3 StoredPosition{};
        Quat StoredRotation{};
    };

    void OnLateFrame() override;

    void CollectBodyParts(SceneObject& object);
    void SetLimp(bool isLimp);
    void BeginGettingUp();
    void AnchorRoot();
    float GroundHeightAt(Vec3 point) const;
    Routine FinishGettingUp();
    void PushVehiclesAway() const;
    void LeaveCorpse(bool callOnDieEvent);
    void ReturnHero();
    Vec3 PositionOf(HumanBone bone) const { return anim->Bone(bone)->Position(); }

    Ref<Animator> anim;
    Ref<SceneObject> rootTransform;
    Ref<SceneObject> hips;
    Ref<RagdollStatus> rdStatus;
    std::vector<BodyPart> bodyParts;

    Ref<SceneObject> mainObject;
    Ref<HitEntity> mainHitEntity;
    Ref<Human> mainHuman;
    Ref<HumanoidStatusNPC> humanoidNPC;

    // How he lay when he began to get up
    Vec3 rdHipPosition;
    Vec3 rdHeadPosition;
    Vec3 rdFeetPosition;
    float rdEndTime = -100;

    float currentReplaceTime = 0;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
};

}  // namespace game
