/*
 * Drives a borrowed vehicle by pushing its body and working its wheels, either after the hero or
 * round a list of waypoints. In a physics step the tactic turns a direction into a throttle and
 * steer command, the trigger boxes correct it, the back-out manoeuvre may replace it, and the
 * result goes to the body and the wheels. The boxes report through `OnSensorStay` between steps,
 * and what they felt is wiped once used. `InitChase` or `InitWaypointTour` has to come first,
 * since the rest relies on `car`; `DeInit` lets go of the vehicle and resets the state for the
 * next one.
 */
#include "vehicles/ai/Autopilot.h"

#include "core/pool/PoolManager.h"
#include "core/session/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "npc/BaseNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/drivers/DummyDriver.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

using enum CollisionTrigger::Sensor;

constexpr float KmhPerMps = PilotedVehicle::KmhPerMps;

constexpr float SteerMaxAngle = 60;
constexpr float RotateForce = 10'000;
constexpr float TankRotateFactor = 2000;
constexpr float PullForce = 300'000;
constexpr float EngineTorque = 10'000;
constexpr float BrakeTorque = 10;

// Metres.
constexpr float CheckDistance = 10;
constexpr float CheckChaseDistance = 2;
// Beyond this a chase follows the navigation route instead of heading straight for the hero. It is
// also how far `PlanRouteTo` searches for ground.
constexpr float NavigatorToUseDistance = 30;
constexpr float TargetForwardShift = 5;
constexpr float PathSampleDistance = 50;

// km/h
constexpr float SpeedAccuracy = 5;
constexpr float StackVelocity = 3;
constexpr float MaxTargetVelocityToDrop = 5;

// m/s
constexpr float MaxSensorVelocity = 50;
constexpr float MaxOwnSpeedToDrop = 5;
constexpr float PullingAwaySpeed = 5;  // less one for each metre of distance

// Seconds.
constexpr float StackTimeToAction = 3;
constexpr float OneWayTime = 1;
constexpr float ExitBlockedCheckFreq = 2;
constexpr float ReplanTime = 1;
constexpr float SensorSizeVelocityFactor = 0.6f;

constexpr float TurningRoundShare = 0.1f;  // of the cruise speed
constexpr float FollowingShare = 0.95f;    // of the present speed
constexpr float Swerve = 0.5f;

// Of the vehicle's top speed, on a tour.
constexpr int SlowestPercent = 20;
constexpr int FastestPercent = 69;

// By sensor.
constexpr float SensorsExpanders[] = {2, 1, 1, 1, 1};
constexpr float SensorsShift[] = {0, 0, 0, 3, 3};

// While he drives, his vehicle's body stands in for his own, so the chase reads that body's speed,
// place and heading.
const Body& HerosBody() {
    const PlayerInteractionsManager& hero = *PlayerInteractionsManager::Instance();
    return hero.IsDrivingAVehicle() ? *hero.LastDrivableVehicle->MainRigidbody()
                                    : *hero.Player()->Object().Find<Body>();
}

/// Whom the officer who gets out is to fight: the hero while the police still want him, as the tank's gun does, and
/// nobody once they have forgiven him. A chase outlives the wanted level that sent it, and its officer would otherwise
/// shoot a man whose stars are gone.
Ref<HitEntity> WantedHero() {
    if (!FactionsManager::Instance().IsHeroWanted()) return {};
    return PlayerInteractionsManager::Instance()->Player();
}

}  // namespace

