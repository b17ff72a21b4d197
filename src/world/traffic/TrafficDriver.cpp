/*
 * Steers a vehicle from road point to road point by pushing and turning its body, with the wheels
 * following along. Init must come first, since it sets the vehicle, the route and the sensor box.
 * Physics contacts with that box mark the road as blocked, which brings the wanted speed to 0
 * until the contacts have ceased for a moment. Each frame on the ground then honks, updates the
 * block, picks the lane's target and applies force and steering. A slower update fits the box to
 * the speed and gives up vehicles that are out of range and out of view.
 */
#include "world/traffic/TrafficDriver.h"

#include "camera/CameraManager.h"
#include "core/sectors/SectorManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "vehicles/DrivableVehicle.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

constexpr float KmhPerMps = PilotedVehicle::KmhPerMps;

// Of the vehicle's top speed.
constexpr int SlowestPercent = 20;
constexpr int FastestPercent = 39;

// Metres.
constexpr float ArrivalDistance = 3;
constexpr float SpeedLimitDistance = 30;
constexpr float MinTriggerSize = 2;

// Seconds.
constexpr float StayTimeout = 0.3f;
constexpr float CollideTriggerSpeedCoef = 1.2f;  // of travel that the sensor covers
constexpr float KlaxonTimeoutMin = 3;
constexpr float KlaxonTimeoutMax = 15;
constexpr float CalculateStartSpeedTime = 1;
constexpr float SpawnGrace = 2;

constexpr float LineFollowAccuracy = 0.1f;  // of a lane's width
constexpr float ReturnToLineSpeed = 3;
constexpr float SpeedAccuracy = 0.1f;  // m/s
constexpr float MinSpeedValue = 0.2f;  // of the cruise speed, in the sharpest turn
constexpr float OnBrakeForceRate = 3;
constexpr float AccelerationImitationRate = 0.4f;
constexpr float MinPitch = 0.35f;
constexpr float MaxPitch = 1.1f;

}  // namespace

void TrafficDriver::Init(Body& body, const SceneObject& initialPoint, RoadPoint* from, RoadPoint* to, int lane) {
    car = PilotedVehicle(body);
    fromPoint = from;
    toPoint = to;
    line = lane;
    initPoint = from->Point;
    initTime = Time::SinceSceneLoad();
    IsControlled = true;
    // A driver set up again after DeInit must not start with the block of its last trip.
    roadBlocked = false;
    stayTimeout = 0;
    FindLane();

    Object().SetPose(initialPoint.Position(), initialPoint.Rotation());
    trigger = Object().Find<BoxCollider>();
    // Puts the box just in front of and above the origin: one 2 m deep gets its centre at 1.02 m,
    // so its back lies 0.02 m ahead.
    trigger->SetCenter(trigger->Size() * Vec3(0, 0.51f, 0.51f));

    car.Vehicle->ConstraintsSetup(true);
    cruiseVel = car.RandomCruiseSpeed(SlowestPercent, FastestPercent + 1);
    StartRoutine(DecideStartSpeed());
    car.SetMotorTorque(0);
    car.SetBrakeTorque(0);
    car.StartEngine(EngineAudioSource);
}

void TrafficDriver::DeInit() {
    PilotedVehicle::StopEngine(EngineAudioSource);
    // From here on OnFrame and OnTriggerStay return at once, so neither touches the emptied car.
    IsControlled = false;
    car = {};
}

void TrafficDriver::DisableControll() {
    // With Drive no longer called, nothing replaces the torques set below. Unlike DeInit, this
    // keeps the vehicle attached.
    IsControlled = false;
    car.SetMotorTorque(0);
    car.SetBrakeTorque(car.Configuration().BrakeTorque);
}

void TrafficDriver::DestroyVehicle() {
    TrafficManager::Instance().TrafficVehicleOutOfRange(*car.Vehicle);
}

