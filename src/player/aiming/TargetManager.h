#pragma once

#include "player/aiming/CastResult.h"

namespace engine {
class Camera;
class Image;
class Toggle;
}  // namespace engine

namespace game {

class RangedWeapon;

/// Aims every ranged shot of the game, and owns the crosshair and its auto-aim.
/// All casts return one shared record, which the next cast overwrites: copy what you keep.
class TargetManager : public Component {
public:
    static constexpr float VehiclePierceRange = 4;  ///< metres that a shot goes on inside a vehicle
    static inline Ref<TargetManager> Instance;

    LayerMask AimingLayerMask = 0;    ///< what the auto-aim sees
    LayerMask ShootingLayerMask = 0;  ///< what shots hit
    Ref<engine::Camera> Camera;       ///< the camera manager's if empty
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    Ref<Image> CrosshairImage;
    Ref<SceneObject> CrosshairStart;  ///< the screen element where the crosshair rests
    Color CrosshairColor;
    bool HideCrosshair = false;
    bool MoveCrosshair = true;   ///< it may glide onto the target
    bool ColorCrosshair = true;  ///< it may turn red on one

    bool UseAutoAim = true;
    Ref<Toggle> AutoAimToggle;          ///< its `Changed` is bound here
    float autoAimPositioningSpeed = 1;  ///< per second
    float aimingUpdateRate = 0.5f;      ///< seconds between probes
    Ref<SceneObject> AutoAimTarget;     ///< the living thing under the crosshair

    /// From the muzzle of a weapon at what the crosshair covers. Without `customWeapon` it is the hero's.
    CastResult& ShootFromCamera(Ref<HitEntity> owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon);
    CastResult& ShootFromCamera(Ref<HitEntity> owner, Vec3 scatterVector, Vec3& shotDirVector, float maxShotDistance,
                                Ref<RangedWeapon> customWeapon, bool humanoidShoot);
    /// The same, given the muzzle itself. A humanoid shoots from hand height beside his own middle.
    CastResult& ShootFromMuzzle(Ref<HitEntity> owner, const SceneObject& muzzle, bool ignoreMuzzleDirection,
                                Vec3 scatterVector, float maxShotDistance, bool humanoidShoot);
    CastResult& ShootAt(Ref<HitEntity> owner, Vec3 direction, float maxShootDistance);
    CastResult& ShootFromAt(Ref<HitEntity> owner, Vec3 fromPos, Vec3 direction, float maxShootDistance);
    /// A distance of 0 or less, here and above, is as far as the camera sees.
    CastResult& CastWithRay(Ref<HitEntity> owner, Ray ray, float maxDistance);

    /// Through the crosshair's rest position.
    Ray GetCameraScreenPointToRay() const;
    /// From the target's position to where it is aimed at, in world axes; zero without a target.
    Vec3 TargetLocalOffset() const { return AutoAimTarget ? autoAimOffset : Vec3(); }
    /// In pixels.
    Vec3 CurrCrosshairPosition() const;
    Vec3 RopeAimPosition() const { return ropeAimPosition; }

    void ChangeAutoAim();
    void SaveAutoAim();
    void LoadAutoAim();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    Vec3 RestPosition() const;
    void ProbeAutoAim();
    void UpdateCrosshair();
    void OnToggleChanged(bool checked);

    CastResult castResult;
    Vec3 crosshairImagePosition;  ///< where the crosshair should be
    Vec3 ropeAimPosition;         ///< follows it smoothly
    Vec3 lastRestPosition;
    Vec3 autoAimOffset;
};

}  // namespace game
