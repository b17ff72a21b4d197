/*
 * Lends the camera to a weapon counter and slides weapons along their local x. InitCamera must
 * come before DeInitCamera, which restores what it saved.
 */
#include "shop/screen/AmmoShop.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"

namespace game {
namespace {

void SetLocalX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

}  // namespace

void AmmoShop::InitCamera() {
    CameraManager& camera = *CameraManager::Instance();
    // Saved before the change below. A second InitCamera without DeInitCamera between would save
    // the counter's own view instead.
    oldCameraMode = camera.GetCurrentCameraMode();
    oldCameraTarget = camera.CameraTarget;
    camera.SetMode(cameraMode);
    camera.SetCameraTarget(Weapons.at(currentWeapIndex).WeaponObject);
}

void AmmoShop::DeInitCamera() {
    CameraManager::Instance()->SetMode(oldCameraMode);
    CameraManager::Instance()->SetCameraTarget(oldCameraTarget);
}

Routine AmmoShop::MoveWeapon(Ref<SceneObject> weapon, bool forward) {
    constexpr float CloseEnough = 0.1f;
    const float goal = forward ? PushStrength : 0;
    lastMovableObject = weapon;
    // Stops short of the goal: from 0 towards -1 the weapon rests at about -0.9.
    while (std::abs(weapon->LocalPosition().x - goal) > CloseEnough) {
        SetLocalX(*weapon, MoveTowards(weapon->LocalPosition().x, goal, PushSpeed));
        co_await NextFrame();
    }
}

void AmmoShop::MoveWeaponImmediatly(SceneObject& weapon, bool forward) {
    // A MoveWeapon still running would drag the weapon back towards its own goal on the next
    // frame.
    StopRoutines();
    SetLocalX(weapon, forward ? PushStrength : 0);
}

void AmmoShop::DeInitShop() {
    if (lastMovableObject) MoveWeaponImmediatly(*lastMovableObject, false);
    DeInitCamera();
}

}  // namespace game
