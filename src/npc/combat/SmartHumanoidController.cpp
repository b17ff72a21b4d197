// A fighter's life, and what he decides twice a second.

#include "npc/combat/SmartHumanoidController.h"

#include "core/sectors/SectorManager.h"
#include "core/session/GameManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/status/BaseStatusNPC.h"
#include "shop/pickups/PickUpManager.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {
namespace {

// Multiplies the run speed at the start of a flight.
constexpr float RunOutSpeedCounter = 2.5f;
constexpr float TargetCornersError = 1;  ///< metres within which a place counts as reached
constexpr float BackToDummyTime = 3;     ///< seconds of searching
constexpr float AirAttackDistanceCounter = 2;
constexpr float FlyingCheckHigh = 1;        ///< metres above the ground
constexpr float LeastHealthToFight = 0.3f;  ///< the share at which a neutral temper flees
constexpr float StandingCapsuleCenter = 0.85f;

// Starts a centimetre higher, so that a point lying on the surface still finds it. With no scenery
// below, the point itself comes back, and UpdateEnemyState then measures a height of 0 and takes
// the target for standing.
Vec3 GroundUnder(Vec3 point) {
    const auto hit = Physics::Raycast(point + Axis::Up * 0.01f, Axis::Down, Infinity, Layer::Scenery, Triggers::Ignore);
    return hit ? hit->Point : point;
}

}  // namespace

void SmartHumanoidController::Init(BaseNPC& npc) {
    BaseControllerNPC::Init(npc);
    NPCActionType = npc.SpecificNpcLinks->SmartActionType;
    SprintDurationTime = npc.SpecificNpcLinks->SmartSprintTime;
    currentStatus = npc.StatusNpc;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
    currentStatus->DiedEvent.Add(this, &SmartHumanoidController::DropGunOnDeath);
    rootTransform = npc.Object();
    enemyTargetPosition = rootTransform->TransformPoint(Axis::Forward * RangeAttackDistance);  // he looks ahead

    AnimationController->Init(npc);
    WeaponController->Init(npc);
    // Melee reach holds until UpdateEnemyState finds a gun in his hands and takes the gun's
    // distance instead.
    attackDistance = MeleeAttackDistance;
    AutoAimTrigger->SetEnabled(true);
    agent->SetEnabled(true);
    // Must follow the holder's Init, which fills this list. With several guns the last one
    // decides.
    for (const Ref<Weapon>& weapon : WeaponController->Weapons) {
        if (const auto gun = weapon.As<RangedWeapon>()) RangeAttackDistance = gun->RangedFireDistanceNPC;
    }
    // Undoes what PedestrianHumanoidController::Mount may have left on the body: a lower capsule,
    // and a model turned by 90 degrees for the skateboard. A character of another class is passed
    // over.
    if (auto* person = dynamic_cast<HumanoidNPC*>(&npc)) {
        person->SetCapsuleCenter(StandingCapsuleCenter);
        person->RootModel->SetLocalRotation({});
    }
}

void SmartHumanoidController::DeInit() {
    // The listeners go first, because Forget empties `currentStatus`. RemoveAll also takes off the
    // ResetSearchTimer listener that InitBackToDummyLogic may have added.
    currentStatus->OnHitEvent.RemoveAll(this);
    currentStatus->DiedEvent.RemoveAll(this);
    Forget();
    AnimationController->DeInit();
    WeaponController->DeInit();
    AutoAimTrigger->SetEnabled(false);
    agent->SetEnabled(false);
    BaseControllerNPC::DeInit();
}

/// The next character to borrow this controller inherits nothing.
void SmartHumanoidController::Forget() {
    currentStatus = nullptr;
    rootTransform = nullptr;
    enemyTarget = nullptr;
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    // RunAwayFromTarget may have cleared the flag, so the value saved in OnCreate is put back.
    IsFCKingManiac = isManiacByDefault;
    currentActionState = ActionState::None;
    attackEnemy = moveToDestination = previousAim = smoothAim = changeOnDummy = false;
    BackToTargetSearching = SearchingStartTime = evadeTimer = strafeTimer = smoothedSpeed = 0;
    stashedMoveVector = {};
    velocityFilter.Reset({});
}

void SmartHumanoidController::InitBackToDummyLogic() {
    if (!IsInited || changeOnDummy) return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    ResetSearchTimer();
}

void SmartHumanoidController::DropGunOnDeath() {
    const Vec3 beside = rootTransform->Position() - rootTransform->Right();
    if (GameManager::Instance()->IsTransformersGame) {
        if (currentStatus->isTransformer) PickUpManager::Instance().GenerateEnergyOnPoint(beside);
    } else if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        PickUpManager::Instance().GenerateBulletsOnPoint(beside, WeaponController->CurrentWeapon()->AmmoType);
    }
}

void SmartHumanoidController::OnPhysicsStep() {
    if (IsInited) slowUpdateProc.ProceedOnFixedUpdate();
}