// Gives the sensor up to a second to see what lies ahead. A vehicle with the same heading lends
// its velocity, so the new one neither rams it nor falls behind; a stop line ends the wait without
// choosing a speed; and if neither turns up, the vehicle gets its cruise speed along the lane.
// Others, such as oncoming vehicles, do not end the wait.
Routine TrafficDriver::DecideStartSpeed() {
    calculateStartSpeed = true;
    lastVehicle = {};
    pseudoObsacleObject = {};
    Vec3 velocity;
    for (float remaining = CalculateStartSpeedTime;; remaining -= Time::Delta()) {
        if (remaining <= 0) {
            velocity = Normalized(target - startLine) * cruiseVel / KmhPerMps;
            break;
        }
        if (lastVehicle && IsZero(lastVehicle->Object().Forward() - car.Object().Forward())) {
            velocity = lastVehicle->MainRigidbody()->Velocity();
            break;
        }
        if (pseudoObsacleObject) break;
        co_await EndOfFrame();
    }
    car.Body->SetVelocity(velocity);
    calculateStartSpeed = false;
}

void TrafficDriver::OnTriggerStay(Collider& other) {
    if (!IsControlled) return;
    // Each contact starts the time again, so the block outlasts the last contact by about 0.3 s
    // and short gaps between contacts do not set the vehicle moving.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (!calculateStartSpeed) return;
    // Each contact overwrites both fields, so DecideStartSpeed sees just the latest one.
    lastVehicle = other.Object().FindAbove<DrivableVehicle>();
    pseudoObsacleObject = other.Object().Layer() == Layer::TrafficPseudoObstacles ? &other.Object() : nullptr;
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    const bool isLimited = Distance(car.Object().Position(), toPoint->Point) < SpeedLimitDistance;
    // Both speeds are in km/h until the division. The point's limit can only lower the cruise
    // speed, and only within 30 m of the point.
    return (isLimited ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) / KmhPerMps;
}

void TrafficDriver::OnFrame() {
    if (!IsControlled || !car.Vehicle || !car.Vehicle->OnGround) return;
    Honk();
    ReleaseBlock();
    Drive();
    // Comes last: it uses the speed that Drive has measured, and may give the vehicle up.
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::Honk() {
    // A free road keeps resetting the wait, so the first honk comes after about 3 s of standing
    // blocked, and later ones at random gaps of 3 to 15 s.
    klaxonTimeout = roadBlocked ? klaxonTimeout - Time::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout >= 0) return;
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), TypeOfSound::Klaxon);
    klaxonTimeout = Random().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::ReleaseBlock() {
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= Time::Delta();
    }
}

void TrafficDriver::FindLane() {
    TrafficManager::Instance().CalcTargetPoint(fromPoint, toPoint, line, startLine, target);
}

void TrafficDriver::Drive() {
    const Vec3 position = car.Object().Position();
    if (Distance(position, target) < ArrivalDistance) {
        // The new route needs FindLane at once, as the direction below is taken from startLine and
        // target.
        TrafficManager::GetNextRoute(fromPoint, toPoint, line);
        FindLane();
    }
    const Vec3 along = Normalized(target - startLine);
    Vec3 direction = Normalized(target - position);
    float alignment = Dot(direction, car.Object().Forward());

    // Level: the lanes lie half a metre above the road, and the vehicle's origin on it.
    const float offLine = Length(Cross(Flat(target - position), along));
    if (offLine > TrafficManager::Instance().RoadLineSize * LineFollowAccuracy) {
        const Vec3 sideways = Cross(along, Axis::Up);
        // The dot product tells how far, and to which side, the direction already leans, so the
        // sum makes that lean about four times as large. With the target 20 m ahead and 1 m aside,
        // it grows from 0.05 to about 0.2, and the vehicle returns to its lane well before the
        // target.
        direction = Normalized(direction + sideways * ReturnToLineSpeed * Dot(sideways, direction));
        alignment /= 2;
    }

    speed = car.ForwardSpeed();
    // Turns are taken slower: at a cruise speed of 10 m/s, a target straight ahead keeps 10, the
    // same while off the line gives 5, and one at a right angle 2. The lower bound keeps the
    // vehicle moving, or it could never come round.
    Pull(CalcCurrentCruiseVel() * std::max(std::abs(alignment), MinSpeedValue));
    Steer(direction);
    car.Vehicle->ApplyStabilization(Time::Delta() * PilotedVehicle::StabilizationForce);
}

