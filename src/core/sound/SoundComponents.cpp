/*
 * Connects audio sources and settings screens to SoundManager: sources take their volume from its
 * events, and the sliders write through its setters.
 */
#include "core/sound/SoundComponents.h"

#include "core/sound/SoundManager.h"

namespace game {

void BaseSoundController::OnCreate() {
    source = Object().Find<AudioSource>();
    if (!source) return;
    SoundManager& sounds = SoundManager::Instance();
    ApplyVolume(sounds.GetSoundValue());
    (IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged).Add(this, &BaseSoundController::ApplyVolume);
}

void BaseSoundController::ApplyVolume(float soundValue) {
    // The factors multiply: an effect of 0.5, a sound value of 0.8 and a music value of 0.5 give
    // 0.2.
    if (source)
        source->Volume = VolumeEffect * soundValue * (IsMusicPlayer ? SoundManager::Instance().GetMusicValue() : 1);
}

void CustomSoundCaller::OnSwitchedOn() {
    if (!aud) aud = Object().Find<AudioSource>();
    if (!clip.empty()) aud->PlayOneShot(Random().Pick(clip));
}

void LocalSoundManager::SetSoundVolume(float value) {
    SoundManager::Instance().SetSoundValue(value);
}

void LocalSoundManager::SetMusicVolume(float value) {
    SoundManager::Instance().SetMusicValue(value);
}

void LocalSoundManager::OnStart() {
    // Writing the same value back is not idle: the setters raise the change events, so the
    // listeners get the current volumes with the mutes applied.
    SetSoundVolume(SoundManager::Instance().GetSoundValue());
    SetMusicVolume(SoundManager::Instance().GetMusicValue());
}

}  // namespace game
