#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// Plays clips at its object, in real time, with or without a sound device. Switching it off stops them.
class AudioSource : public Component {
public:
    const AudioClip* Clip = nullptr;  ///< changing it stops the one that plays
    float Volume = 1;                 ///< 0 to 1
    float Pitch = 1;                  ///< also the speed
    bool Loop = false;
    bool Mute = false;
    bool PlayOnSwitchOn = false;
    bool Spatial = true;     ///< false: equally loud everywhere, as music is
    float MinDistance = 6;   ///< metres within which it is at full volume
    float MaxDistance = 80;  ///< metres at which it has faded to silence

    /// From the start, or from where `SetTime` put it while it was stopped. Does nothing while inactive or without a
    /// clip.
    void Play();
    /// Stops the one-shots too.
    void Stop();
    /// Its clip or one of its one-shots.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// Plays a clip once over whatever else it plays; null is ignored.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { Stop(); }
    bool HasVoice() const;

    std::shared_ptr<Voice> voice;
    std::vector<std::shared_ptr<Voice>> oneShots;
    float startTime = 0;
};

/// The main camera is the listener.
namespace Audio {

float ListenerVolume();
void SetListenerVolume(float volume);
/// Plays a clip once at a point, with a source's default range.
void PlayAt(const AudioClip* clip, Vec3 position, float volume = 1);

// For the engine.

/// Without a device, which is logged, the game goes on in silence.
void OpenDevice();
void Update();

}  // namespace Audio
}  // namespace engine