void SmartHumanoidController::SlowUpdate() {
    float rangeSquared = Infinity;
    enemyTarget = FindNearesEnemyTarget(rangeSquared);
    // Both orders last only until the next slow update: whatever branch follows has to give them
    // anew, or he neither walks to a place nor attacks.
    attackEnemy = moveToDestination = false;
    if (!enemyTarget) return ActWithoutTarget();

    ResetSearchTimer();
    // Only the neutral temper depends on this: with 100 health at most, he fights at 31 and flees
    // at 29. An aggressive one fights at any health; the rest flee.
    const bool isFit = currentStatus->Health.Current > LeastHealthToFight * currentStatus->Health.Max;
    if (NPCActionType == ActionType::Agressive || (NPCActionType == ActionType::Neutral && isFit)) {
        UpdateEnemyState(rangeSquared);
    } else {
        RunAwayFromTarget(enemyTarget);
    }
}

void SmartHumanoidController::ActWithoutTarget() {
    if (changeOnDummy && BackToTargetSearching <= 0) {
        SearchForTarget();
    } else if (BackToTargetSearching > 0) {
        BackToTargetSearching -= Time::Delta();  // by a step for each slow update: he stays alert for 12.5 s
    }

    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        // This also ends a flight whose target is gone, so that the next one gets a fresh start
        // time and sprint.
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::UpdateEnemyState(float rangeSquared) {
    const Vec3 target = enemyTarget->Object().Position();
    enemyTargetPosition = GroundUnder(target);
    const float height = Distance(target, enemyTargetPosition);
    const bool isFlying = height >= FlyingCheckHigh;
    // Worked out anew from `RangeAttackDistance` each time, so the doubling does not pile up: a
    // gun's 15 m becomes 30 m against a flyer, and 15 m again once he lands.
    if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged)
        attackDistance = RangeAttackDistance * (isFlying ? AirAttackDistanceCounter : 1);

    // A flyer too high to reach sets no path: at 5 m up he is beyond a melee reach of 3.4 m, but
    // not beyond a gun's 30 m.
    if (!isFlying || height <= attackDistance) TryPathTo(enemyTargetPosition);
    // May change `attackDistance` through its callbacks, so it has to come before the range test
    // below.
    SwitchOnComfortWeapon(Distance(rootTransform->Position(), AimPointOn(*enemyTarget)));

    if (Square(attackDistance) > rangeSquared && TargetInSightLine(*enemyTarget)) {
        // An enemy on the ground is attacked only when the agent's steering point is within a
        // metre of the path's end. A flyer is spared this test.
        attackEnemy = isFlying || Distance(agent->SteeringTarget(), agent->Destination()) < TargetCornersError;
        // He halts 2 m inside his reach: with 15 m he may attack from just under 15 m, but keeps
        // closing in until 13 m.
        if (attackEnemy && Square(FollowDistance()) > rangeSquared) moveToDestination = false;
        CurrentControlledNpc->TryTalk(PhraseType::Attack);
    } else {
        CurrentControlledNpc->TryTalk(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::UpdateEnemyLostState() {
    if (Distance(rootTransform->Position(), enemyTargetPosition) > TargetCornersError) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::TryPathTo(Vec3 point) {
    NavPath path = agent->CalculatePath(point);
    if (path.Status == NavPathStatus::Invalid) return;
    agent->SetPath(std::move(path));
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

void SmartHumanoidController::SearchForTarget() {
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() > SearchingStartTime + BackToDummyTime) {
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
        return;
    }
    const float x = Random().Range(-1.f, 1.f);
    const float z = Random().Range(-1.f, 1.f);
    TryPathTo(rootTransform->Position() + Vec3(x, 0, z));
}

void SmartHumanoidController::RunAwayFromTarget(Ref<HitEntity> target) {
    // Only the start of a flight stamps the time, so the sprint is not prolonged: with 2 s and a
    // run speed of 1 he moves at 2.5, then at 1.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(PhraseType::RunOut);
    }
    if (SectorManager::Instance().IsInActiveSector(rootTransform->Position())) {
        previousAim = false;
        moveToDestination = true;
        moveSpeed = RunSpeed * (Time::Now() < startRunTime + SprintDurationTime ? RunOutSpeedCounter : 1);
        currentActionState = ActionState::RunOut;
    } else {
        RemoveTarget(target, false);
        IsFCKingManiac = false;
        moveSpeed = WalkSpeed;
    }
}

void SmartHumanoidController::SwitchOnComfortWeapon(float range) {
    const WeaponArchetype inHand = WeaponController->CurrentArchetype();
    // With 2 m for melee and 15 m for the gun, he draws the gun at 8 m and the melee weapon at 1.5
    // m. Beyond 15 m, or at exactly 2 m, he keeps what he holds.
    if (range > MeleeWeaponDistance && range < RangeAttackDistance && inHand != WeaponArchetype::Ranged) {
        ChangeWeaponType(WeaponArchetype::Ranged, [this] { attackDistance = RangeAttackDistance; });
    } else if (range < MeleeWeaponDistance && inHand != WeaponArchetype::Melee) {
        DrawMeleeWeapon();
    }
}

void SmartHumanoidController::DrawMeleeWeapon() {
    ChangeWeaponType(WeaponArchetype::Melee, [this] {
        attackDistance = MeleeAttackDistance;
        previousAim = false;
    });
}

void SmartHumanoidController::ChangeWeaponType(WeaponArchetype archetype, const std::function<void()>& callback) {
    if (WeaponController->ActivateWeaponByType(archetype)) callback();
}

}  // namespace game
