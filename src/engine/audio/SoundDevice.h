#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine {

enum class VoiceState { Playing, Finished, Stopped };

/// One clip being played, whether or not anybody hears it.
struct Voice {
    const AudioClip* Clip = nullptr;
    Ref<AudioSource> Source;
    bool IsOneShot = false;
    float VolumeScale = 1;
    double Time = 0;  ///< seconds into the clip
    int SeekCount = 0;
    VoiceState State = VoiceState::Playing;

    // How it sounds to the listener in this frame.
    float Gain = 0;
    float Pitch = 1;
    bool Loop = false;
    Vec3 Direction;  ///< in the listener's space; zero for a sound that comes from nowhere
};

/// The speakers: makes the loudest voices heard.
class SoundDevice {
public:
    /// Throws if there is none.
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    void Follow(const std::vector<std::shared_ptr<Voice>>& voices);

private:
    struct Channel {
        unsigned Source = 0;
        std::shared_ptr<Voice> Heard;
        int SeekCount = 0;
        bool IsFading = false;
    };
    struct Buffer {
        std::future<std::vector<float>> Rendering;
        unsigned Name = 0;
    };

    /// 0 while the clip is still being rendered.
    unsigned BufferOf(const AudioClip& clip);
    void Start(const std::shared_ptr<Voice>& voice);
    static void Tune(const Channel& channel);
    static void Release(Channel& channel);

    std::vector<Channel> channels;
    std::map<const AudioClip*, Buffer> buffers;
};

}  // namespace engine
