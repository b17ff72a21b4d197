#pragma once

#include "camera/input/InputFilter.h"
#include "player/body/Human.h"

namespace engine {
class NavAgent;
}

namespace game::kit {

/// A figure that the input hub moves directly, while the camera has it as its target. It tells its animator the
/// "Speed" in m/s, and has a `NavAgent` for waypoints.
class DummyPlayer : public Component {
public:
    float RunSpeed = 4.4f;  ///< m/s

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    /// At most 1.5 long, as a share of `RunSpeed`.
    Vec3 Steer();
    void ChooseCameraConfig() const;
};

/// Makes and removes the character that the camera follows.
class SpawnDespawn : public Component {
public:
    Template CharacterControllerPrefab;
    Ref<SceneObject> CharacterControllerCurrent;

    void Spawn();
    void Despawn();

private:
    Vec3 position;
};

/// A body that lies where it falls, and shows its health on the demonstration's overlays.
class DemoHuman : public Human {
public:
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void DropPickup() override {}
    void OnDieSpecific() override {}
};

/// Walks the `Human` on its object to where the player points, and has it attack whoever stands there.
class AIController : public Component {
public:
    float AttackDistance = 5;         ///< metres
    float TargetChangeTolerance = 1;  ///< metres that a target must move to be planned for again
    float TargetLookOffset = 1.4f;    ///< metres above the target

    /// Switches it and its agent, and takes the present place as the target.
    void Activate(bool status);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ReadOrders();
    void SetTarget(Vec3 point);
    Vec3 Steer();

    Ref<NavAgent> agent;
    Ref<Human> human;
    Ref<HitEntity> enemyTarget;
    InputFilter velocityFilter{10, 0.7f};
    Vec3 targetPos;
    bool attackEnemy = false;
    bool stickMove = false;
    bool revives = false;  ///< for the motor's next step
};

}  // namespace game::kit
