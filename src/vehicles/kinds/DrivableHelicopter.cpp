/*
 * Runs a helicopter's rotors, its fall after an evacuation and the button for getting out. Each
 * physics step derives drag, blade turn and sound from the one rotor speed, which runs down here
 * once there is no controller. Evacuate only schedules the tilt; CutLift, Drive and Init call it
 * off, so a delayed push cannot hit a new flight.
 */
#include "vehicles/kinds/DrivableHelicopter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "ui/controls/ControlPanel.h"
#include "vehicles/controllers/HelicopterController.h"

namespace game {
namespace {

constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
constexpr float EvacuationForce = 2;
constexpr float FreeAngularDrag = 0.05f;

}  // namespace

void DrivableHelicopter::OnCreate() {
    // Read from the controller's prefab, because the rotors still need the maximum when no
    // controller is there.
    maxBladeRotateSpeed = TemplateOf<HelicopterController>(VehicleControllerPrefab)->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    ArmedVehicle::Init();
    CurrentBladesRotateSpeed = 0;
    CutLift();
}

void DrivableHelicopter::Drive(Player& driver) {
    ArmedVehicle::Drive(driver);
    CancelCall("EvacuationTilt");
}

bool DrivableHelicopter::AddObstacle() {
    if (AdditionalObstacles) AdditionalObstacles->SetOn(true);
    return ArmedVehicle::AddObstacle();
}

void DrivableHelicopter::RemoveObstacle() {
    if (AdditionalObstacles) AdditionalObstacles->SetOn(false);
    ArmedVehicle::RemoveObstacle();
}

void DrivableHelicopter::CutLift() {
    CancelCall("EvacuationTilt");
    MainRigidbody()->SetUseGravity(true).AngularDrag = FreeAngularDrag;
}

void DrivableHelicopter::Evacuate() {
    CallLater("EvacuationTilt", JumpOutFromHelicopterAnimationLenght, [this] {
        // The helicopter may have been switched off during the 2.7 s wait.
        if (!IsActive()) return;
        CutLift();
        // Slides it to its right at 2 m/s and rolls it the same way; neither mode depends on the
        // mass.
        MainRigidbody()->AddRelativeForce(Axis::Right * EvacuationForce, ForceMode::VelocityChange);
        MainRigidbody()->AddRelativeTorque(Axis::Back * EvacuationForce, ForceMode::Acceleration);
    });
}

void DrivableHelicopter::CheckLocationOnGround() {
    const auto flown = controller.As<HelicopterController>();
    // Without a helicopter controller it counts as standing on the ground, even in mid-air.
    OnGround = !flown || flown->IsGrounded();
}

void DrivableHelicopter::OnPhysicsStep() {
    ArmedVehicle::OnPhysicsStep();
    SpinRotors();
    // All helicopters share the one button, so only the flown one may write it. Not while the cabin still opens, when
    // leaving would cut the entry short; and always while it sinks, or he would go down with it.
    const Ref<HelicopterControlPanel> panel = controller ? HelicopterControlPanel::Instance() : nullptr;
    if (panel) panel->GetOutButton->SetOn((controller->IsInitialized && OnGround) || DeepInWater);
}

void DrivableHelicopter::SpinRotors() {
    float& speed = CurrentBladesRotateSpeed;
    if (!controller) speed = std::max(speed - Time::Step, 0.f);
    const float share = speed / maxBladeRotateSpeed;
    // At half the maximum speed, drag is half of RigidbodyMaxDrag and the pitch 0.5. Set before
    // the return below, so that drag reaches zero when the rotors stop.
    MainRigidbody()->Drag = RigidbodyMaxDrag * share;
    if (speed <= 0) return bladesAudioSource->Stop();

    for (const Ref<SceneObject>& blade : {BigBlade, SmallBlade}) blade->Rotate(Axis::Up * speed * BladeGearing);
    bladesAudioSource->Pitch = share;
    if (!bladesAudioSource->IsPlaying()) bladesAudioSource->Play();
}

}  // namespace game
