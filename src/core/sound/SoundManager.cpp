/*
 * Keeps the sound and music volumes, loaded from the profile when the instance is first used, and
 * passes changes on to listeners. Changes of volume and of mute both go through the two setters,
 * which notify first and then store the value in memory and in the profile.
 */
#include "core/sound/SoundManager.h"

#include "core/profile/BaseProfile.h"
#include "engine/audio/AudioSource.h"

namespace game {

SoundManager& SoundManager::Instance() {
    static PerRun<SoundManager> instance;
    return *instance;
}

SoundManager::SoundManager() : soundValue(BaseProfile::SoundVolume()), musicValue(BaseProfile::MusicVolume()) {}

void SoundManager::SetSoundValue(float value) {
    // A mute alters what listeners hear, not what is kept: at 0.7 with only the game sound muted,
    // this event carries 0.7 and the next one 0, and 0.7 is stored.
    SoundChanged(soundMuted ? 0 : value);
    GameSoundChanged(gameSoundMuted ? 0 : value);
    soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged(musicMuted ? 0 : value);
    musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    type == SoundType::Music ? SetMusicValue(value) : SetSoundValue(value);
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged listener) {
    Event<float>& changed = type == SoundType::Sound   ? SoundChanged
                            : type == SoundType::Music ? MusicChanged
                                                       : GameSoundChanged;
    changed.Add(std::move(listener));
}

void SoundManager::SetSoundMuted(bool muted) {
    soundMuted = muted;
    // Sets the unchanged volume again just to notify; the flag has to be changed before, because
    // the setter reads it.
    SetSoundValue(soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    gameSoundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    SetMusicValue(musicValue);
}

void SoundManager::PlaySoundAtPosition(const AudioClip* clip, Vec3 position, SoundType soundType) {
    Audio::PlayAt(clip, position, Instance().GetValueByType(soundType));
}

}  // namespace game
