/*
 * Drives the two views from above, which share zoom, pitch and heading and differ in how the look
 * point moves. In a frame the base settles distance, then angles, then asks `UpdateLookPoint` of
 * the RTS or RPG view, and places the camera last from all three. The RTS view moves its look
 * point by drag, keys and screen border, kept within the map; the RPG view follows a smoothed
 * target in fixed steps and copies the result in the frame. `RTSProjector` animates a marker cast
 * on the ground.
 */
#include "camera/kit/modes/StrategyCameraModes.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/input/GameInput.h"
#include "core/developer/Diagnostics.h"
#include "core/math/RingPrimitive.h"
#include "engine/Engine.h"
#include "engine/input/Devices.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game::kit {
namespace {

constexpr float ActivationSeconds = 2;
constexpr float ResetSeconds = 0.1f;

// Per second.
constexpr float PitchRate = 50;
constexpr float ZoomRate = 20;
constexpr float MomentumRate = 100;
constexpr float SoftBorderRate = 40;
constexpr float ScreenBorderRate = 50;

constexpr float KeyMoveStep = 0.1f;  ///< metres in a frame, at a speed and a zoom factor of 1

}  // namespace

void StrategyCameraMode::OnActivate() {
    // The parameter set must be chosen first, since `Recentre` reads its distance and angles.
    config->SetCameraMode(DefaultConfiguration);
    Recentre();
    activateTimeout = ActivationSeconds;
}

void StrategyCameraMode::Reset() {
    Recentre();
    // A reset follows every activation, and the heading must be held until the blend has arrived.
    activateTimeout = std::max(activateTimeout, ResetSeconds);
}

void StrategyCameraMode::Recentre() {
    targetZoom = 0;
    // Needed before `UpdateYAngle`, which derives the pitch from it. That call also rebuilds
    // `angles` from the present view, so the heading has to be set after it.
    targetDistance = config->GetFloat("Distance");
    if (Target) cameraTarget = Target->Position();
    UpdateYAngle();
    UpdateXAngle(true);
    PlaceCamera(angles.Direction());
}

void StrategyCameraMode::FixedStepUpdate() {
    // Only for its choice of the near plane: this camera is never pushed in.
    collision->ProcessCollision(cameraTarget, cameraTarget, View().Forward(), targetDistance);
}

void StrategyCameraMode::PostUpdate() {
    if (disableInput) return;
    UpdateFOV();
    UpdateZoom();
    UpdateYAngle();
    UpdateXAngle(false);
    RotateCamera(InputManager->GetInput(InputType::Rotate, Vec2()));
    UpdateLookPoint();
    PlaceCamera(angles.Direction());
    activateTimeout -= Time::Delta();
}

