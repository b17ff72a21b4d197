/*
 * Turns the player's two axes into the motion and sound of a car. Each frame aims the steered
 * wheels; each physics step reads the speed, decides whether the pedal brakes, picks a gear, sets
 * the engine's note and then pushes. The steps hand `speed`, `isBraking`, the gear and
 * `gearEffect` to one another, so their order matters. `Init` has to come first, as it finds the
 * wheels and derives the width of a gear from the top speed.
 */
#include "vehicles/controllers/CarController.h"

#include "core/pool/PoolManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "player/stats/StatsManager.h"
#include "ui/controls/Controls.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game {
namespace {

constexpr float SteerMaxAngle = 30;
constexpr float BrakeTorque = 100;  // of a stopped car
constexpr float LockingBrakeTorque = 800'000;

// These are multiplied by the step's length.
constexpr float EngineTorque = 30'000;
constexpr float PullForce = 800'000;
constexpr float RotateForce = 1000;
constexpr float StabilizationForce = 3'000'000;

constexpr int GearsCount = 6;
constexpr float lastGearOverallPercentage = 0.3f;
constexpr float GearEffectAfterShift = 0.5f;
constexpr float ShiftingThrottle = 0.2f;
constexpr float IdleThrottle = 0.1f;
constexpr float StartPitch = 0.7f;
constexpr float PitchGlideRate = 5;  // per second

constexpr float normalizedImpactAngle = 0.7f;  // a cosine
constexpr float minScratchVelocity = 3;
constexpr float ScratchSeconds = 1;

}  // namespace

void CarController::Init(game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    wheels = vehicle.Object().FindAllBelow<Wheel>();
    const auto steering = vehicle.Object().Find<SteeringWheels>();
    steerWheels = steering ? steering->Wheels : std::vector<Ref<Wheel>>();
    // Lets go of the brake that `StopVehicle` left on after the last ride. The wheels must have
    // been found by now.
    SetWheelTorques(0, 0);
    carSpecific = VehicleSpecific.As<CarSpecific>();
    SetUpSounds();

    const float top = CalcMaxSpeed(false);
    // At a top speed of 200 km/h a gear spans 200 * 0.7 / 5 = 28 km/h, and the last one begins at
    // 140. The time-out is then 200 / (28 * 6), about 1.2 s, and it is the same for other top
    // speeds, since they cancel out.
    speedToNextGear = top * (1 - lastGearOverallPercentage) / (GearsCount - 1);
    shiftGearTimeOut = top / (speedToNextGear * GearsCount);
    currGear = 0;
    gearEffect = 1;
    speed = averageSpeed = shiftGearTimer = 0;
}

void CarController::DeInit(Listener<> callbackAfterDeInit) {
    // Has to precede `wheels.clear()`: the brake is set through that list, and an empty one would
    // leave the car free to roll.
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    if (BrakeAudioSource) BrakeAudioSource->Stop();
    // Stops the driving step too, whose next `Push` would take the brake off again.
    IsInitialized = false;
    wheels.clear();
    engineEnabled = true;
    if (carSpecific) carSpecific->SetFading(true);  // he is out, and the camera is his again
    if (!AnimatesDoor(*DrivableVehicle)) return VehicleController::DeInit(std::move(callbackAfterDeInit));

    if (carSpecific->DoorAnim) carSpecific->DoorAnim->SetTrigger("outvehicle");
    carSpecific->SwingDoor(VehicleDoor::LeftDoor, false);
    DeferredDeInit(carSpecific->GetOutAnimationTime, std::move(callbackAfterDeInit));
}

void CarController::Animate(game::DrivableVehicle& vehicle) {
    if (!AnimatesDoor(vehicle)) return;
    if (carSpecific->DoorAnim) carSpecific->DoorAnim->SetTrigger("CloseDoor");
    carSpecific->SwingDoor(VehicleDoor::LeftDoor, true);
}

// Also the null check for its callers, which use `carSpecific` freely once this is true. `Init`
// fills that in, so the order of the two matters.
bool CarController::AnimatesDoor(const game::DrivableVehicle& vehicle) const {
    return carSpecific && carSpecific->CarAnimator && vehicle.AnimateGetInOut;
}

float CarController::CalcMaxSpeed(bool isReverse) const {
    // Reverse gets half: a `MaxSpeed` of 200 with a stat of 1 gives 200 km/h ahead and 100 back.
    return DrivableVehicle->MaxSpeed / (isReverse ? 2 : 1) * PlayerStat(StatsList::DrivingMaxSpeed);
}

float CarController::CalcSpeedKmh() const {
    return DrivableVehicle->Speed();
}

bool CarController::OnGround() const {
    // With no wheels, as after `DeInit`, this is true while `AnyWheelGrounded` is false.
    return std::ranges::all_of(wheels, &Wheel::IsGrounded);
}

bool CarController::AnyWheelGrounded() const {
    return std::ranges::any_of(wheels, &Wheel::IsGrounded);
}

