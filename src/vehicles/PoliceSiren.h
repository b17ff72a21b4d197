#pragma once

#include "core/Game.h"
#include "core/pool/IInitable.h"
#include "core/timers/SlowUpdateProc.h"

namespace engine {
class Animator;
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game {

class DummyDriver;

/// Flashes and wails for as long as the driver that traffic gave the vehicle sits in it.
class PoliceSiren : public Component, public IInitable {
public:
    Ref<SceneObject> BlueLight;
    Ref<SceneObject> RedLight;
    Ref<SceneObject> BlueMark;  ///< on the map, as is the next
    Ref<SceneObject> RedMark;
    float ChangeLightTime = 0.5f;  ///< seconds
    Ref<AudioSource> SirenAudioSource;
    const AudioClip* SirenSound = nullptr;

    void Init() override;
    void DeInit() override;

private:
    static constexpr int ChangeMarkerWaitingFrame = 15;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void InitDummyDriver();
    void SwapLights();
    Routine SwapMarks();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    SlowUpdateProc slowUpdateProc;
    Ref<DummyDriver> currentDummyDriver;
};

/// Plays the door animator on its object.
class VehicleDoorController : public Component {
public:
    /// The first one created.
    static inline Ref<VehicleDoorController> Instance;

    void DoorAnim();
    /// Holds the door still for half a second.
    void PlayAnim();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Animator> anim;
};

}  // namespace game