void StrategyCameraMode::UpdateZoom() {
    // Without new input the rest of the last zoom goes on; new input replaces that rest instead of
    // adding to it.
    targetZoom = InputManager->GetInput(InputType::Zoom, targetZoom);
    if (Approximately(targetZoom, 0)) return;
    // In a frame of 0.02 s the share is 0.4, so a zoom of 1 is spent as 0.4, then 0.24. From 0.05
    // s on it goes in one step.
    const float step = targetZoom * Clamp01(ZoomRate * Time::Delta());
    // Spent even when zooming is disabled, or the stored rest would break loose once it is enabled
    // again.
    targetZoom -= step;
    if (!config->GetBool("EnableZoom")) return;

    View().SetPosition(cameraTarget - View().Forward() * targetDistance);  // not from where a blend or an effect put it
    ZoomBy(step);
    targetDistance = Clamp(targetDistance, config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"));
    if (!IsOrthoCamera()) return;
    float& size = ViewCamera->OrthographicSize;
    size = Clamp(size, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"));
}

void StrategyCameraMode::UpdateYAngle() {
    const float zoomedOut =
        IsOrthoCamera()
            ? InverseLerp(config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"), ViewCamera->OrthographicSize)
            : InverseLerp(config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"), targetDistance);
    // With distances from 2 to 50, a distance of 10 is 8/48, a sixth of the way out. Between
    // pitches of 20 and 50 that gives 25 degrees.
    const float pitch = Lerp(config->GetFloat("AngleZoomMin"), config->GetFloat("AngleY"), zoomedOut);
    angles = ViewAngles::Of(View().Forward());
    angles.SetPitch(Lerp(angles.Pitch(), pitch, PitchRate * Time::Delta()));
}

void StrategyCameraMode::UpdateXAngle(bool force) {
    // Setting the heading anew in each frame of the hold also undoes the turn that `RotateCamera`
    // added in the frame before.
    if (force || activateTimeout > 0 || !config->GetBool("EnableRotation")) {
        angles.rotX = -config->GetFloat("DefaultAngleX") * DegToRad;
    }
}

void StrategyCameraMode::RotateCamera(Vec2 input) {
    if (config->GetBool("EnableRotation"))
        angles.rotX += config->GetFloat("RotationSpeed") * input.x * RadiansPerTurnUnit;
}

// RTSCameraMode

void RTSCameraMode::Init() {
    InitWithConfig();
    DebugDraw::Enabled = true;
}

void RTSCameraMode::OnActivate() {
    StrategyCameraMode::OnActivate();
    // The plane for dragging until a drag finds real ground under the pointer.
    groundHeight = -config->GetFloat("GroundOffset");
    dragVelocity = {};
}

// The look point jumps to the target once. After that just its height is followed, so the player
// can move away.
void RTSCameraMode::SetCameraTarget(Ref<SceneObject> target) {
    Target = target;
    if (target) cameraTarget = target->Position();
}

void RTSCameraMode::PostUpdate() {
    StrategyCameraMode::PostUpdate();
    ViewCamera->Follows = nullptr;
}

void RTSCameraMode::UpdateLookPoint() {
    if (Target && config->GetBool("FollowTargetY")) cameraTarget.y = Target->Position().y;
    // A turn written in this frame holds the look point still: no drag, momentum, keys or screen
    // border.
    if (Written<Vec2>(InputType::Rotate)) return;

    if (config->GetBool("DraggingMove")) {
        const auto pan = Written<Vec2>(InputType::Pan);
        pan ? DragCamera(*pan) : UpdateDragMomentum();
        // Set after the call, as `DragCamera` needs last frame's value to recognise the start of a
        // drag.
        panning = pan.has_value();
    }
    if (panning) return;
    if (config->GetBool("KeyMove")) {
        MoveCamera(InputManager->GetInput(InputType::Move, Vec2()), config->GetFloat("MoveSpeed") * KeyMoveStep);
    }
    if (config->GetBool("ScreenBorderMove")) MoveCameraByScreenBorder(Mouse::Position());
}

void RTSCameraMode::DragCamera(Vec2 pointer) {
    if (!panning) {
        panCameraTarget = cameraTarget;
        panCameraPos = View().Position();
        // The plane is dragged at the height of the ground that was grabbed, not at its mirror below the zero level.
        if (const auto ground = GameInput::FindWaypointPosition(pointer)) groundHeight = ground->y;
        panMousePosition = GroundUnder(pointer);
        return;
    }
    // The pointer is projected from where the camera stood at the grab. From its moved place the
    // same pointer would hit other ground, and the drag would feed on itself.
    View().SetPosition(panCameraPos);
    // Measured from the grab, not summed over frames: ground grabbed at x = 10 with the pointer
    // now over x = 13 moves the look point 3 back from its start.
    const Vec3 dragged = panCameraTarget - (GroundUnder(pointer) - panMousePosition);
    const Vec3 goal = ClampWithinMapBounds(WithY(dragged, cameraTarget.y), true);
    dragSlowdown = 1;
    // The change of the look point in this frame, which `UpdateDragMomentum` carries on with after
    // the release.
    dragVelocity = goal - std::exchange(cameraTarget, goal);
}

// Meets the level plane at `groundHeight`: from a height of 10 above it, with a direction of y =
// -0.5, after 20. A level ray gives no finite distance and one that points away a negative one;
// both fall back to `targetDistance`.
Vec3 RTSCameraMode::GroundUnder(Vec2 pointer) const {
    const Ray ray = ViewCamera->ScreenPointToRay(pointer);
    const float distance = (groundHeight - ray.Origin.y) / ray.Direction.y;
    return ray.At(std::isfinite(distance) && distance > 0 ? distance : targetDistance);
}

void RTSCameraMode::UpdateDragMomentum() {
    if (dragVelocity != Vec3()) {
        // Falls from 1 to 0 within a second and is multiplied in each frame, so the glide dies
        // away faster and faster.
        dragSlowdown = std::max(dragSlowdown - Time::Delta(), 0.f);
        dragVelocity *= dragSlowdown;
        const float frames = Time::Delta() * config->GetFloat("DragMomentum") * MomentumRate;
        cameraTarget = ClampWithinMapBounds(cameraTarget + dragVelocity * frames, true);
    }
    const float share = Time::Delta() * SoftBorderRate / config->GetFloat("SoftBorder");
    // Draws a look point in the soft border back to the map itself; on the map the clamp changes
    // nothing. At a border of 5 and 0.016 s the share is 0.128.
    cameraTarget = Lerp(cameraTarget, ClampWithinMapBounds(cameraTarget, false), share);
}

void RTSCameraMode::MoveCamera(Vec2 direction, float distance) {
    if (direction == Vec2()) return;
    const Vec3 way = LevelOffset({direction.x, 0, direction.y}) * distance * GetZoomFactor();
    cameraTarget = ClampWithinMapBounds(cameraTarget + way, false);
}

void RTSCameraMode::MoveCameraByScreenBorder(Vec2 pointer) {
    const Vec2 screen = App::ScreenSize();
    if (!Rect{{}, screen}.Grown(0.5f).Contains(pointer)) return;  // a mouse that has never moved

    const float border = config->GetFloat("ScreenBorderOffset");
    Vec2 direction;
    float strength = 0;
    for (const int axis : {0, 1}) {
        // Distance to the nearer edge on this axis. With a border of 10, a gap of 4 gives a
        // strength of 0.6, and the sign below points towards that edge.
        const float gap = std::min(pointer[axis], screen[axis] - pointer[axis]);
        if (gap >= border) continue;
        direction[axis] = Sign(pointer[axis] - screen[axis] / 2);
        strength = Clamp01(1 - gap / border);
    }
    const float speed = strength * config->GetFloat("ScreenBorderSpeed");
    MoveCamera(Normalized(direction), speed * Time::Delta() * Clamp01(ScreenBorderRate * Time::Delta()));
}

Rect RTSCameraMode::Map() const {
    return Rect::Around(config->GetVector2("MapCenter"), config->GetVector2("MapSize"));
}

bool RTSCameraMode::IsInMapBounds(Vec3 point) const {
    return Map().Contains({point.x, point.z});
}

// A disabled direction keeps the present look point's value. The map is flat, so its y is the
// world's z. `border` lets the point stray into the soft border, for drags and momentum.
Vec3 RTSCameraMode::ClampWithinMapBounds(Vec3 point, bool border) const {
    if (config->GetBool("DisableHorizontal")) point.x = cameraTarget.x;
    if (config->GetBool("DisableVertical")) point.z = cameraTarget.z;
    const Rect map = Map().Grown(border ? config->GetFloat("SoftBorder") : 0);
    return {Clamp(point.x, map.Min.x, map.Max.x), point.y, Clamp(point.z, map.Min.y, map.Max.y)};
}

// RPGCameraMode

void RPGCameraMode::Init() {
    // Asked before `InitWithConfig`, so that a repeated `Init` does not add the callbacks a second
    // time.
    const bool isFirst = !config;
    InitWithConfig();
    if (!isFirst) return;
    // Remembers the distance at the start of a change of config mode, so the blend below begins
    // where the player had zoomed to.
    config->TransitionStartCallback.Add(
        this, [this](const std::string&, const std::string&) { transitDistance = targetDistance; });
    config->TransitCallback.Add(this, [this](const std::string&, float t) {
        targetDistance = Lerp(transitDistance, config->GetFloat("Distance"), t);
    });
}

void RPGCameraMode::Recentre() {
    StrategyCameraMode::Recentre();
    targetPos = cameraTarget;
    // Old samples would pull the camera back towards where the target was before.
    targetFilter.Reset(targetPos);
}

void RPGCameraMode::FixedStepUpdate() {
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    if (const Vec2 deadZone = config->GetVector2("DeadZone"); deadZone != Vec2()) {
        UpdateDebugRing(deadZone);
        FollowDeadZone(deadZone);
    } else {
        const Vec3 goal = targetFilter.GetValue();
        // The spring acts on the level position; the height is taken straight from the filtered
        // target.
        targetPos =
            WithY(SmoothDamp(targetPos, goal, springVelocity, config->GetFloat("Spring"), Time::Delta()), goal.y);
    }
    StrategyCameraMode::FixedStepUpdate();
    UpdateTargetDummy();
}

// The zone is an ellipse turned with the view: x is its reach sideways, y its reach in depth. With
// a zone of (2, 1), a target 3 to the right is 1 outside, so the look point heads 1 towards it and
// the target ends on the rim. Within the zone nothing moves.
void RPGCameraMode::FollowDeadZone(Vec2 deadZone) {
    const Vec3 away = targetFilter.GetValue() - targetPos;
    const Vec3 bearing = DirectionOfHeading(Heading(View().InverseTransformDirection(away)));
    const float excess = Length(away) - Length(Vec2(bearing.x, bearing.z) * deadZone);
    if (excess <= 0) return;
    targetPos = SmoothDamp(targetPos, targetPos + Normalized(away) * excess, springVelocity, config->GetFloat("Spring"),
                           Time::Delta());
}

void RPGCameraMode::UpdateDebugRing(Vec2 deadZone) {
    constexpr float Thickness = 0.1f;
    constexpr int Segments = 50;
    constexpr Color Red{1, 0, 0, 1};
    if (debugRing) debugRing->SetOn(dbgRing);
    if (!dbgRing) return;
    if (!debugRing) {
        // Made when the ring is first wanted, then kept and switched on or off. It is generated
        // again in each step, so a changed zone shows at once.
        debugRing = RingPrimitive::Create(deadZone.x, deadZone.y, Thickness, Segments, Red);
        debugRing->SetParent(Object());
    }
    RingPrimitive::Generate(*debugRing, deadZone.x, deadZone.y, Thickness, Segments);
    debugRing->SetPose(targetPos, LookRotation(Flat(View().Forward())));
}

void RPGCameraMode::UpdateLookPoint() {
    // Built anew from `targetPos`, so the offset does not pile up from frame to frame.
    cameraTarget = targetPos + LevelOffset(TargetOffset());
}

// RTSProjector

void RTSProjector::Enable() {
    projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    projector->SetEnabled(false);
}

void RTSProjector::Project(Vec3 pos, Color color) {
    Enable();
    projector->Tint = color;
    projector->FieldOfView = FovMax;
    projector->Throw = Distance;
    timeout = AnimTimeout;
    Object().SetPosition(pos + Axis::Up * Distance);
}

void RTSProjector::OnFrame() {
    timeout -= Time::Delta();
    // Runs from 2 to 0, for two pulses that each narrow from `FovMax` to `FovMin`. With a quarter
    // of the time gone it is 1.5, so the first pulse is half way; at 1 the second starts wide
    // again. Afterwards the field of view rests at `FovMax`.
    const float pulsesLeft = 2 * timeout / AnimTimeout;
    projector->FieldOfView = timeout <= 0 ? FovMax : Lerp(FovMin, FovMax, pulsesLeft > 1 ? pulsesLeft - 1 : pulsesLeft);
}

}  // namespace game::kit
