/*
 * Runs a police car's siren, lights and map marks while a dummy driver sits in it, and plays a
 * door animation on request. Init waits for the driver to be seated, InitDummyDriver starts
 * everything, and DeInit stops it, called by the pool or by the driver's exit. The door controller
 * looks up its animator in OnStart, so its other methods must not be called earlier.
 */
#include "vehicles/PoliceSiren.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "vehicles/drivers/DummyDriver.h"

namespace game {
namespace {

constexpr float SeatingSeconds = 0.2f;  // a driver is seated only after his vehicle has left the pool
constexpr float DoorPauseSeconds = 0.5f;

}  // namespace

void PoliceSiren::OnCreate() {
    slowUpdateProc = {[this] { SwapLights(); }, ChangeLightTime};
    DeInit();
}

void PoliceSiren::Init() {
    SirenAudioSource->Clip = SirenSound;
    CallLater("InitDummyDriver", SeatingSeconds, &PoliceSiren::InitDummyDriver);
}

void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = Object().FindBelow<DummyDriver>();
    // Without a driver nothing starts, and the siren stays silent and dark until the next Init.
    if (!currentDummyDriver) return;
    currentDummyDriver->DummyExitEvent.Add(this, &PoliceSiren::DeInit);
    SirenAudioSource->Play();
    StartRoutine(SwapMarks());
    working = true;
}

void PoliceSiren::DeInit() {
    SirenAudioSource->Stop();
    SirenAudioSource->Clip = nullptr;
    for (const Ref<SceneObject>& signal : {BlueLight, RedLight, BlueMark, RedMark}) signal->SetOn(false);
    // Emptying the field makes a second DeInit harmless, as when the pool takes the car after its
    // driver has left.
    if (currentDummyDriver) std::exchange(currentDummyDriver, {})->DummyExitEvent.RemoveAll(this);
    working = false;
    // A car returned within the 0.2 seconds would otherwise start its siren in the pool.
    CancelCall("InitDummyDriver");
    StopRoutines();
}

void PoliceSiren::OnPhysicsStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::SwapLights() {
    activeRedLight = !activeRedLight;
    RedLight->SetOn(activeRedLight);
    BlueLight->SetOn(!activeRedLight);
}

Routine PoliceSiren::SwapMarks() {
    while (true) {
        activeRedMark = !activeRedMark;
        RedMark->SetOn(activeRedMark);
        BlueMark->SetOn(!activeRedMark);
        // Counted in frames, not seconds: 15 frames last a quarter of a second at 60 frames per
        // second.
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await NextFrame();
    }
}

void VehicleDoorController::OnCreate() {
    if (!Instance) Instance = this;
}

void VehicleDoorController::OnStart() {
    anim = Object().Find<Animator>();
}

void VehicleDoorController::DoorAnim() {
    anim->SetTrigger("outvehicle");
    Log::Info("AnimatorWorking");
}

void VehicleDoorController::PlayAnim() {
    anim->SetEnabled(false);
    CallLater("ResumeAnim", DoorPauseSeconds, [this] { anim->SetEnabled(true); });
}

}  // namespace game
