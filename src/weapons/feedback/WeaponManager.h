#pragma once

#include "core/Game.h"
#include "weapons/WeaponKinds.h"

namespace engine {
class Light;
class Particles;
}  // namespace engine

namespace game {

/// A shared effect that is moved to whichever muzzle fires.
class GunSFX : public Component {
public:
    void Emit(Vec3 pos, Vec3 direction);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Particles>> emmiters;
};

/// The one bullet trace.
class TraceSFX : public GunSFX {
public:
    static inline Ref<TraceSFX> Instance;

private:
    void OnCreate() override;
};

/// Owns the flash and the muzzle effects that all guns share.
class WeaponManager : public Component {
public:
    static Ref<WeaponManager> Instance() { return instance; }

    Ref<Light> FlashLight;
    Ref<GunSFX> GunShotSfx;
    Ref<GunSFX> LaserShotSfx;
    Ref<GunSFX> AlternativeLaserShotSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;  ///< seconds
    Ref<SceneObject> chooseWeaponPanel;

    void StartShootSFX(SceneObject& muzzle, ShotSFXType type);
    void StopShootSFX();
    /// Takes the flash back from a muzzle that is about to go.
    void ResetShootSFX();
    Ref<GunSFX> GetShotSFX(ShotSFXType type) const;
    static void StartTraceSfx(Ref<SceneObject> muzzle, Vec3 direction);
    void CloseWeaponPanel();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    static inline Ref<WeaponManager> instance;
    Ref<SceneObject> flashingMuzzle;
    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace game
