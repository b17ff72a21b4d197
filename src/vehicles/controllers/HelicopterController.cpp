/*
 * Takes a helicopter through boarding, flight and sinking. `Init` leaves the controls dead until
 * `TakeControl` runs; from then on each physics step spins up the rotor and, once that is fast
 * enough, replaces gravity with forces made from the axes. Lift and slide persist between steps in
 * `verticalForce`, `forward` and `side`, which build up under input and fade without it. Water
 * overrides the pilot.
 */
#include "vehicles/controllers/HelicopterController.h"

#include "camera/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/sensors/WaterSensor.h"
#include "ui/controls/Controls.h"
#include "vehicles/kinds/DrivableHelicopter.h"

namespace game {
namespace {

constexpr float EnterInAnimationLength = 5;
constexpr float GroundCheckRayStart = 0.2f;
constexpr float GroundCheckRayDistance = 1;
constexpr float LookDistance = 100;
constexpr float SettleRate = 5;  // per second

}  // namespace

void HelicopterController::Init(game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    // The controls stay dead during the boarding. `currentHelicopter` is set all the same, so that
    // it can already sink.
    IsInitialized = false;
    currentHelicopter = DrivableVehicle.As<DrivableHelicopter>();
    verticalForce = 0;
    OpenCabine(true);
    CallLater("TakeControl", EnterInAnimationLength, &HelicopterController::TakeControl);
}

void HelicopterController::TakeControl() {
    IsInitialized = true;
    MainRigidbody->AngularDrag = RigidbodyAngularDrag;
    // Named in full because the override in this class is empty; a plain call would leave the
    // camera where it is.
    VehicleController::SetCameraFollowTarget(*DrivableVehicle);
}

void HelicopterController::DeInit(Listener<> callbackAfterDeInit) {
    // If he leaves while still boarding, the pending call would hand over the controls after he
    // has gone.
    CancelCall("TakeControl");
    // Both branches use `currentHelicopter`, so it is let go only after them.
    if (IsGrounded()) {
        currentHelicopter->CutLift();
        StopVehicle(false);
    } else {
        currentHelicopter->Evacuate();
    }
    IsInitialized = false;
    forward = side = {};
    OpenCabine(false);
    currentHelicopter = {};
    DeferredDeInit(VehicleSpecific.As<HelicopterSpecific>()->GetOutAnimationTime, std::move(callbackAfterDeInit));
}

void HelicopterController::StopVehicle(bool) {
    IsInitialized = false;
    float& rotor = currentHelicopter->CurrentBladesRotateSpeed;
    // A cap and not a stop: 20 comes down to 10, and a slower rotor is left as it is.
    rotor = std::min(rotor, AvaibleToFlyBladesRotateSpeed);
}

void HelicopterController::OpenCabine(bool isEntering) {
    const Ref<Animator> cabin = VehicleSpecific.As<HelicopterSpecific>()->CabinAnimator;
    if (!cabin) return;
    cabin->SetBool("EnterIn", isEntering);
    cabin->SetTrigger("Open");
}

bool HelicopterController::IsGrounded() const {
    // Starting 0.2 up, the ray reaches 0.8 below the origin. It runs along the helicopter's own
    // axis, so it tilts with it.
    const Vec3 origin = Object().Position() + Object().Up() * GroundCheckRayStart;
    return Physics::Raycast(origin, -Object().Up(), GroundCheckRayDistance, GroundLayerMask, Triggers::Ignore)
        .has_value();
}

void HelicopterController::OnPhysicsStep() {
    if (!currentHelicopter) return;
    // Has to precede the `IsInitialized` check: `Drowning` clears that flag, and would otherwise
    // run for a single step.
    if (currentHelicopter->WaterSensor->InWater()) return Drowning();
    if (!IsInitialized) return;
    VehicleController::OnPhysicsStep();

    float& rotor = currentHelicopter->CurrentBladesRotateSpeed;
    // Gains 1 a second, so from rest it can fly after 10 s and reaches full speed after 20.
    rotor = Clamp(rotor + Time::Step, 0, MaxBladesRotateSpeed);
    const bool avaibleToFly = rotor >= AvaibleToFlyBladesRotateSpeed;
    if (MainRigidbody->UsesGravity() == avaibleToFly) MainRigidbody->SetUseGravity(!avaibleToFly);
    if (avaibleToFly) Fly();
}

void HelicopterController::Fly() {
    VerticalControl(Controls::GetAxis("Vertical_Heli"));
    if (IsGrounded()) {
        Settle();
    } else {
        TiltControl(Controls::GetAxis("Vertical"), Controls::GetAxis("Horizontal"));
    }
    YawControl();
}

// Input against the present motion first brakes it, and takes hold only once the force is within
// about 0.05 of zero. Without that margin the fading force would never change sign and the input
// would never win. From 10 this takes a little under a second.
void HelicopterController::VerticalControl(float input) {
    if (input == 0) {
        verticalForce = Lerp(verticalForce, 0, Time::Step);
    } else if (Sign(input) == Sign(verticalForce) || Round(verticalForce * 10) == 0) {
        verticalForce += VerticalMovementVelocity * input;
    } else {
        verticalForce = Lerp(verticalForce, 0, Time::Step * static_cast<float>(VerticalMovementBrakeForce));
    }
    verticalForce = Clamp(verticalForce, -MaxVerticalVelocity, MaxVerticalVelocity);
    // Comes after the input so that nothing can outvote it: at the ceiling the lift becomes a full
    // descent.
    if (Object().Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    MainRigidbody->AddForce(Axis::Up * verticalForce, ForceMode::Acceleration);
}

// The build-up counts steps while the fading goes by time, so another step length would change
// only the first. At full input the tilt peaks after 30 steps and the force after 50.
void HelicopterController::Steer(Slide& slide, float input) const {
    if (input == 0) {
        slide = {Lerp(slide.TiltAngle, 0, Time::Step), Lerp(slide.Force, 0, Time::Step)};
    } else {
        slide = {Clamp(slide.TiltAngle + input * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle),
                 Clamp(slide.Force + input * SideMovementForce, -MaximumSideForce, MaximumSideForce)};
    }
}

void HelicopterController::TiltControl(float forwardInput, float sideInput) {
    Steer(forward, forwardInput);
    Steer(side, sideInput);
    SceneObject& body = MainRigidbody->Object();
    // Pitch and roll are written outright, but the yaw is the body's own, because `YawControl`
    // turns that by torque.
    body.SetEulerAngles({forward.TiltAngle, body.EulerAngles().y, -side.TiltAngle});
    MainRigidbody->AddForce(Flat(body.TransformDirection({side.Force, 0, forward.Force})), ForceMode::Acceleration);
}

void HelicopterController::Settle() {
    forward = side = {};
    // It has no weight just now to bring it down on both skids.
    SceneObject& body = MainRigidbody->Object();
    body.SetRotation(Slerp(body.Rotation(), Euler(0, body.EulerAngles().y, 0), SettleRate * Time::Step));
}

void HelicopterController::YawControl() {
    const SceneObject& camera = CameraManager::Instance()->CameraObject();
    // Aims at a point ahead of the camera, so the nose turns to what the player looks at even
    // though the camera stands elsewhere. A level point 30 degrees to the right gives x = 0.5,
    // half of `TorqueForce`.
    const Vec3 ahead = Object().InverseTransformPoint(camera.Position() + camera.Forward() * LookDistance);
    MainRigidbody->AddRelativeTorque(Axis::Up * Normalized(ahead).x * TorqueForce);
}

void HelicopterController::Drowning() {
    VehicleController::Drowning();
    StopVehicle(false);
    float& rotor = currentHelicopter->CurrentBladesRotateSpeed;
    // `StopVehicle` has just capped it at 10, so it falls below flying speed at once and stands
    // still some ten seconds later.
    rotor = std::max(rotor - Time::Step, 0.f);
    TiltControl(0, 0);
    VerticalControl(-1);
}

}  // namespace game
