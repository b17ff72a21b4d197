/*
 * Shows the light, muzzle particles and bullet traces of shots through shared objects that are
 * moved to the gun that fires. StartShootSFX lights the flash and remembers the muzzle;
 * OnLateFrame then keeps the light there and counts the time down to StopShootSFX.
 */
#include "weapons/feedback/WeaponManager.h"

#include "engine/render/Light.h"
#include "engine/render/Particles.h"
#include "ui/hud/UIGame.h"

namespace game {

void GunSFX::OnCreate() {
    emmiters = Object().FindAllBelow<Particles>();
}

void GunSFX::Emit(Vec3 pos, Vec3 direction) {
    Object().SetPose(pos, LookRotation(direction));
    // Not `Play`, which would make one burst of a shotgun's pellets.
    for (const Ref<Particles>& emitter : emmiters) emitter->Emit(emitter->Style.Burst);
}

void TraceSFX::OnCreate() {
    GunSFX::OnCreate();
    Instance = this;
}

void WeaponManager::OnCreate() {
    instance = this;
    // Keeps the light dark until the first shot.
    StopShootSFX();
}

void WeaponManager::StartShootSFX(SceneObject& muzzle, ShotSFXType type) {
    flashingMuzzle = muzzle;
    FlashLight->Object().SetPosition(muzzle.Position());
    FlashLight->Intensity = 1;
    isFlashing = true;
    // A shot during a flash restarts the countdown in place of adding to it.
    flashTimeout = FlashDuration;
    GetShotSFX(type)->Emit(muzzle.Position(), muzzle.Forward());
}

void WeaponManager::OnLateFrame() {
    // The light follows the muzzle without being its child, which would have it switched off or destroyed with the gun.
    if (flashingMuzzle) FlashLight->Object().SetPosition(flashingMuzzle->Position());
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= Time::Delta();
    if (flashTimeout < 0) StopShootSFX();
}

void WeaponManager::StopShootSFX() {
    // The muzzle stays remembered here; ResetShootSFX is what lets go of it.
    FlashLight->Intensity = 0;
    isFlashing = false;
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    flashingMuzzle = nullptr;
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType type) const {
    if (type == ShotSFXType::AlternativeLaser) return AlternativeLaserShotSfx;
    // Any type other than the two lasers gets the ordinary gun effect.
    return type == ShotSFXType::Laser ? LaserShotSfx : GunShotSfx;
}

void WeaponManager::StartTraceSfx(Ref<SceneObject> muzzle, Vec3 direction) {
    // Without a muzzle or a trace object the shot simply leaves no trace.
    if (muzzle && TraceSFX::Instance) TraceSFX::Instance->Emit(muzzle->Position(), direction);
}

void WeaponManager::CloseWeaponPanel() {
    chooseWeaponPanel->SetOn(false);
    UIGame::Instance->Resume();
}

}  // namespace game