// Driving

void CarController::OnFrame() {
    if (!IsInitialized) return;
    for (const Ref<Wheel>& wheel : steerWheels) wheel->SteerAngle = Controls::GetAxis("Horizontal") * SteerMaxAngle;
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized) return;
    speed = CalcSpeedKmh();
    const float pedal = Controls::GetAxis("Vertical");
    // Judged by the pedal and not by the throttle, so that a car with its engine off can still
    // brake.
    isBraking = pedal * std::trunc(speed) < 0;  // below 1 km/h it pushes the other way instead
    BrakeEffect();

    const float throttle = engineEnabled ? pedal : 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    // Sinking, it keeps the brakes that `Drowning` has just put on.
    if (!IsDrowning() && (std::abs(speed) < CalcMaxSpeed(speed < 0) || throttle * speed < 0)) Push(throttle);

    const float steer = Controls::GetAxis("Horizontal");
    // The sign of the speed reverses the turn when backing, so the same stick swings the nose the
    // other way.
    MainRigidbody->AddRelativeTorque(Axis::Up * Sign(speed) * steer * RotateForce * Time::Delta());
    DrivableVehicle->ApplyStabilization(Time::Delta() * StabilizationForce);
}

// The body is pushed only while every wheel touches, so a car in the air gains no speed; the
// wheels get their torques either way. When braking, the throttle opposes the motion, so the push
// slows the car along with the locked wheels.
void CarController::Push(float throttle) {
    if (OnGround()) {
        const float power = gearEffect * DrivableVehicle->Acceleration * PlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddRelativeForce(Axis::Forward * throttle * PullForce * Time::Delta() * power);
    }
    if (isBraking) {
        SetWheelTorques(0, LockingBrakeTorque);
    } else {
        // At full throttle each of four wheels gets 30,000 / 4 = 7,500, times the step's length.
        // The zero releases a brake set earlier.
        SetWheelTorques(throttle * EngineTorque / static_cast<float>(wheels.size()) * Time::Delta(), 0);
    }
}

void CarController::SetWheelTorques(float motor, float brake) {
    for (const Ref<Wheel>& wheel : wheels) {
        wheel->MotorTorque = motor;
        wheel->BrakeTorque = brake;
    }
}

// The brake holds only when nobody drives: while `IsInitialized` is true, the next `Push` writes
// its own torques over it.
void CarController::StopVehicle(bool inMoment) {
    if (inMoment) MainRigidbody->SetVelocity({});
    SetWheelTorques(0, BrakeTorque);  // the motor too: it is stronger than this brake, and would drive the empty car on
    DrivableVehicle->GetVehicleStatus()->MainCollider->Material = standartFrictionMaterial;
}

void CarController::Drowning() {
    if (!IsInitialized) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    // Locked: with a parked car's brake, one that plunged in at speed would roll on along the sea bed for 100 m.
    SetWheelTorques(0, LockingBrakeTorque);
}

// Shifts at most one gear and then waits out the time-out. The early return freezes `gearEffect`
// as well, so the weak push after an up-shift lasts for the whole time-out before it starts to
// recover. Coasting with less than 0.2 of throttle keeps both the gear and the effect.
void CarController::ShiftGears(float throttle) {
    shiftGearTimer -= Time::Step;
    if (shiftGearTimer > 0 || std::abs(throttle) < ShiftingThrottle || std::abs(speed) < 0.1f) return;

    const auto gear = static_cast<float>(currGear);
    const float gearStart = speedToNextGear * (gear - 1);
    // In gear 2 at 42 km/h, with gears of 28, this is 1 - 0.5 * (2 / 6 + 14 / 28) = 0.58, so the
    // effect closes its gap to 1 at that rate per second. It is slower in a higher gear and
    // further into it.
    float recovery = 1 - 0.5f * (gear / GearsCount + (speed - gearStart) / speedToNextGear);
    if (speed <= 0 && currGear != 0) {
        // Gear 0 serves for reverse too, so a car that stops or rolls back drops straight to it
        // from whichever gear it was in.
        ChangeGear(0);
        recovery = 1;
    } else if (currGear < GearsCount && speed > speedToNextGear * std::max(gear, 1.f)) {
        // Gears 0 and 1 share a threshold: at 30 km/h it goes to 1 and, after the time-out, on to
        // 2.
        ChangeGear(currGear + 1);
        gearEffect = GearEffectAfterShift;
    } else if (currGear >= 2 && speed + speedToNextGear / 2 < gearStart) {
        // Half a gear of slack keeps it from shifting to and fro: with gears of 28, the third
        // comes in above 56 km/h and goes out below 42.
        ChangeGear(currGear - 1);
    }
    gearEffect = Lerp(gearEffect, 1, std::abs(recovery) * Time::Step);
}

void CarController::ChangeGear(int gear) {
    currGear = gear;
    shiftGearTimer = shiftGearTimeOut;
}

