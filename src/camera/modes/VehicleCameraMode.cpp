#include "camera/modes/VehicleCameraMode.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/input/GameInput.h"

namespace game {
namespace {

constexpr float KilometresPerHour = 3.6f;   ///< in 1 m/s
constexpr float KeepFollowingShare = 0.1f;  ///< of "WhenRotateSpeed": below it the camera stops following
constexpr float ArrivedDegrees = 0.001f;
/// Seconds of backing under power after which the car camera turns to look along the reverse. Backing off a kerb, a
/// post or a shop front takes a second or two, and the car then drives on the way it faces.
constexpr float LongReverseSeconds = 2.5f;
/// Kilometres an hour that a long reverse must have gone over for the camera to look along it. A bicycle or a
/// motorcycle backs at no more than 10 km/h, and a car eased back out of a bay not much faster.
constexpr float LongReverseSpeed = 20;
/// Metres a second per second by which a car backed at its top speed may slow without being taken for braked or
/// rolling: its speed wavers a little.
constexpr float BackingSlowdown = 0.5f;

}  // namespace

void ChaseCameraMode::Init() {
    FollowCameraMode::Init();
    targetVelocity = {};
    velocityFilter.Reset({});
}

float ChaseCameraMode::WantedDistance() const {
    return config->GetFloat("Distance") + rollbackDistance;
}

float ChaseCameraMode::StopFollowingSpeed() const {
    return config->GetFloat("WhenRotateSpeed") * KeepFollowingShare;
}

void ChaseCameraMode::SetTargetVelocity(Vec3 velocity) {
    targetVelocity = velocity;
    velocityFilter.AddSample(velocity);
}

void ChaseCameraMode::PostUpdate() {
    CheckResetInput();
    UpdateFOV();
    RotateCamera(ThirdPersonInput::CameraAxes());
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    UpdateDistance();
    UpdateSnap(RestingPitch());
    if (config->GetBool("AutoReset")) UpdateAutoReset();

    const float speed = Length(velocityFilter.GetValue());
    rollbackDistance = config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * speed);
    PlaceCamera(angles.Direction());
}

void ChaseCameraMode::UpdateAutoReset() {
    CountDownToAutoReset(config->GetFloat("AutoResetTimeout"));
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;

    ViewAngles goal{ChooseHeading()};
    goal.SetPitch(RestingPitch());
    const float remaining = Angle(angles.Direction(), goal.Direction());
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    autoRotSpeed = Clamp(remaining, autoRotSpeed, fastest);

    const float turn = autoRotSpeed * Time::Delta();
    angles = TurnTowards(goal, turn, remaining);
    if (std::min(turn, remaining) < ArrivedDegrees) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
}

CameraMode::ViewAngles ChaseCameraMode::TurnTowards(ViewAngles goal, float degrees, float) {
    return ViewAngles::Of(RotateTowards(angles.Direction(), goal.Direction(), degrees));
}

float ChaseCameraMode::ChooseHeading() {
    const float threshold =
        autoCameraVelocityTurn || FollowsFromLowSpeed() ? StopFollowingSpeed() : config->GetFloat("WhenRotateSpeed");
    autoCameraVelocityTurn = Length(targetVelocity) * KilometresPerHour > threshold;
    if (!autoCameraVelocityTurn) {
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
        return angles.rotX;
    }
    const Vec3 way = WayToLook(targetVelocity);
    // Straight up or down has no heading.
    return IsZero(Flat(way)) ? angles.rotX : ViewAngles::Of(way).rotX;
}

void VehicleCameraMode::Init() {
    ChaseCameraMode::Init();
    reverseSeconds = lastBacking = 0;
    lookedBack = fastReverse = false;
}

void VehicleCameraMode::FixedStepUpdate() {
    if (!Target) return;
    SampleTarget();
    UpdateCollision(WantedDistance());
    UpdateTargetDummy();

    const Vec3 position = Target->Position();
    const Vec3 velocity = (position - lastTargetPos) / Time::Delta();
    SetTargetVelocity(velocity);
    // Only the time that it is backed under power counts: braked out of a reverse or rolling on, a car still goes
    // backwards for a while, but slower and slower.
    const float backing = -Dot(Flat(velocity), Flat(Target->Forward()));
    const float speed = Length(velocity) * KilometresPerHour;
    if (backing <= 0 || speed <= StopFollowingSpeed()) {
        reverseSeconds = 0;
        fastReverse = false;
    } else {
        if (backing >= lastBacking - BackingSlowdown * Time::Delta()) reverseSeconds += Time::Delta();
        fastReverse |= speed > LongReverseSpeed;
    }
    lastBacking = backing;
    if (HasDeadZone()) {
        SmoothTarget();
        lastTargetPos = position;
    } else {
        lastTargetPos = SmoothDamp(lastTargetPos, position, springVelocity, config->GetFloat("Spring"), Time::Delta());
        targetPos = lastTargetPos;
    }
}

