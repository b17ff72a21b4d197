/*
 * Runs each sound as a voice on the real-time clock, so that its position and its end do not
 * depend on a sound device. Playing makes a voice that the source and the mixer share, and
 * stopping only marks its state. Audio::Update then takes over the sources' fields, drops the
 * voices that are over, hands the rest to the device if there is one, and moves their time on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 4;

struct Mixer {
    std::vector<std::shared_ptr<Voice>> Voices;
    std::unique_ptr<SoundDevice> Device;
    float ListenerVolume = 1;
};

PerRun<Mixer> mixer;

bool IsOver(const Voice& voice) {
    return voice.State == VoiceState::Finished || voice.State == VoiceState::Stopped;
}

/// Takes over what the source's fields say now.
void FollowSource(Voice& voice) {
    // A new Clip ends only the main voice, since a one-shot plays a clip of its own. A dead source
    // ends both kinds.
    if (!voice.Source || (!voice.IsOneShot && voice.Source->Clip != voice.Clip)) {
        voice.State = VoiceState::Stopped;
        return;
    }
    // A pitch of NaN also falls to the lowest. The result stays above zero, so a voice that does
    // not loop comes to its end.
    voice.Pitch = voice.Source->Pitch > LowestPitch ? std::min(voice.Source->Pitch, HighestPitch) : LowestPitch;
    voice.Loop = voice.Source->Loop && !voice.IsOneShot;
}

void PlaceForListener(Voice& voice, const SceneObject* listener) {
    const AudioSource& source = *voice.Source;
    // Muting only silences the voice; its time runs on. The source's volume is capped before the
    // listener's applies, so 0.8 scaled by 2 counts as 1.
    voice.Gain = source.Mute ? 0 : Clamp01(source.Volume * voice.VolumeScale) * mixer->ListenerVolume;
    voice.Direction = {};
    if (!source.Spatial || !listener) return;

    const Vec3 offset = listener->InverseTransformDirection(source.Object().Position() - listener->Position());
    const float distance = Length(offset);
    // With the default range, 12 metres gives 6 / 12 = 0.5 here and about 0.98 on the next line,
    // so 0.49 in all. Within MinDistance nothing is divided, which covers a distance of zero.
    voice.Gain *= distance > source.MinDistance ? source.MinDistance / distance : 1;
    voice.Gain *= Clamp01(1 - Square(distance / source.MaxDistance));
    // What is close by should not jump from ear to ear.
    constexpr float PanningDepth = 2;
    voice.Direction = Normalized({offset.x, 0, offset.z + Sign(offset.z) * PanningDepth});
}

void Advance(Voice& voice) {
    if (voice.State != VoiceState::Playing) return;
    voice.Time += Time::RealDelta() * voice.Pitch;
    if (voice.Time < voice.Clip->Length) return;
    // At 2.1 seconds a looping clip of 2 seconds goes on from 0.1, so no time is lost at the seam.
    // A clip of no length finishes even when looping, as it has nothing to wrap to.
    if (voice.Loop && voice.Clip->Length > 0) {
        voice.Time = std::fmod(voice.Time, voice.Clip->Length);
    } else {
        voice.State = VoiceState::Finished;
    }
}

/// Lives as long as its source plays.
class PassingSound : public Component {
    void OnFrame() override {
        if (!Object().Find<AudioSource>()->IsPlaying()) Object().Destroy();
    }
};

}  // namespace

void AudioSource::OnSwitchedOn() {
    if (PlayOnSwitchOn) Play();
}

bool AudioSource::HasVoice() const {
    return voice && !IsOver(*voice) && voice->Clip == Clip;
}

void AudioSource::Play() {
    if (voice) voice->State = VoiceState::Stopped;
    if (!Clip || !IsActive()) return;
    // Uses up the time set while stopped, so that the next Play starts from the beginning.
    voice = std::make_shared<Voice>(Voice{.Clip = Clip, .Source = this, .Time = std::exchange(startTime, 0)});
    mixer->Voices.push_back(voice);
}

void AudioSource::Stop() {
    if (HasVoice()) voice->State = VoiceState::Stopped;
    for (const std::shared_ptr<Voice>& shot : oneShots) {
        // A one-shot that has finished keeps that state, which lets the device ring it out instead
        // of fading it.
        if (!IsOver(*shot)) shot->State = VoiceState::Stopped;
    }
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (HasVoice() && voice->State == VoiceState::Playing) ||
           std::ranges::any_of(oneShots, [](const auto& shot) { return !IsOver(*shot); });
}

float AudioSource::Time() const {
    return HasVoice() ? static_cast<float>(voice->Time) : startTime;
}

void AudioSource::SetTime(float seconds) {
    seconds = Clip && seconds > 0 ? std::min(seconds, Clip->Length) : 0;
    if (HasVoice()) {
        voice->Time = seconds;
        // Tells the device that the time has jumped, so that it starts the voice afresh.
        ++voice->SeekCount;
    } else {
        startTime = seconds;
    }
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !IsActive()) return;
    std::erase_if(oneShots, [](const auto& shot) { return IsOver(*shot); });
    oneShots.push_back(
        std::make_shared<Voice>(Voice{.Clip = clip, .Source = this, .IsOneShot = true, .VolumeScale = volumeScale}));
    mixer->Voices.push_back(oneShots.back());
}

float Audio::ListenerVolume() {
    return mixer->ListenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    mixer->ListenerVolume = Clamp01(volume);
}

void Audio::PlayAt(const AudioClip* clip, Vec3 position, float volume) {
    SceneObject& object = SceneObject::Create("One shot", position);
    object.Add<AudioSource>().PlayOneShot(clip, volume);
    object.Add<PassingSound>();
}

void Audio::OpenDevice() {
    try {
        mixer->Device = std::make_unique<SoundDevice>();
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
    }
}

void Audio::Update() {
    std::vector<std::shared_ptr<Voice>>& voices = mixer->Voices;
    for (const auto& voice : voices) FollowSource(*voice);
    // Must come before placing, which reads through Source: a voice whose source has died was
    // marked stopped just above.
    std::erase_if(voices, [](const auto& voice) { return IsOver(*voice); });
    if (mixer->Device) {
        const Ref<Camera> camera = Camera::Main();
        const SceneObject* listener = camera ? &camera->Object() : nullptr;
        for (const auto& voice : voices) PlaceForListener(*voice, listener);
        mixer->Device->Follow(voices);
    }
    // Comes last, so that a new voice reaches the device at its starting time. One that finishes
    // here is dropped at the next Update.
    for (const auto& voice : voices) Advance(*voice);
}

}  // namespace engine
