/*
 * Plays the loudest voices through a fixed set of OpenAL sources. Follow keeps the channels whose
 * voice is still wanted, releases the others and then starts the voices left over. The voices' own
 * clock leads and the device follows it, so a voice that was too quiet or still rendering joins at
 * its present time. Rendered clips stay in OpenAL buffers until the device is destroyed.
 */
#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace engine {
namespace {

constexpr size_t ChannelCount = 48;
/// Channels kept free for the voices that are fading or ringing out.
constexpr size_t SpareChannels = 8;
constexpr float AudibleGain = 0.002f;
/// A clip longer than this many seconds is rendered while the game goes on, and joins in late.
constexpr float LongestClipToWaitFor = 3;

std::vector<std::shared_ptr<Voice>> Loudest(std::vector<std::shared_ptr<Voice>> voices) {
    std::erase_if(
        voices, [](const auto& voice) { return voice->State != VoiceState::Playing || !(voice->Gain > AudibleGain); });
    // The sort is stable, so that voices of equal gain keep their order and do not trade places
    // from frame to frame at the cut after 40.
    std::ranges::stable_sort(voices, std::greater(), [](const auto& voice) { return voice->Gain; });
    voices.resize(std::min(voices.size(), ChannelCount - SpareChannels));
    return voices;
}

bool IsSounding(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

SoundDevice::SoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        throw std::runtime_error("No sound device: the game is silent");
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // distance is already in each voice's gain
    channels.resize(ChannelCount);
    for (Channel& channel : channels) alGenSources(1, &channel.Source);
}

SoundDevice::~SoundDevice() {
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.Name);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Follow(const std::vector<std::shared_ptr<Voice>>& voices) {
    std::vector<std::shared_ptr<Voice>> unheard = Loudest(voices);
    for (Channel& channel : channels) {
        if (!channel.Heard) continue;
        // The order of the tests matters: erase runs only for a channel that can be kept. After a
        // seek the voice stays in the list, so it is started again while its old channel fades.
        if (!channel.IsFading && channel.SeekCount == channel.Heard->SeekCount &&
            std::erase(unheard, channel.Heard) > 0) {
            Tune(channel);
        } else {
            Release(channel);
        }
    }
    for (const std::shared_ptr<Voice>& voice : unheard) Start(voice);
}

/// A finished voice rings out, since the speakers lag behind the game. Any other fades for a frame, or it would click.
void SoundDevice::Release(Channel& channel) {
    // Fading takes two calls: the first sets the gain to zero, and the next stops the source and
    // frees the channel.
    if (channel.IsFading || !IsSounding(channel.Source)) {
        alSourceStop(channel.Source);
        channel = {.Source = channel.Source};
    } else if (channel.Heard->State != VoiceState::Finished) {
        alSourcef(channel.Source, AL_GAIN, 0);
        channel.IsFading = true;
    }
}

void SoundDevice::Start(const std::shared_ptr<Voice>& voice) {
    const auto channel = std::ranges::find_if(channels, [](const Channel& candidate) { return !candidate.Heard; });
    // Asked for even when no channel is free, so that a long clip begins to render. While the
    // answer is 0 the voice stays unheard, and Follow tries again as long as it is among the
    // loudest.
    const unsigned buffer = BufferOf(*voice->Clip);
    if (channel == channels.end() || buffer == 0) return;
    channel->Heard = voice;
    channel->SeekCount = voice->SeekCount;
    alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel->Source, AL_SEC_OFFSET, static_cast<float>(voice->Time));
    // Done before playing, since the source may still have the zero gain of its last fade.
    Tune(*channel);
    alSourcePlay(channel->Source);
}

void SoundDevice::Tune(const Channel& channel) {
    const Voice& voice = *channel.Heard;
    alSourcef(channel.Source, AL_GAIN, voice.Gain);
    alSourcef(channel.Source, AL_PITCH, voice.Pitch);
    alSourcei(channel.Source, AL_LOOPING, voice.Loop);
    alSource3f(channel.Source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);  // right-handed
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    Buffer& buffer = buffers[&clip];
    if (buffer.Name != 0) return buffer.Name;
    if (!buffer.Rendering.valid()) {
        buffer.Rendering =
            std::async(clip.Length > LongestClipToWaitFor ? std::launch::async : std::launch::deferred, clip.Render);
    }
    // A deferred render reports deferred and not timeout, so a short clip passes and is made by
    // get on this thread.
    if (buffer.Rendering.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;

    const std::vector<float> samples = buffer.Rendering.get();
    std::vector<int16_t> words(samples.size());
    // A sample of 0.5 becomes 16383. Clamping first keeps a louder one from overflowing 16 bits.
    std::ranges::transform(samples, words.begin(),
                           [](float sample) { return static_cast<int16_t>(Clamp(sample, -1, 1) * INT16_MAX); });
    alGenBuffers(1, &buffer.Name);
    alBufferData(buffer.Name, AL_FORMAT_MONO16, words.data(), static_cast<ALsizei>(words.size() * sizeof(int16_t)),
                 AudioClip::SampleRate);
    return buffer.Name;
}

}  // namespace engine
