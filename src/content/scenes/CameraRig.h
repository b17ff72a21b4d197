#pragma once

#include "camera/CameraManager.h"

namespace game::content {

/// Builds "GameCamera": the camera, the input hub, the collision, the game's modes and the tuned effects. The scene
/// builder gives the manager its `CameraTarget` and may add further modes beside it. A scene that brings its own preset
/// for the third-person view leaves out the game's.
CameraManager& BuildCameraRig(bool withGamePreset = true);

}  // namespace game::content
