#include "content/scenes/CameraRig.h"

#include "camera/CameraInstance.h"
#include "camera/collision/CameraCollision.h"
#include "camera/config/GameConfigs.h"
#include "camera/effects/EffectManager.h"
#include "camera/input/GameInput.h"
#include "camera/modes/SimpleCameraModes.h"
#include "camera/modes/ThirdPersonCameraMode.h"
#include "camera/modes/VehicleCameraMode.h"
#include "engine/render/Camera.h"

namespace game::content {
namespace {

Camera& AddCamera(SceneObject& rig) {
    SceneObject& object = rig.AddChild("Main Camera");
    object.Tag = "MainCamera";
    Camera& camera = object.Add<Camera>();
    camera.CullingMask = AllLayers & ~MaskOf({Layer::Map});
    return camera;
}

void AddInputHub(SceneObject& rig, bool withGamePreset) {
    SceneObject& hub = rig.AddChild("CameraInput");
    if (withGamePreset) hub.Add<ThirdPersonInput>();
    hub.Add<CustomInput>();
    hub.Add<InputManager>();
}

void AddCollision(SceneObject& rig) {
    SceneObject& object = rig.AddChild("CameraCollision");
    object.Add<CollisionConfig>();
    object.Add<CameraCollision>();
}

template <class Mode, class Tuning>
Mode& AddMode(SceneObject& rig, std::string name) {
    SceneObject& object = rig.AddChild(std::move(name));
    object.Add<Tuning>();
    return object.Add<Mode>();
}

/// Returns the mode that the game starts in.
CameraMode& AddModes(SceneObject& rig) {
    // The hero runs where the camera points, so a camera that drifts behind him, untouched or a second after a turn,
    // chases its own tail: held sideways, he runs in a circle on the spot. It would pull the player's aim away too.
    auto& onFoot = AddMode<ThirdPersonCameraMode, ThirdPersonConfig>(rig, "ThirdPerson");
    onFoot.AutoReset = false;
    AddMode<ThirdPersonCameraModeBIG, ThirdPersonConfigBIG>(rig, "ThirdPersonBig").AutoReset = false;
    AddMode<VehicleCameraMode, CarConfig>(rig, "ThirdPersonVehicle");
    AddMode<FlyCameraMode, FlyConfig>(rig, "Fly");
    AddMode<DeadCameraMode, DeadConfig>(rig, "Dead");
    AddMode<EmptyCameraMode, EmptyConfig>(rig, "None");
    return onFoot;
}

template <class Effect>
Effect& AddEffect(SceneObject& object, float length, float fadeIn, float fadeOut) {
    Effect& effect = object.Add<Effect>();
    effect.Length = length;
    effect.FadeIn = fadeIn;
    effect.FadeOut = fadeOut;
    return effect;
}

template <class Effect>
Effect& AddSpringEffect(SceneObject& object, float length, float distance, float strength, float damping) {
    Effect& effect = AddEffect<Effect>(object, length, 0, length / 4);
    effect.Mass = 1;
    effect.Distance = distance;
    effect.Strength = strength;
    effect.Damping = damping;
    return effect;
}

void AddEffects(SceneObject& rig) {
    SceneObject& effects = rig.AddChild("Effects");
    effects.Add<EffectManager>();

    auto& sprint = AddEffect<SprintShake>(effects, 4, 0.3f, 0.3f);
    sprint.Size = 0.7f;
    sprint.Speed = 350;

    auto& quake = AddEffect<Earthquake>(effects, 2.5f, 0.4f, 1);
    quake.Size = 5;
    quake.Speed = 900;

    auto& blast = AddSpringEffect<ExplosionCFX>(effects, 0.7f, -0.35f, 220, 9);
    blast.Size = 5;
    blast.Speed = 1200;

    AddSpringEffect<Stomp>(effects, 0.6f, -0.2f, 260, 10);

    auto& fall = AddSpringEffect<Fall>(effects, 0.8f, 0, 90, 12);
    fall.Force = 3;
    fall.ForceFrames = 2;

    AddEffect<FireKick>(effects, 0.22f, 0, 0).KickTime = 0.04f;
    AddEffect<Yes>(effects, 1.3f, 0.2f, 0.4f).Angle = 4;
    AddEffect<No>(effects, 1.3f, 0.2f, 0.4f).Angle = 5;
}

}  // namespace

CameraManager& BuildCameraRig(bool withGamePreset) {
    // The order matters: the manager starts its first mode when it is created, and that needs all that precedes it.
    SceneObject& rig = SceneObject::Create(CameraInstance::RootName);
    Camera& camera = AddCamera(rig);
    AddInputHub(rig, withGamePreset);
    AddCollision(rig);
    AddEffects(rig);
    CameraMode& startMode = AddModes(rig);

    auto& manager = rig.AddChild("CameraManager").Add<CameraManager>();
    manager.ViewCamera = camera;
    manager.ActivateModeOnStart = startMode;
    // A blend trails its goal, and a diving hero would leave the picture during a slower one.
    manager.NormalTransitionSpeed = 0.22f;
    manager.FastTransitionSpeed = 0.14f;
    return manager;
}

}  // namespace game::content