void VehicleCameraMode::PostUpdate() {
    ChaseCameraMode::PostUpdate();
    // Turned by the player partway round, it sets off again from where he leaves it: kept, the side it had taken
    // would send it on round the long way, across the front of the car. And he has put it where he wants it: turned
    // to look behind a car that is not driven forwards, it looks along the reverse, and otherwise no longer does.
    if (rotationInput && Target) {
        swingSide = 0;
        const bool looksBehind =
            std::abs(DeltaAngle(ViewAngles::Of(Target->Forward()).rotX * RadToDeg, angles.rotX * RadToDeg)) > 90;
        lookedBack = looksBehind && lastBacking > -StopFollowingSpeed() / KilometresPerHour;
    }
}

Vec3 VehicleCameraMode::RetreatPoint() const {
    // Pressed in by a wall or an awning behind a van, an ambulance or a tank, the look point came down from over it to
    // the height of a head, which is that of a van's roof and inside an ambulance's box or a tank's hull: the camera
    // stood on the roof, which filled half the view, or inside the vehicle. The room and the lines of sight are still
    // measured from the head.
    const Vec3 head = GetTargetHeadPos();
    if (!config) return head;
    return WithY(head, std::max(head.y, targetPos.y + TargetOffset().y));
}

Vec3 VehicleCameraMode::WayToLook(Vec3 velocity) {
    // Looked along at once, a reverse of a second swung the camera round to the car's side or its front, or into
    // the cockpit where a wall stood close before the nose, and the player lost which way was ahead; and driven on,
    // the camera waited for speed before it came back behind the car.
    const bool backwards = Dot(Flat(velocity), Flat(Target->Forward())) < 0;
    // Only a reverse that has gone fast is looked along: one slower, as a bicycle or a motorcycle backs, keeps it
    // behind for as long as it lasts.
    // Stopped in a long reverse and backed on, the car goes on the way the camera looks.
    if ((reverseSeconds >= LongReverseSeconds && fastReverse) || (lookedBack && backwards)) {
        lookedBack = true;
        return velocity;
    }
    if (backwards) return Flat(Target->Forward()) * Length(velocity);
    lookedBack = false;  // following it forwards now, it keeps on
    return velocity;
}

CameraMode::ViewAngles VehicleCameraMode::TurnTowards(ViewAngles goal, float degrees, float remaining) {
    // The shortest way to a heading behind the camera, as when the car reverses, would tip it over to look at the
    // road, and where the goal is straight behind the pitch limits would hold it there for as long as the car backed.
    // So towards a heading behind it the camera swings round level instead, the heading about the vertical and the
    // pitch on its own, each the share of its way that the shortest turn would go.
    constexpr float Behind = 90;         // degrees of heading
    constexpr float EitherWay = 135;     // degrees of heading: beyond it the long way round is not much longer
    constexpr float RoomWorthIt = 1.5f;  // metres more room on the long way round for the camera to take it
    float heading = DeltaAngle(angles.rotX * RadToDeg, goal.rotX * RadToDeg);
    if (std::abs(heading) <= Behind) {
        swingSide = 0;
        return ChaseCameraMode::TurnTowards(goal, degrees, remaining);
    }
    // Beside a shop front, a wall or a bus shelter the camera has no room on that side of the car: swung round by it,
    // it would stand pressed against it at the look point over the cockpit, looking away from the car, with little or
    // none of the car in the picture. So where the goal is nearly straight behind, it swings round by the side with
    // room, and keeps to that side until it is round.
    if (swingSide == 0) {
        const float shorter = heading > 0 ? 1.f : -1.f;
        swingSide = std::abs(heading) > EitherWay && RoomTowards(-shorter) > RoomTowards(shorter) + RoomWorthIt
                        ? -shorter
                        : shorter;
    }
    if (heading * swingSide < 0) heading += 360 * swingSide;
    const float way = std::max(remaining, std::abs(heading) > 180 ? std::abs(heading) : 0.f);
    const float share = way > degrees ? degrees / way : 1;
    ViewAngles turned = angles;
    turned.rotX += heading * DegToRad * share;
    turned.rotY += (goal.rotY - angles.rotY) * share;
    return turned;
}

float VehicleCameraMode::RoomTowards(float side) {
    ViewAngles aside = angles;
    aside.rotX += side * 90 * DegToRad;
    return collision->MeasureRoom(cameraTarget, GetTargetHeadPos(), aside.Direction(), WantedDistance())
        .CollisionDistance;
}

float VehicleCameraMode::RestingPitch() const {
    return config->GetFloat("DefaultYRotation");
}

void FlyCameraMode::Init() {
    ChaseCameraMode::Init();
    config->LoadDefault();
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (FollowsRigidly() && Target) targetPos = Target->Position();
    if (const auto velocity = MeasureVelocity()) SetTargetVelocity(*velocity);
}

void FlyCameraMode::FixedStepUpdate() {
    SampleTarget();
    UpdateCollision(WantedDistance());
    SmoothTarget();
}

float FlyCameraMode::RestingPitch() const {
    return ViewAngles::Of(Normalized(velocityFilter.GetValue())).Pitch();
}

}  // namespace game
