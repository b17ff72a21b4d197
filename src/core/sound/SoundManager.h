#pragma once

#include "core/Game.h"
#include "engine/audio/AudioClip.h"

namespace game {

/// The player's two volumes and the three mutes. It lives for the run; its listeners go with their owners.
class SoundManager {
public:
    /// `GameSound` is the sound volume, but is muted by the pause.
    enum class SoundType { Sound, Music, GameSound };
    using ValueChanged = Listener<float>;

    // Each hears the new volume, or 0 while its kind is muted, before the getters know it.
    Event<float> SoundChanged;
    Event<float> GameSoundChanged;
    Event<float> MusicChanged;

    static SoundManager& Instance();
    SoundManager();

    float GetSoundValue() const { return soundValue; }
    void SetSoundValue(float value);
    float GetMusicValue() const { return musicValue; }
    void SetMusicValue(float value);
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? musicValue : soundValue; }
    void SetValueByType(float value, SoundType type);
    void AddValueChangeByType(SoundType type, ValueChanged listener);

    bool SoundMuted() const { return soundMuted; }
    void SetSoundMuted(bool muted);
    bool GameSoundMuted() const { return gameSoundMuted; }
    void SetGameSoundMuted(bool muted);
    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool muted);

    /// At the volume of its type, muted or not.
    static void PlaySoundAtPosition(const AudioClip* clip, Vec3 position, SoundType soundType);

private:
    float soundValue;
    float musicValue;
    bool soundMuted = false;
    bool gameSoundMuted = false;
    bool musicMuted = false;
};

}  // namespace game
