#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// The music of every scene, on the audio source beside it. The first one made lasts for the run.
class BackgroundMusic : public Component {
public:
    /// Empty before the first scene that has one has started.
    static Ref<BackgroundMusic> Instance() { return instance; }

    AudioClips Clips;  ///< for all scenes but the game
    const AudioClip* gameplayBGSound = nullptr;
    const AudioClip* TimeQuestClip = nullptr;
    float MusicVolumeFactor = 1;

    /// Also switches the radio off and keeps it so.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();
    Ref<AudioSource> GetAudioSource() const { return _thisAudio; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnSceneLoaded(const std::string&);
    void SetVolume(float musicVolume) { _thisAudio->Volume = MusicVolumeFactor * musicVolume; }
    void Play(const AudioClip* clip, bool loop);
    const AudioClip* NextClip();

    static inline Ref<BackgroundMusic> instance;
    Ref<AudioSource> _thisAudio;
    int clipIndex = -1;
    bool playClips = false;
};

}  // namespace game