void TrafficDriver::Pull(float desiredSpeed) {
    const float delta = Time::Delta();
    // Full forwards, full backwards or nothing; within 0.1 m/s of the wanted speed it coasts,
    // which avoids flipping between the two.
    const float throttle = std::abs(desiredSpeed - speed) > SpeedAccuracy ? Sign(desiredSpeed - speed) : 0;
    const bool isBraking = Sign(throttle) * Sign(speed) < 0;
    // Drops to 0 at a stop and then climbs slowly, so each start is gentle. The motor torque below
    // is 0 as well while a stop is wanted.
    accelerationImitation = desiredSpeed == 0 ? 0 : Lerp(accelerationImitation, 1, delta * AccelerationImitationRate);
    onBrakeForceMultiplier =
        isBraking ? Lerp(onBrakeForceMultiplier, PilotedVehicle::OnBrakeForceMultiplier, delta * OnBrakeForceRate) : 0;
    if (EngineAudioSource) {
        // The pitch rises with the effort up to 0.75, where 0.75 + 0.35 reaches the upper bound of
        // 1.1.
        const float pitch = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
        EngineAudioSource->Pitch = Lerp(EngineAudioSource->Pitch, pitch, delta);
    }

    const VehicleSpecific& model = car.Configuration();
    // At 8 m/s with a wanted speed of 0, the throttle is -1 against the motion, so the growing
    // brake multiplier sets the force. The acceleration value would be 0 here and could not stop
    // the vehicle.
    const float effort = isBraking ? onBrakeForceMultiplier : accelerationImitation;
    car.Body->AddRelativeForce(Axis::Forward * (throttle * static_cast<float>(model.PullForce) * delta * effort));
    car.SetMotorTorque(accelerationImitation * delta * throttle * static_cast<float>(model.EngineTorque));
}

void TrafficDriver::Steer(Vec3 direction) {
    const VehicleSpecific& model = car.Configuration();
    const float steer = car.Rightwards(direction);
    // The body is turned directly, so a model without steered wheels still follows the lane. The
    // sign of the speed reverses the turn when rolling backwards, as with a real car.
    car.Body->AddRelativeTorque(Axis::Up *
                                (Sign(speed) * steer * static_cast<float>(model.RotateForce) * Time::Delta()));
    if (car.SteeredWheels.empty()) return;
    const float angle = car.SteerAngle(steer * static_cast<float>(model.SteerMaxAngle), speed);
    car.Vehicle->SteerStabilization(angle);
    car.SetSteerAngle(angle);
}

void TrafficDriver::SlowUpdate() {
    // At 10 m/s the box reaches 12 m ahead, with its centre at 6; below about 1.7 m/s it stays 2 m
    // long.
    const float reach = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
    trigger->SetSize({trigger->Size().x, trigger->Size().y, reach});
    trigger->SetCenter({0, trigger->Center().y, reach / 2});
    if (!IsInRange() && !CameraManager::Instance()->IsInCameraFrustrum(car.Object().Position())) DestroyVehicle();
}

bool TrafficDriver::IsInRange() const {
    const SectorManager& grid = SectorManager::Instance();
    // The start point counts for the first 2 s, so a vehicle placed just outside the active
    // sectors has time to drive in. After that only its own position counts.
    return grid.IsInActiveSector(car.Object().Position()) ||
           (Time::SinceSceneLoad() - initTime < SpawnGrace && grid.IsInActiveSector(initPoint));
}

}  // namespace game
