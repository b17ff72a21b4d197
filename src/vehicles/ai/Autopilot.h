#pragma once

#include <array>

#include "core/timers/SlowUpdateProc.h"
#include "vehicles/ai/PilotedVehicle.h"

namespace engine {
class BoxCollider;
class NavAgent;
}  // namespace engine

namespace game {

class Autopilot;
class HitEntity;

/// One of the five trigger boxes with which an `Autopilot` above it feels its way.
class CollisionTrigger : public Component {
public:
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };
    static constexpr int SensorCount = 5;

    Sensor SensorType = Sensor::Front;

private:
    void OnTriggerStay(Collider& other) override;

    Ref<Autopilot> autopilot;
};

/// Drives the vehicle that it is lent to after the hero, or round a tour. Beside a hero who has stopped, it lets its
/// passengers out.
class Autopilot : public Component {
public:
    enum class Tactic { Chase, WaypointTour };

    Ref<SceneObject> Triggers;                  ///< has the `CollisionTrigger`s below it
    LayerMask DropPassengersBlockingLayer = 0;  ///< what keeps the door shut
    float MaxDistanceToDrop = 20;               ///< metres
    float SteeringLock = 60;                    ///< degrees beyond which the wheels do not turn
    bool DriverExit = false;
    bool DriverWasKilled = false;
    Event<> m_OnInit;  ///< a chase has begun
    Event<> m_DeInit;

    void InitChase(Body& vehicleBody);
    void InitWaypointTour(std::vector<Ref<SceneObject>> tour, Body& vehicleBody);
    void DeInit();

    void OnSensorStay(const Collider& other, CollisionTrigger::Sensor sensor);

    /// The seated driver gets out, and holds the police slot from now on.
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    /// Stops listening for the death of whoever got out.
    virtual void ChangeDropedCopKillEvent();
    /// True of a robot car's. Traffic then seats no driver, and counts the car among the robots.
    virtual bool IsTransformer() const { return false; }
    /// For a robot car's to give the car the health of its robot.
    virtual void EquipSpawnedVehicle(DrivableVehicle&) {}

    Ref<DrivableVehicle> Vehicle() const { return car.Vehicle; }
    Ref<Body> Root() const { return car.Body; }
    bool IsWorking() const { return isWorking; }
    bool IsStacked() const { return isStacked; }

protected:
    /// Stops the vehicle dead, and drives no more.
    void Halt();
    /// The driver has got out on foot.
    void OnDriverOut();

private:
    /// Each from -1 to 1.
    struct Command {
        float Throttle = 0;
        float Steer = 0;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    void Init(Tactic newTactic, Body& vehicleBody);
    void PlaceSensors();
    void StretchSensors();
    BoxCollider& Box(CollisionTrigger::Sensor sensor) const { return *sensors[static_cast<int>(sensor)]; }
    bool Feels(CollisionTrigger::Sensor sensor) const { return felt[static_cast<int>(sensor)]; }

    void ChaseFixedUpdate();
    Command Pursue(const SceneObject& target);
    bool TryToDrop();
    void WaypointTourFixedUpdate();
    void PlanRouteTo(Vec3 destination);
    /// `wantedSpeed` is in km/h.
    Command ProceedSensors(float steer, float wantedSpeed) const;
    Command ProceedStack(Command command);
    void ThrottleFixedUpdate(float throttle);
    void SteeringFixedUpdate(float steer);

    PilotedVehicle car;
    Ref<NavAgent> agent;
    Ref<AudioSource> engineAudioSource;
    Ref<HitEntity> instanceDriver;  ///< who got out
    std::array<Ref<BoxCollider>, CollisionTrigger::SensorCount> sensors;
    std::array<bool, CollisionTrigger::SensorCount> felt{};  ///< since the last step

    Tactic tactic = Tactic::Chase;
    std::vector<Ref<SceneObject>> waypoints;
    size_t waypointIndex = 0;

    bool isWorking = false;
    float speed = 0;          ///< m/s, forwards
    float cruiseVel = 20;     ///< km/h
    float exitBlockTime = 0;  ///< seconds until it tries the door again
    float lastTimeSetDestination = -Infinity;

    bool isStacked = false;
    float stackTimer = 0;  ///< counts up while it crawls, and down while it backs out
    float stackSteerSign = 0;

    SlowUpdateProc slowUpdateProc{[this] { StretchSensors(); }, 0.5f};
};

}  // namespace game
