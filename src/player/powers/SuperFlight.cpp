/*
 * Runs the hero's free flight. `ManageSuperFlying` starts or stops it when the wish of `Player`
 * and the motor's state differ; while it lasts, `ApplyRootMotion` turns him and sets his velocity,
 * and `OnFrame` keeps the effects and the kinematic body in line with it. Contacts with walls
 * leave their normal in `collisionNormal`, which bends the course. The take-off and landing
 * buttons are switched here too, with a cooldown.
 */
#include "player/powers/SuperFlight.h"

#include "camera/CameraManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"

namespace game {
namespace {

constexpr float StickDeadZone = 0.1f;

bool IsWall(const Contact& contact) {
    return contact.OtherObject &&
           HasLayer(MaskOf({Layer::ComplexStaticObject, Layer::SimpleStaticObject}), contact.OtherObject->Layer());
}

}  // namespace

void SuperFlight::ManageSuperFlying() {
    AnimationController& motor = Motor();
    // Equal flags mean that there is nothing to change, so starting and stopping each run once per
    // change and not in every step.
    if (!motor.UseSuperFly || motor.Hero()->IsFlying() == motor.IsSuperFlying) return;
    if (motor.IsSuperFlying) {
        StopSuperFlying();
    } else {
        StartSuperFlying();
    }
}

void SuperFlight::StartSuperFlying() {
    AnimationController& motor = Motor();
    motor.MainBody()->Drag = 1;
    motor.ClaimFlightInvulnerability(motor.RDCollInvulOnFly, motor.RDExpInvulOnFly);
    SwitchButtonsState();
    motor.IsSuperFlying = true;
    motor.StartSuperFlyEvent();
}

void SuperFlight::StopSuperFlying() {
    AnimationController& motor = Motor();
    motor.ResetDrag();
    // Forgets the wall of this flight, so that its normal cannot bend the course of the next.
    OnContactsReset();
    motor.ClaimFlightInvulnerability(false, false);
    SwitchButtonsState();
    motor.IsSuperFlying = false;
    motor.StopSuperFlyEvent();
    StandUpright();
}

void SuperFlight::StandUpright() {
    Motor().Hero()->ResetRotation();
    Motor().SetCapsuleToVertical();
    Motor().turnAnimMult = 1;
}

void SuperFlight::OnFrame() {
    AnimationController& motor = Motor();
    const bool flies = motor.IsSuperFlying;
    for (const Ref<SceneObject>& effect : flyParticle) {
        if (effect) effect->SetOn(flies);  // those on his bones go when his model is swapped
    }
    // At other times the body is left alone: a vehicle's seat makes it kinematic too.
    if (!flies && !wasFlying) return;
    // The first frame after a flight still gets this far, with `flies` false, and so frees the
    // body from being kinematic. From the next frame on the return above holds.
    wasFlying = flies;
    motor.MainBody()->SetKinematic(flies && motor.forwardAmount <= 0);
    if (!flies) StandUpright();  // the motor's `Reset` ends a flight without stopping it
}

void SuperFlight::OnStatsChanged() {
    const float factor = Motor().Hero()->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    // Counted from the defaults and not from the current speeds, so repeated changes do not pile
    // up: a factor of 1.2 gives 12 and 36 m/s each time.
    SuperFlySpeed = SuperFlyDefaultSpeed * factor;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * factor;
}

// The buttons

void SuperFlight::SwitchButtonsState() {
    // Taking off at second 10 switches the buttons; a landing at 10.5 leaves them alone, and from
    // 11 on `AutoResetButtonsState` turns them on again if they are off.
    if (Time::Now() < FlyInputsCDstart + FlyInputsCD) return;
    for (const Ref<SceneObject>& button : Motor().FlyInputs) button->SetOn(!button->IsOn());
    FlyInputsCDstart = Time::Now();
}

void SuperFlight::OnMotorStep() {
    if (Motor().UseSuperFly) AutoResetButtonsState();
}

void SuperFlight::AutoResetButtonsState() {
    const std::vector<Ref<SceneObject>>& buttons = Motor().FlyInputs;
    // The first button speaks for the rest, and the test for an empty list has to come before it
    // is read.
    if (buttons.empty() || buttons.front()->IsOn() || Time::Now() < FlyInputsCDstart + FlyInputsCD) return;
    for (const Ref<SceneObject>& button : buttons) button->SetOn(true);
}

// Walls

void SuperFlight::OnContactBegin(const Contact& contact) {
    // The direction of the push stands in for the wall's normal. It is taken when the contact
    // begins and kept until one ends.
    if (Motor().IsSuperFlying && IsWall(contact)) collisionNormal = Normalized(contact.Impulse);
}

void SuperFlight::OnContactEnd(const Contact& contact) {
    // Does not ask whether he flies: a normal taken in flight must go even if the flight ended
    // first.
    if (IsWall(contact)) collisionNormal = {};
}

void SuperFlight::OnContactsReset() {
    collisionNormal = {};
    // Makes the next `SuperFlyMovement` count as near a wall for one step, even without a contact.
    resetNearWalls = true;
}

// Movement

void SuperFlight::ApplyRootMotion(Vec3 lookDelta) {
    if (Motor().IsSuperFlying) SuperFlyMovement(lookDelta);
}

void SuperFlight::SuperFlyMovement(Vec3 lookDelta) {
    constexpr float SurfacingRate = 2;  // per second
    AnimationController& motor = Motor();
    motor.MainBody()->SetUseGravity(false);
    // The exchange comes first so that the flag is used up even while he touches a wall.
    motor.FlyNearWalls = std::exchange(resetNearWalls, false) || !IsZero(collisionNormal);
    motor.turnAnimMult = motor.FlyNearWalls ? -1 : 1;

    if (motor.SurfaceSensor->InWater()) {
        const Vec3 position = Object().Position();
        const Vec3 surface = WithY(position, motor.SurfaceSensor->CurrWaterSurfaceHeight());
        // Draws him up to the surface by a share of what is left: in a step of 0.02 s, 4% of the
        // gap.
        Object().SetPosition(Lerp(position, surface, SurfacingRate * Time::Delta()));
    }
    // Turning comes before the velocity, since a sprint flies along his own forward direction. It
    // also needs `FlyNearWalls` from above.
    Turn(lookDelta);
    if (motor.input.sprint) {
        motor.SetCapsuleToHorizontal();
    } else {
        motor.SetCapsuleToVertical();
    }
    if (IsSteered()) motor.MainBody()->SetVelocity(WishedVelocity());
}

bool SuperFlight::IsNearTheGround() const {
    const SurfaceSensor& sensor = *Motor().SurfaceSensor;
    return Motor().AnimOnGround || sensor.AboveWater() || sensor.InWater();
}

bool SuperFlight::IsSteered() const {
    const Vec3 stick = Motor().input.inputMove;
    return std::abs(stick.x) >= StickDeadZone || std::abs(stick.y) >= StickDeadZone;
}

Quat SuperFlight::TurnTowards(Vec3 lookDelta) const {
    constexpr float SmoothRate = 10;  // per second
    const AnimationController::Input& input = Motor().input;
    const float share = input.smoothAimRotation ? Time::Delta() * SmoothRate : 1;
    // A sprint only pitches him. A look point as far above as ahead gives -45 degrees, nose up, as
    // positive pitch points down. With smoothing, a step of 0.02 s makes 0.2 of that turn.
    if (input.sprint) return Euler(-std::atan2(lookDelta.y, lookDelta.z) * RadToDeg * share, 0, 0);
    return IsSteered() || input.AttackState.Aim ? Euler(0, Heading(lookDelta) * share, 0) : Quat();
}

// Outside a sprint the pitch is dropped and he is levelled gradually. Sprinting near a wall he
// keeps the rotation he has, as neither branch applies.
void SuperFlight::Turn(Vec3 lookDelta) {
    const AnimationController& motor = Motor();
    const Quat rotation = Object().Rotation();
    const Vec3 angles = EulerAngles(rotation * TurnTowards(lookDelta));
    if (!motor.input.sprint) {
        Object().SetRotation(Slerp(rotation, Euler(0, angles.y, 0), Time::Delta() * FlyRotationLerpMult));
    } else if (!motor.FlyNearWalls) {
        // Nose-up angles are close to 360, so near the ground they are levelled too.
        const float pitch = IsNearTheGround() ? std::min(angles.x, MaxAngleNearTheGround) : angles.x;
        Object().SetRotation(Euler(pitch, angles.y, 0));
    }
}

Vec3 SuperFlight::Course() const {
    Vec3 course = CameraManager::Instance()->CameraObject().Forward();
    if (Motor().input.inputMove.y <= 0) return course;
    // The course is not stretched back to full length: looking 60 degrees down near the ground
    // leaves half the speed.
    if (IsNearTheGround() && course.y < 0) course.y = 0;
    // A negative product means that he heads into the wall; that part is removed and the rest
    // brought back to full length, so he slides along it. Without a wall the normal is zero, the
    // product too, and the course stays.
    return Dot(course, collisionNormal) < 0 ? Normalized(ProjectOnPlane(course, collisionNormal)) : course;
}

Vec3 SuperFlight::WishedVelocity() const {
    const AnimationController& motor = Motor();
    if (motor.input.sprint) {
        // His nose may still point 5 degrees down near the ground, so there the levelled course
        // replaces his forward direction.
        return (IsNearTheGround() ? Course() : Object().Forward()) * (motor.forwardAmount * SuperFlySprintSpeed);
    }
    const float halfSpeed = SuperFlySpeed / 2;
    // At the default speeds this is 10 m/s forwards and 5 backwards or sideways.
    return Course() * (motor.forwardAmount * (motor.input.inputMove.y >= 0 ? SuperFlySpeed : halfSpeed)) +
           CameraManager::Instance()->CameraObject().Right() * (motor.strafeAmount * halfSpeed);
}

}  // namespace game
