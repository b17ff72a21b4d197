/*
 * Runs the clock, the fades and the camera access that the concrete effects share. Play resets the
 * run, and each PostUpdate then advances the time, works out the fade and calls OnUpdate, where a
 * subclass moves or turns the camera. Init must have supplied the camera before an effect plays,
 * because View dereferences it.
 */
#include "camera/effects/CameraEffect.h"

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "core/math/Interpolation.h"
#include "engine/render/Camera.h"

namespace game {

void CameraEffect::OnStart() {
    if (ViewCamera) return;  // the effect manager made it
    EffectManager::Instance()->Register(this);
    Init();
}

void CameraEffect::Init() {
    playing = false;
    ViewCamera = CameraManager::Instance()->ViewCamera;
}

void CameraEffect::Play() {
    playing = true;
    timeout = 0;
    // Forgets the last turn without undoing it, so a replay in mid-run adds its turns to what the
    // camera still carries.
    diff = {};
    // With a Length of 0.3, the default fades of 0.5 both become 0.3 and overlap completely.
    FadeIn = Clamp(FadeIn, 0, Length);
    FadeOut = Clamp(FadeOut, 0, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    EffectManager::Instance()->Delete(this);
}

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    UpdateFade();
    // OnUpdate still runs in the frame that stops the effect, with the time past Length. FireKick
    // relies on this to take out its last tilt.
    if (timeout > Length) Loop ? Play() : Stop();
    OnUpdate();
}

void CameraEffect::UpdateFade() {
    fadeState = FadeState::Full;
    fadeInNormalized = InverseLerp(0, FadeIn, timeout);
    fadeOutNormalized = InverseLerp(Length - FadeOut, Length, timeout);
    if (timeout < FadeIn) fadeState = FadeState::FadeIn;
    // Tested last, so the fade-out wins where the fades overlap. With a Length of 1 and a FadeOut
    // of 0.5, a time of 0.75 gives 0.5 here.
    if (fadeOutNormalized > 0) fadeState = FadeState::FadeOut;
}

SceneObject& CameraEffect::View() const {
    return ViewCamera->Object();
}

float CameraEffect::Faded(float amplitude) const {
    if (fadeState == FadeState::FadeIn) return Interpolation::LerpS3(0.f, amplitude, 1 - fadeInNormalized);
    if (fadeState == FadeState::FadeOut) return Interpolation::LerpS2(amplitude, 0.f, fadeOutNormalized);
    return amplitude;
}

float CameraEffect::SpringWeight(float displacement) const {
    return fadeState == FadeState::Full ? 1 : Faded(displacement);
}

void CameraEffect::ReplaceTurn(Vec3 offset) {
    // If the last turn was 3 degrees and the camera stands at 13, a new offset of 5 gives 15, not
    // 18.
    View().SetEulerAngles(View().EulerAngles() - diff + offset);
    diff = offset;
}

}  // namespace game
