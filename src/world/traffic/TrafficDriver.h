#pragma once

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"
#include "vehicles/ai/PilotedVehicle.h"

namespace engine {
class BoxCollider;
}

namespace game {

struct RoadPoint;

/// Drives a civilian's vehicle along the lanes. It stops for whatever is in the trigger box on its object, and knows
/// nothing else: neither lights nor right of way.
class TrafficDriver : public Component {
public:
    Ref<AudioSource> EngineAudioSource;  ///< optional
    bool IsControlled = true;

    void Init(Body& body, const SceneObject& initialPoint, RoadPoint* from, RoadPoint* to, int lane);
    void DeInit();
    /// Brakes, and drives no more.
    void DisableControll();
    /// m/s
    float CalcCurrentCruiseVel() const;
    void DestroyVehicle();

    bool IsRoadBlocked() const { return roadBlocked; }

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    Routine DecideStartSpeed();
    void FindLane();
    void Honk();
    void ReleaseBlock();
    void Drive();
    void Pull(float desiredSpeed);
    void Steer(Vec3 direction);
    void SlowUpdate();
    bool IsInRange() const;

    PilotedVehicle car;
    Ref<BoxCollider> trigger;

    RoadPoint* fromPoint = nullptr;
    RoadPoint* toPoint = nullptr;
    int line = 1;
    Vec3 startLine;
    Vec3 target;

    float cruiseVel = 20;  ///< km/h
    float speed = 0;       ///< m/s, forwards
    float accelerationImitation = 1;
    float onBrakeForceMultiplier = 3;

    bool roadBlocked = false;
    float stayTimeout = 0;
    float klaxonTimeout = 0;
    float initTime = 0;
    Vec3 initPoint;

    // What the sensor has seen while the start speed is being decided.
    bool calculateStartSpeed = false;
    Ref<DrivableVehicle> lastVehicle;
    Ref<SceneObject> pseudoObsacleObject;

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
};

}  // namespace game