// Sounds and effects

void CarController::SetUpSounds() {
    const TemplateOf<VehicleSound>& sounds = DrivableVehicle->SoundsPrefab;
    engineSounds = sounds ? sounds->EngineSounds : AudioClips();
    gearShiftSound = sounds ? sounds->GearShiftSound : nullptr;
    if (!carSpecific) return;

    // The car's own sounds win; the vehicle's stay in place for those it lacks.
    if (!carSpecific->EngineSounds.empty()) engineSounds = carSpecific->EngineSounds;
    if (carSpecific->GearShiftSound) gearShiftSound = carSpecific->GearShiftSound;
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->Clip = carSpecific->BrakeSound;
        BrakeAudioSource->Loop = true;
    }
    if (EngineAudioSource) EngineAudioSource->Pitch = StartPitch;
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!EngineAudioSource) return;
    averageSpeed = Lerp(averageSpeed, speed, Time::Step);
    const float offset = carSpecific ? carSpecific->PitchOffset : 0;
    const bool isHighGear = currGear > 1;
    const float low = offset + (isHighGear ? 0.45f : 0.4f);
    const float high = offset + (isHighGear ? 2 : 1.5f);
    // With no offset, 56 km/h gives 56 / 56 = 1 in gear 2 but 56 / 84 = 0.67 in gear 3, so an
    // up-shift drops the note. In gears 0 and 1 it climbs from 0.4 at rest to 0.8 at 28 km/h.
    const float target = isHighGear ? offset + averageSpeed / (speedToNextGear * static_cast<float>(currGear))
                                    : low + low * (std::abs(averageSpeed) / speedToNextGear + offset);

    const bool isIdle = std::abs(throttle) < IdleThrottle;
    // Once idling or braking has set `reducePitch`, the next throttle makes the note glide until
    // it is within 0.01 of its target. After that it follows the target directly, smoothed only by
    // `averageSpeed`.
    const bool glides = !isIdle && reducePitch;
    if (!isIdle) ProceedEngineSound(currGear);
    if (isIdle || isBraking) reducePitch = true;

    float& pitch = EngineAudioSource->Pitch;
    if (isBraking) {
        pitch = Lerp(pitch, low, PitchGlideRate * Time::Step);
    } else if (glides) {
        pitch = Clamp(Lerp(pitch, target, PitchGlideRate * Time::Step), low, high);
        reducePitch = std::abs(pitch - target) > 0.01f;
    } else {
        // Off the ground the speed no longer sets the note; it drifts to half of `high`, which
        // without an offset is 0.75 in the low gears and 1 in the others.
        pitch = OnGround() ? Clamp(target, low, high) : Lerp(pitch, high / 2, high * Time::Step);
    }
    // The volumes are left alone: each source's sound controller keeps it at its share of the player's setting.
}

void CarController::ProceedEngineSound(int gear) {
    if (engineSounds.empty()) return;
    // Gears beyond the last clip share it: with three clips, gears 2 to 6 play the third. The
    // shift sound goes by the clip, so it is silent between those.
    const AudioClip* clip = engineSounds[std::min<size_t>(gear, engineSounds.size() - 1)];
    if (clip != EngineAudioSource->Clip) {
        PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), gearShiftSound, 1);
        EngineAudioSource->Clip = clip;
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    if (BrakeAudioSource) {
        // The sound starts only above one gear's width of speed, but then carries on below it
        // until the braking ends or a wheel leaves the ground.
        if (!isBraking || !OnGround()) {
            BrakeAudioSource->Stop();
        } else if (!BrakeAudioSource->IsPlaying() && std::abs(speed) > speedToNextGear) {
            BrakeAudioSource->Play();
        }
    }
    for (const Ref<SceneObject>& light : carSpecific->Taillights) light->SetOn(isBraking);
}

// Sparks need a slide along the surface, not a blow into it. A contact at speed 10 and 30 degrees
// to the surface slides at 8.7 with a cosine of 0.87, and sparks; at 60 degrees it still slides at
// 5, but the cosine of 0.5 rules it out.
void CarController::Particles(const Contact& contact) {
    const Vec3 relative = contact.RelativeVelocity;
    const Vec3 along = Normalized(ProjectOnPlane(relative, contact.Normal));
    const bool scrapes =
        std::abs(Dot(along, relative)) > minScratchVelocity && Dot(along, Normalized(relative)) > normalizedImpactAngle;
    if (!scrapes || !ScratchParticles) return;
    PoolManager& pool = PoolManager::Instance();
    pool.ReturnToPoolWithDelay(pool.GetFromPool(ScratchParticles, contact.Point, LookRotation(along + relative)),
                               ScratchSeconds);
}

void CarController::OnHit(Vec3 point) {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, "Hit");
    DrivableVehicle->GetVehicleStatus()->SpecifficEffect(point);
}

}  // namespace game