void CollisionTrigger::OnTriggerStay(Collider& other) {
    if (!autopilot) autopilot = Object().FindAbove<Autopilot>();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

// Starting and stopping

void Autopilot::OnCreate() {
    // The search includes objects that are off, because `DeInit` leaves the agent's object that
    // way.
    agent = Object().FindBelow<NavAgent>(Search::IncludeOff);
    if (!agent && GameManager::ShowDebugs) Log::Error("The navigation agent of {} was not found", Object().Name);
    engineAudioSource = Object().Find<AudioSource>();
    for (const Ref<CollisionTrigger>& sensor : Triggers->FindAllBelow<CollisionTrigger>()) {
        // Indexed by the sensor's number, as are `felt`, `SensorsExpanders` and `SensorsShift`, so
        // their order has to follow the enum. One box of each kind must exist, since
        // `PlaceSensors` uses all five unchecked.
        sensors[static_cast<int>(sensor->SensorType)] = sensor->Object().Find<BoxCollider>();
    }
}

void Autopilot::Init(Tactic newTactic, Body& vehicleBody) {
    tactic = newTactic;
    car = PilotedVehicle(vehicleBody);
    car.StartEngine(engineAudioSource);
    car.SetBrakeTorque(0);
    PlaceSensors();
    // Moved before it is switched on, so that the agent starts from the vehicle and not from where
    // its last job ended.
    agent->Object().SetPosition(car.Object().Position());
    agent->Object().SetOn(true);
    isWorking = true;
}

void Autopilot::InitChase(Body& vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = car.Vehicle->MaxSpeed;
    // The chase begins at a run. With a top speed of 150 km/h it starts at min(150, 100) / 3.6,
    // about 27.8 m/s, though `cruiseVel` stays 150.
    vehicleBody.SetVelocity(car.Object().Forward() * std::min(cruiseVel, PilotedVehicle::SpeedLimit) / KmhPerMps);
    // Raised last, so that listeners such as the tank's gun find the vehicle and the autopilot
    // ready.
    m_OnInit();
}

void Autopilot::InitWaypointTour(std::vector<Ref<SceneObject>> tour, Body& vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(tour);
    waypointIndex = 0;
    if (waypoints.size() > 1) {
        // The tour is joined at the waypoint nearest to the vehicle, not at the first in the list.
        const auto nearest = std::ranges::min_element(waypoints, {}, [this](const Ref<SceneObject>& waypoint) {
            return Distance(waypoint->Position(), car.Object().Position());
        });
        waypointIndex = static_cast<size_t>(nearest - waypoints.begin());
        agent->SetDestination((*nearest)->Position());
    }
    // The upper bound is excluded, hence the + 1: the share drawn is 20 to 69 percent.
    cruiseVel = car.RandomCruiseSpeed(SlowestPercent, FastestPercent + 1);
}

void Autopilot::DeInit() {
    isWorking = isStacked = DriverExit = DriverWasKilled = false;
    agent->Object().SetOn(false);
    speed = stackTimer = exitBlockTime = stackSteerSign = 0;
    felt = {};
    PilotedVehicle::StopEngine(engineAudioSource);
    // The wheels are released while `car` still refers to them; once it is emptied below, they are
    // out of reach.
    car.SetBrakeTorque(0);
    car.SetMotorTorque(0);
    car.SetSteerAngle(0);
    car = {};
    waypoints.clear();
    instanceDriver = {};
    m_DeInit();
}

void Autopilot::Halt() {
    isWorking = false;
    car.Body->SetVelocity({});
    car.SetMotorTorque(0);
    car.SetBrakeTorque(BrakeTorque);
    agent->Stop();
}

void Autopilot::DropPassangers() {
    // Sets the flag and tests its old value in one go, so a second call cannot put the driver out
    // twice.
    if (std::exchange(DriverExit, true)) return;
    Halt();
    if (const Ref<DummyDriver> driver = car.Vehicle->DummyDriver) {
        DriverWasKilled = driver->DriverDead;
        driver->InitOutOfVehicle(false, WantedHero(), false);
        driver->DummyExitEvent.Add(this, &Autopilot::OnDriverOut);
        car.Vehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        // Asked for after `InitOutOfVehicle`. It may be empty, which the code below allows for.
        instanceDriver = driver->InitedStatusNPC();
    }

    TrafficManager& traffic = TrafficManager::Instance();
    if (instanceDriver) instanceDriver->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
    // The police slot is freed at once if nobody got out alive. Otherwise the officer on foot
    // keeps it until he goes back to the pool.
    if (!instanceDriver || DriverWasKilled) return traffic.FreeCopVehicleSlot();
    PoolManager::Instance().AddBeforeReturnEvent(instanceDriver, {&traffic, &TrafficManager::FreeCopVehicleSlot});
}

/// He stands some seconds after the car stopped, and the police may have forgiven the hero in the meantime: he then
/// goes his way, as officers do when the police call off a hunt.
void Autopilot::OnDriverOut() {
    if (!instanceDriver || instanceDriver->IsDead() || !instanceDriver->IsActive() || WantedHero()) return;
    BaseNPC& officer = *instanceDriver.As<HumanoidStatusNPC>()->BaseNPC;
    officer.ChangeController(officer.QuietControllerType);
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver) instanceDriver->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
}

