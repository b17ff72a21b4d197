#pragma once

#include <functional>
#include <vector>

#include "camera/input/InputFilter.h"
#include "core/timers/SlowUpdateProc.h"
#include "npc/BaseNPC.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "player/body/AttackState.h"

namespace engine {
class NavAgent;
}

namespace game {

class SmartHumanoidAnimationController;
class SmartHumanoidWeaponController;

enum class ActionState { None, Waypoints, Enemy, RunOut };
enum class HumanoidSensorType { Front, Right, Left };

/// The combat brain. Twice a second it picks the nearest target and decides to chase, attack or flee; every frame it
/// hands that decision to its animation driver and its weapon controller.
class SmartHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;  ///< the character's, from `Init` on
    float WalkSpeed = 0.5f;                         ///< the animator's "Forward"
    float RunSpeed = 1;
    float SprintDurationTime = 2;      ///< seconds; the character's, from `Init` on
    float RangeAttackDistance = 15;    ///< metres; that of his gun, from `Init` on
    float MeleeWeaponDistance = 2;     ///< metres within which he puts a gun away
    float MeleeAttackDistance = 3.4f;  ///< metres within which he swings
    bool IsFCKingManiac = false;       ///< also attacks the neutrals whom he sees
    bool VehiclesAsTargets = false;

    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;
    Ref<NavAgent> agent;

    void Init(BaseNPC& npc) override;
    void DeInit() override;
    /// From now on the character goes back to his quiet controller once he has searched in vain.
    void InitBackToDummyLogic();
    void ResetSearchTimer() { BackToTargetSearching = BackToTargetSearchingTime; }

    ActionState State() const { return currentActionState; }
    Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    float FollowDistance() const { return attackDistance - 2; }

    // FighterTargets.cpp. Friends are never added.
    void AddTarget(Ref<HitEntity> target, bool toSecondary = false);
    /// Somebody who has attacked or alarmed him: these come first, and neutrals count too.
    void AddPersonalTarget(Ref<HitEntity> target);
    /// The hero is not forgotten for merely leaving his sight.
    void RemoveTarget(Ref<HitEntity> target, bool fromSighnLine = false);
    bool TargetInSightLine(const HitEntity& target) const;

    void SearchForTarget();
    void RunAwayFromTarget(Ref<HitEntity> target);
    void SwitchOnComfortWeapon(float range);
    /// `callback` runs only if he has such a weapon.
    void ChangeWeaponType(WeaponArchetype archetype, const std::function<void()>& callback);

    // FighterMoves.cpp
    void UpdateSensorInfo(HumanoidSensorType sensor);
    void DropSensorStatus() { frontBlocked = rightBlocked = leftBlocked = false; }

private:
    enum class Rank { Personal, InSight, Secondary };
    using Targets = std::vector<Ref<HitEntity>>;

    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float SlowUpdatePeriod = 0.5f;

    void OnCreate() override { isManiacByDefault = IsFCKingManiac; }
    void OnPhysicsStep() override;
    void OnFrame() override;

    void AggroOnHitEvent(Ref<HitEntity> owner) { AddPersonalTarget(owner); }
    void DropGunOnDeath();
    void Forget();
    void SlowUpdate();
    void ActWithoutTarget();
    void UpdateEnemyState(float rangeSquared);
    void UpdateEnemyLostState();
    void TryPathTo(Vec3 point);
    void DrawMeleeWeapon();

    // FighterTargets.cpp
    Ref<HitEntity> FindNearesEnemyTarget(float& rangeSquared);
    Ref<HitEntity> NearestOf(const Targets& targets, Rank rank, float& rangeSquared);
    bool WouldAttack(const HitEntity& target, Rank rank) const;
    bool IsLawman() const;
    void FollowHeroOutOf(Ref<HitEntity> staleBody, Rank rank);
    void Purge(Ref<HitEntity> target);
    bool IsFriend(const HitEntity& other) const;
    Vec3 AimPointOn(const HitEntity& target) const;

    // FighterMoves.cpp
    void UpdateAttack(AttackState& state);
    void ProceedMove();
    Vec3 SmoothVelocityVector(Vec3 direction);
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, bool decrease, float evadeTime);

    Ref<BaseStatusNPC> currentStatus;
    Ref<SceneObject> rootTransform;
    bool isManiacByDefault = false;

    Targets personalTargets;
    Targets targetInSightSensor;
    Targets secondaryTargetInSightSensor;  ///< drivers and vehicles
    Ref<HitEntity> enemyTarget;
    Vec3 enemyTargetPosition;  ///< on the ground under the target
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    float attackDistance = 0;

    bool moveToDestination = false;
    float moveSpeed = 1;
    float smoothedSpeed = 0;
    float startRunTime = 0;
    InputFilter velocityFilter{10, 1};
    Vec3 stashedMoveVector;
    float evadeTimer = 0;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;

    AttackState currentAttackState;
    bool previousAim = false;
    bool smoothAim = false;
    float lastAimTime = 0;
    float strafeTimer = 0;

    bool changeOnDummy = false;
    float BackToTargetSearching = 0;
    float SearchingStartTime = 0;  ///< 0 while he is not searching
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, SlowUpdatePeriod};
};

}  // namespace game
