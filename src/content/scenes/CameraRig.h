#pragma once

#include "camera/CameraManager.h"

namespace game::content {

/// Builds "GameCamera": the camera, the input hub, the collision, the game's modes and the tuned effects. The scene
/// builder gives the manager its `CameraTarget` and may add further modes beside it.
CameraManager& BuildCameraRig();

}  // namespace game::content
