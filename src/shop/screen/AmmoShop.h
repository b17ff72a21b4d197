#pragma once

#include "core/Game.h"
#include "weapons/WeaponKinds.h"
#include "weapons/WeaponNameList.h"

namespace game {

class CameraMode;

struct WeaponInSale {
    WeaponNameList WeaponName = WeaponNameList::None;
    game::WeaponArchetype WeaponArchetype = game::WeaponArchetype::Ranged;
    Ref<SceneObject> WeaponObject, BulletsObject;
    float Damage = 0, AttackSpeed = 0;
    int Price = 0, BulletPrice = 0;
};

/// A counter with weapons on it, for a scene's own events; the shop's screen does not use it.
class AmmoShop : public Component {
public:
    std::vector<WeaponInSale> Weapons;
    int currentWeapIndex = 0;
    Ref<CameraMode> cameraMode;
    float PushStrength = -1;  ///< the local x of a weapon that is pushed forward
    float PushSpeed = 0.1f;   ///< metres a frame

    /// Turns the camera on the current weapon.
    void InitCamera();
    void DeInitCamera();
    Routine MoveWeapon(Ref<SceneObject> weapon, bool forward);
    void MoveWeaponImmediatly(SceneObject& weapon, bool forward);
    void DeInitShop();

private:
    Ref<SceneObject> lastMovableObject;
    Ref<CameraMode> oldCameraMode;
    Ref<SceneObject> oldCameraTarget;
};

}  // namespace game
