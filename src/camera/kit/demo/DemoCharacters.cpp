/*
 * Drives the demo's characters from the input hub's slots. Orders are read once a frame and
 * movement happens in the physics step: DummyPlayer moves its own object over the navigation mesh,
 * while AIController passes a direction and an attack state to its human's motor. Both take a
 * waypoint or the stick and share FollowPath to walk an agent's path. SpawnDespawn creates and
 * removes a character and hands the new one to the camera.
 */
#include "camera/kit/demo/DemoCharacters.h"

#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "camera/kit/demo/DemoOverlays.h"
#include "camera/kit/modes/StrategyCameraModes.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "npc/EntityManager.h"
#include "player/motor/AnimationController.h"
#include "weapons/holder/WeaponController.h"

namespace game::kit {
namespace {

constexpr float ArrivalDistance = 0.4f;  ///< metres
constexpr float StickDeadZone = 0.1f;
constexpr Color EnemyMark{1, 0.1f, 0.1f, 1};

bool IsHeld(InputType type) {
    return InputManager::Instance()->GetInput(type, false);
}

std::optional<Vec3> Waypoint() {
    const auto& slot = InputManager::Instance()->GetInput(InputType::WaypointPos);
    return slot.Valid ? std::optional(std::get<Vec3>(slot.Value)) : std::nullopt;
}

/// The stick as a level direction in the world. Zero under the presets whose stick moves the camera.
Vec3 StickDirection() {
    InputManager& hub = *InputManager::Instance();
    const Vec2 stick = hub.GetInput(InputType::Move, Vec2());
    const bool movesCamera = hub.InputPreset == InputPreset::RTS || hub.InputPreset == InputPreset::Orbit;
    if (movesCamera || Length(stick) < StickDeadZone) return {};
    // Levelling the camera's view keeps the direction horizontal, so pushing the stick up walks
    // away from the camera even when it looks down.
    const Quat heading = LookRotation(Flat(CameraManager::Instance()->CameraObject().Forward()));
    // A diagonal push of (1, 1) has length 1.41 and is cut to 1; a half push keeps its 0.5.
    return ClampLength(heading * Vec3(stick.x, 0, stick.y), 1);
}

/// Towards the next corner; zero once it has arrived.
Vec3 FollowPath(NavAgent& agent) {
    if (agent.HasPath() && agent.RemainingDistance() < ArrivalDistance) agent.Stop();
    // Gives the direction alone; the agent's own speed is dropped and the caller sets the pace.
    return Normalized(agent.DesiredVelocity());
}

}  // namespace

void DummyPlayer::OnFrame() {
    // A character that is not the camera's target takes no new orders, but the physics step still
    // walks it along a path it already has.
    if (CameraManager::Instance()->CameraTarget != &Object()) return;
    ChooseCameraConfig();
    if (const auto point = Waypoint()) {
        Object().Find<NavAgent>()->SetDestination(*point);
        RTSProjector::Instance->Project(*point, Color::White);
    }
}

void DummyPlayer::ChooseCameraConfig() const {
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    if (!mode) return;
    // If several are held, Sprint wins over Aim and Aim over Crouch.
    mode->SetCameraConfigMode(IsHeld(InputType::Sprint)   ? "Sprint"
                              : IsHeld(InputType::Aim)    ? "Aim"
                              : IsHeld(InputType::Crouch) ? "Crouch"
                                                          : "Default");
}

Vec3 DummyPlayer::Steer() {
    constexpr float WalkShare = 0.5f, SprintShare = 1.5f;
    NavAgent& agent = *Object().Find<NavAgent>();
    const Vec3 stick = CameraManager::Instance()->CameraTarget == &Object() ? StickDirection() : Vec3();
    if (IsZero(stick)) return FollowPath(agent);
    // The stick cancels the path, so letting go does not resume the walk to an old waypoint.
    agent.Stop();
    // Sprint beats Walk, and the share multiplies the push: half a push while walking gives 0.25
    // of RunSpeed. Path following above is not scaled.
    return stick * (IsHeld(InputType::Sprint) ? SprintShare : IsHeld(InputType::Walk) ? WalkShare : 1);
}

void DummyPlayer::OnPhysicsStep() {
    constexpr float TurnSpeed = 720;  // degrees a second
    constexpr float SpeedLag = 0.1f;  // seconds
    const Vec3 velocity = Steer() * RunSpeed;
    // Set before the early return, so that the animation also settles to zero when the character
    // stops.
    Object().Find<Animator>()->SetFloat("Speed", Length(velocity), SpeedLag, Time::Delta());
    if (IsZero(velocity)) return;

    // The navigation mesh keeps it out of the walls.
    const auto ground = Navigation::NearestPoint(Object().Position() + velocity * Time::Delta(), 1);
    // Takes the mesh point's horizontal position and keeps the height. With no mesh nearby the
    // character stays put but still turns.
    if (ground) Object().SetPosition(WithY(ground->Position, Object().Position().y));
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(velocity), TurnSpeed * Time::Delta()));
}

void SpawnDespawn::Spawn() {
    if (CharacterControllerCurrent) return;
    CharacterControllerCurrent = CharacterControllerPrefab.Copy(position, {});
    CameraManager::Instance()->SetCameraTarget(CharacterControllerCurrent);
    CameraManager::Instance()->ResetCameraMode();
}