// The sensors

void Autopilot::PlaceSensors() {
    const float width = car.Configuration().MaxWidth;
    const float height = car.Configuration().MaxHeight;
    const auto place = [&](CollisionTrigger::Sensor sensor, float x, float boxWidth) {
        Box(sensor).Object().SetLocalPosition({x, height / 2, 0});
        Box(sensor).SetSize({boxWidth, height, 0});
    };
    // The front box and its two neighbours cover the vehicle's width without a gap. At 2.5 m wide,
    // the front one spans -0.625 to 0.625, and the right one is centred on 0.9375 and spans 0.625
    // to 1.25, where the blocking box begins.
    const float side = (width / 2 + width / 4) / 2;
    const float blockingWidth = Box(LeftBlocking).Size().x;
    place(Front, 0, width / 2);
    place(Right, side, width / 4);
    place(Left, -side, width / 4);
    place(RightBlocking, (width + blockingWidth) / 2, blockingWidth);
    place(LeftBlocking, -(width + blockingWidth) / 2, blockingWidth);
    StretchSensors();
}

void Autopilot::StretchSensors() {
    // The boxes reach further ahead with speed. At 20 m/s the reach is 12 m, which makes the front
    // box 24 m long, the side ones 12 m and the blocking ones 12 + 3 = 15 m. At a standstill only
    // the blocking ones keep a length, 3 m.
    const float reach = SensorSizeVelocityFactor * std::min(std::abs(speed), MaxSensorVelocity);
    for (size_t i = 0; i < sensors.size(); ++i) {
        BoxCollider& box = *sensors[i];
        const float length = reach * SensorsExpanders[i] + SensorsShift[i];
        box.SetSize({box.Size().x, box.Size().y, length});
        // Shifted by half its length, so that it grows forwards from the vehicle's origin and not
        // both ways.
        box.SetCenter({0, 0, length / 2});
    }
}

void Autopilot::OnSensorStay(const Collider& other, CollisionTrigger::Sensor sensor) {
    if (!isWorking) return;
    if (const Ref<Body> body = other.AttachedBody()) {
        // Something that moves off fast enough for its distance is no obstacle. At 4 m it must
        // gain more than 1 m/s. At 10 m the limit is -5, so even a car being closed on at 3 m/s is
        // ignored, while a standing one approached at 10 m/s is felt. Colliders without a body
        // skip this test.
        const float pullingAway = Dot(body->Velocity() - car.Body->Velocity(), car.Object().Forward());
        if (pullingAway > PullingAwaySpeed - Distance(body->Object().Position(), car.Object().Position())) return;
    }
    felt[static_cast<int>(sensor)] = true;
}

// Driving

void Autopilot::OnPhysicsStep() {
    if (!isWorking) return;
    if (car.Vehicle->DeepInWater) return Halt();
    if (car.Vehicle->controller) return DropPassangers();  // the hero has taken the wheel

    slowUpdateProc.ProceedOnFixedUpdate();
    speed = car.ForwardSpeed();
    // Time spent below 3 km/h adds up until it passes 3 s. From then on the same timer belongs to
    // `ProceedStack`, which counts it down, so it must not be raised here.
    if (!isStacked && car.Body->Speed() * KmhPerMps < StackVelocity) {
        stackTimer += Time::Delta();
        isStacked = stackTimer > StackTimeToAction;
    }
    tactic == Tactic::Chase ? ChaseFixedUpdate() : WaypointTourFixedUpdate();
    if (!isWorking) return;  // it may be back in its pool

    car.Vehicle->ApplyStabilization(Time::Delta() * PilotedVehicle::StabilizationForce);
    // Cleared after use, because the triggers can only set a flag and an obstacle left behind
    // would otherwise be felt for good.
    felt = {};
}

