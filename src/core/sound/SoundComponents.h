#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// Keeps the volume of the audio source beside it at the player's setting.
class BaseSoundController : public Component {
public:
    float VolumeEffect = 1;
    bool IsInGameSound = false;  ///< silenced by the pause
    bool IsMusicPlayer = false;  ///< scaled by the music volume too

private:
    void OnCreate() override;
    void ApplyVolume(float soundValue);

    Ref<AudioSource> source;
};

/// Disables the audio source beside it while the game is paused.
class CheckTimeScale : public Component {
    void OnStart() override { aud = Object().Find<AudioSource>(); }
    void OnFrame() override { aud->SetEnabled(Time::Scale() != 0); }

    Ref<AudioSource> aud;
};

/// Plays one of its clips, at random, each time it is switched on.
class CustomSoundCaller : public Component {
public:
    AudioClips clip;
    Ref<AudioSource> aud;  ///< the one beside it if empty

private:
    void OnSwitchedOn() override;
};

/// What the volume sliders of a settings screen talk to.
class LocalSoundManager : public Component {
public:
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

private:
    void OnStart() override;
};

}  // namespace game