void SpawnDespawn::Despawn() {
    if (!CharacterControllerCurrent) return;
    // Saved before the object goes, so the next Spawn puts the new one in the same place.
    position = CharacterControllerCurrent->Position();
    // The member is emptied first, so it does not refer to an object that is being destroyed.
    std::exchange(CharacterControllerCurrent, nullptr)->Destroy();
    CameraManager::Instance()->SetMode(Ref<CameraMode>());
}

void DemoHuman::OnStart() {
    Object().Find<AnimationController>()->Initialization();
    Object().Find<game::WeaponController>()->Initialization();
    Initialization(true);
    EntityManager::Instance().RegisterPlayer(this);
}

void DemoHuman::OnFrame() {
    // A share of the maximum: 75 of 100 gives 0.75.
    HealthBar::Instance->SetHealth(Health.Current / Health.Max);
}

void DemoHuman::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    // Tested before the base class handles the hit, so a blow that kills still shows the splash
    // and later ones do not.
    if (!Dead) BloodScreenSplash::Instance->Hit();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void AIController::OnCreate() {
    agent = Object().Find<NavAgent>();
    human = Object().Find<Human>();
    targetPos = Object().Position();
}

void AIController::Activate(bool status) {
    SetEnabled(status);
    agent->SetEnabled(status);
    targetPos = Object().Position();
}

void AIController::OnFrame() {
    if (IsHeld(InputType::Reset)) {
        CameraManager::Instance()->GetCurrentCameraMode()->Reset();
        human->Resurrect();
        // Stays set until a physics step hands it to the motor, since frames and steps do not run
        // in lockstep.
        revives = true;
    }
    if (enemyTarget && enemyTarget->IsDead()) {
        enemyTarget = nullptr;
        agent->Stop();
    }
    // Comes after a dead enemy is dropped and before `attackEnemy` is worked out, so a target
    // picked now counts in this frame.
    if (!human->IsDead()) ReadOrders();

    attackEnemy = enemyTarget && !human->IsDead() &&
                  Distance(Object().Position(), enemyTarget->Object().Position()) <= AttackDistance;
    if (!enemyTarget) return;
    // Repeated each frame to follow a moving enemy; SetTarget ignores small shifts.
    SetTarget(enemyTarget->Object().Position());
    RTSProjector::Instance->Project(enemyTarget->Object().Position(), EnemyMark);
}

void AIController::ReadOrders() {
    constexpr float PickRadius = 2;   // metres
    constexpr float StickReach = 10;  // metres
    if (const auto point = Waypoint()) {
        stickMove = false;
        // Assigned before SetTarget, which leaves out the white mark when there is an enemy. The
        // result replaces the earlier target even if nothing was found.
        enemyTarget = EntityManager::Instance().Find(*point, PickRadius, "Player");
        SetTarget(*point);
    } else if (const Vec3 stick = StickDirection(); !IsZero(stick)) {
        stickMove = true;
        enemyTarget = nullptr;
        // The goal moves ahead with the character, so it keeps walking while the stick is held.
        // How far the stick is pushed makes no difference.
        SetTarget(Object().Position() + Normalized(stick) * StickReach);
    } else if (std::exchange(stickMove, false)) {
        // Happens once, in the frame where the stick is let go, and leaves a walk to a waypoint
        // undisturbed.
        agent->Stop();
        targetPos = Object().Position();
    }
}

void AIController::SetTarget(Vec3 point) {
    constexpr float SearchRadius = 12;  // metres: a point on a roof or out at sea leads to the nearest ground
    // Measured from the last accepted point, so slow drift adds up: with a tolerance of 1, steps
    // of 0.4 get through at the third.
    if (Distance(point, targetPos) <= TargetChangeTolerance) return;
    targetPos = point;
    if (const auto ground = Navigation::NearestPoint(point, SearchRadius)) agent->SetDestination(ground->Position);
    if (!enemyTarget && !stickMove) RTSProjector::Instance->Project(point, Color::White);
}

Vec3 AIController::Steer() {
    const Vec3 way = attackEnemy || human->IsDead() ? Vec3() : FollowPath(*agent);
    // Zero is fed in too when attacking or dead, so the motion fades out rather than stopping
    // dead. The ground's z travels in the filter's y and is put back below.
    velocityFilter.AddSample({way.x, way.z});
    return {velocityFilter.GetValue().x, 0, velocityFilter.GetValue().y};
}

void AIController::OnPhysicsStep() {
    // Leaving here keeps `revives` set until there is a motor to receive it.
    if (!human->Motor()) return;
    const Vec3 move = Steer();
    // Without an enemy the character looks at a point straight ahead.
    const Vec3 ahead = Object().Position() + Object().Forward() * AttackDistance;
    const AttackState& attack = human->UpdateAttackState(attackEnemy);
    if (attack.CanAttack) human->Attack(enemyTarget);
    // The exchange passes the reset on for a single step.
    human->Motor()->Move({
        .camMove = move,
        .lookPos = (enemyTarget ? enemyTarget->Object().Position() : ahead) + Axis::Up * TargetLookOffset,
        .die = human->IsDead(),
        .reset = std::exchange(revives, false),
        .AttackState = attack,
    });
}

}  // namespace game::kit
