#pragma once

#include "core/Game.h"

namespace game {

class BaseNPC;
class DrivableVehicle;
class DriverStatus;
class HitEntity;
class HumanoidStatusNPC;

/// Whoever drives a vehicle in traffic: only a posed figure and a `DriverStatus` for as long as he sits. A whole
/// character takes his place when he leaves, and then this object goes back to its pool.
class DummyDriver : public Component {
public:
    Template DriverModel;
    TemplateOf<BaseNPC> DriverNPC;  ///< needs the combat and the pedestrian controller
    Template DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;  ///< seconds

    bool DriverDead = false;
    Ref<game::DriverStatus> DriverStatus;  ///< empty once he is dead
    Event<> DummyExitEvent;                ///< he has got out on foot; its listeners are dropped then

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    /// The character who is getting out. He is a part of the vehicle until he stands.
    Ref<HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    void InitDriver(DrivableVehicle& vehicle);
    void DeInitDriver();
    /// Leaves the vehicle with nobody to steer it along the lanes.
    void DeInitTrafficDriver();
    /// He was killed in his seat.
    void DriverDie();

    // The two ways to leave. Each does nothing once either has begun.
    /// `force` is being pulled out; with `isReplaceOnRagdoll` he ends on the ground.
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    void DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater = false,
                     float waterHight = 0);

    /// Copies local poses, down through the children of the same names.
    static void CopyTransformRecurse(Ref<SceneObject> idealModelTransform, Ref<SceneObject> newModel);

private:
    bool IsSeated() const { return HaveDriver() && driverOnVehicle; }
    void AddStatus();
    BaseNPC& TakeCharacter();
    void ReturnFigure();
    Routine GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    void Detach();
    void StandUp(BaseNPC& npc, bool isReplaceOnRagdoll) const;
    void Leave();

    Ref<DrivableVehicle> localDrivableVehicle;
    Ref<SceneObject> initedDriverModel;
    Ref<HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace game