void Autopilot::ChaseFixedUpdate() {
    const Body& target = HerosBody();
    const float distance = Length(Flat(target.Object().Position() - car.Object().Position()));
    Command command;
    if (distance < MaxDistanceToDrop && target.Speed() * KmhPerMps < MaxTargetVelocityToDrop) {
        // Beside a hero who has stopped it brakes to 0 and turns to face the way he faces, instead
        // of steering at him.
        command = ProceedSensors(car.Rightwards(target.Object().Forward()), 0);
        // `Halt` has already stopped the vehicle and put its brakes on, so no throttle may follow.
        if (TryToDrop()) return;
    } else {
        command = ProceedStack(Pursue(target.Object()));
    }
    ThrottleFixedUpdate(command.Throttle);
    SteeringFixedUpdate(command.Steer);
    if (exitBlockTime > 0) exitBlockTime -= Time::Delta();
}

Autopilot::Command Autopilot::Pursue(const SceneObject& target) {
    const Vec3 position = car.Object().Position();
    // It aims 5 m in front of the hero, to head him off rather than trail him.
    const Vec3 aim = target.Position() + target.Forward() * TargetForwardShift;
    Vec3 direction = aim - position;
    if (Length(Flat(target.Position() - position)) > NavigatorToUseDistance) {
        PlanRouteTo(aim);
        direction = agent->DesiredVelocity();
    }
    float steer = car.Rightwards(direction);
    float wantedSpeed = cruiseVel;
    // A target almost straight behind gives a sideways share near 0, which would hardly turn the
    // vehicle. It goes to full steering instead, at a tenth of the cruise speed.
    if (Dot(direction, car.Object().Forward()) < 0) {
        steer = Sign(steer);
        wantedSpeed *= TurningRoundShare;
    }
    return ProceedSensors(steer, Distance(Flat(position), aim) < CheckChaseDistance ? 0 : wantedSpeed);
}

bool Autopilot::TryToDrop() {
    if (speed >= MaxOwnSpeedToDrop || exitBlockTime > 0) return false;
    // Set before the checks, so that a blocked door or unsuitable ground also costs 2 s before the
    // next try.
    exitBlockTime = ExitBlockedCheckFreq;
    Vec3 wayOut;
    if (car.Vehicle->GetVehicleType() == VehicleType::Tank ||
        car.Vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, car.Object(), wayOut, true)) {
        return false;
    }
    const std::optional<NavHit> ground = agent->SamplePathPosition(AllNavAreas, PathSampleDistance);
    // Nobody is let out where no ground is found or where it is water.
    if (!ground || (ground->Mask & MaskOf(NavArea::Water))) return false;
    DropPassangers();
    return true;
}

void Autopilot::WaypointTourFixedUpdate() {
    if (waypoints.empty()) return;
    if (Distance(car.Object().Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        // Wraps round: with four waypoints, 3 is followed by 0.
        waypointIndex = (waypointIndex + 1) % waypoints.size();
        PlanRouteTo(waypoints[waypointIndex]->Position());
    }
    const Vec3 direction = agent->DesiredVelocity();
    const float steer = car.Rightwards(direction);
    const bool isBehind = Dot(direction, car.Object().Forward()) < 0;
    // The back-out manoeuvre has the last word, as `ProceedSensors` gives no throttle while the
    // vehicle is stuck.
    const Command command = ProceedStack(ProceedSensors(isBehind ? Sign(steer) : steer, cruiseVel));
    ThrottleFixedUpdate(command.Throttle);
    SteeringFixedUpdate(command.Steer);
}

void Autopilot::PlanRouteTo(Vec3 destination) {
    // The tactics may ask in each step, but a route is planned at most once a second. The time
    // starts at minus infinity, so the first request passes.
    if (Time::Now() - lastTimeSetDestination < ReplanTime) return;
    lastTimeSetDestination = Time::Now();
    if (agent->SetDestination(destination)) return;
    // It lies in a wall or on a roof, and without a path the vehicle would race straight on.
    if (const auto ground =
            Navigation::NearestPoint(WithY(destination, car.Object().Position().y), NavigatorToUseDistance)) {
        agent->SetDestination(ground->Position);
    }
}

Autopilot::Command Autopilot::ProceedSensors(float steer, float wantedSpeed) const {
    if (isStacked) return {0, steer};
    // At 40 km/h it now wants 38, and (38 - 40) / 5 gives a gentle brake of -0.4.
    if (Feels(Front)) wantedSpeed = speed * KmhPerMps * FollowingShare;
    // A side that is blocked may not be steered towards; with both blocked, the two clamps leave
    // 0.
    if (Feels(RightBlocking)) steer = Clamp(steer, -1, 0);
    if (Feels(LeftBlocking)) steer = Clamp(steer, 0, 1);
    // It swerves away from what is ahead on one side only if the other side is free.
    if (Feels(Left) && !Feels(RightBlocking)) {
        steer += Swerve;
    } else if (Feels(Right) && !Feels(LeftBlocking)) {
        steer -= Swerve;
    }
    // Full throttle until 5 km/h below the wanted speed, then less in proportion; above it the
    // value turns negative and brakes.
    return {Clamp((wantedSpeed - speed * KmhPerMps) / SpeedAccuracy, -1, 1), Clamp(steer, -1, 1)};
}

Autopilot::Command Autopilot::ProceedStack(Command command) {
    if (!isStacked) return command;
    if (stackTimer > 0) {
        stackTimer -= Time::Delta();
    } else {
        isStacked = false;
        stackSteerSign = 0;
        return command;
    }
    // Chosen once for the whole manoeuvre. Backing with the wheels turned away from the goal
    // swings the nose towards it, and the last leg then steers to it forwards.
    if (stackSteerSign == 0) stackSteerSign = -Sign(command.Steer);
    // The timer runs down from about 3 s: it backs for roughly two seconds and drives forwards in
    // the last. At 2.5 the sum is 2.5 - 1 = 1.5, so it backs; at 0.8 it is 0.8, so it goes
    // forwards.
    const bool isLastLeg = stackTimer - std::trunc(stackTimer / 2) <= OneWayTime;
    return isLastLeg ? Command{1, -stackSteerSign} : Command{-1, stackSteerSign};
}

void Autopilot::ThrottleFixedUpdate(float throttle) {
    // A push against the present motion is braking and counts threefold. At -0.4 in a 0.02 s step
    // it is 0.4 * 300,000 * 0.02 * 3 = 7200 backwards.
    const float effort = Sign(throttle) * Sign(speed) < 0 ? PilotedVehicle::OnBrakeForceMultiplier : 1;
    car.Body->AddRelativeForce(Axis::Forward * (throttle * PullForce * Time::Delta() * effort));
    car.SetMotorTorque(Time::Delta() * throttle * EngineTorque);
}

void Autopilot::SteeringFixedUpdate(float steer) {
    const float factor = car.Vehicle->GetVehicleType() == VehicleType::Tank ? TankRotateFactor : 1;
    // The sign of the speed flips the turn in reverse, as with real steered wheels, and at a
    // standstill there is nothing to flip.
    car.Body->AddRelativeTorque(Axis::Up * (Sign(speed) * steer * RotateForce * Time::Delta() * factor));
    car.SetSteerAngle(Clamp(car.SteerAngle(steer * SteerMaxAngle, speed), -SteeringLock, SteeringLock));
}

}  // namespace game
