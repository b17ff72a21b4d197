/*
 * Turns a request for a sound, by kind, name or clip, into an emitter taken from the pool, played
 * once and handed back. The public methods only choose the clip, its volume and the emitter; they
 * all end in PlaySound. The player's setting is cached in `currentVolume`, which follows the game
 * sound event and so drops to 0 during a mute.
 */
#include "core/sound/PointSoundManager.h"

#include "core/pool/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace game {

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) Log::Error("PointSoundManager is no initialized");
    return instance;
}

void PointSoundManager::OnCreate() {
    if (!instance) instance = this;
    SoundManager& sounds = SoundManager::Instance();
    currentVolume = sounds.GetSoundValue() * Volume;
    // Uses the value passed in, since SoundManager's getter still returns the old one while the
    // event runs.
    sounds.GameSoundChanged.Add(this, [this](float value) { currentVolume = Volume * value; });
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    std::vector<const AudioClipConfig*> candidates;
    for (const AudioClipConfig& config : AudioClips) {
        // Each matching entry is a candidate, so a clip listed twice under a kind has two chances.
        if (config.type == type) candidates.push_back(&config);
    }
    if (candidates.empty()) return Log::Error("Wrong type");
    const AudioClipConfig& picked = *Random().Pick(candidates);
    PlaySound(position, picked.clip, picked.volume, picked.specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    // Searched from the back: of several entries with the same name the last one wins.
    const auto last = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    if (last == AudioClips.rend() || !last->clip) return Log::Error("Wrong sound name");
    PlaySound(position, last->clip, last->volume, last->specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const AudioClip* clip, float soundVolume) {
    PlaySound(position, clip, soundVolume, pointSound);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, const AudioClip* clip,
                                              const Template& specificPointSound) {
    PlaySound(position, clip, 1, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, const AudioClip* clip) {
    PlaySound(position, clip, 1, SamplePointSound3D);
}

void PointSoundManager::PlaySound(Vec3 position, const AudioClip* clip, float volume, const Template& emitter) {
    if (!clip) return;
    PoolManager& pool = PoolManager::Instance();
    // An entry without an emitter of its own arrives here with an empty one and gets the default.
    const Template& prefab = emitter ? emitter : pointSound;
    if (pool.IsExhausted(prefab)) return;  // one sound in a hundred is not missed; the blow that made it would be

    const Ref<AudioSource> source = pool.GetFromPool<AudioSource>(prefab, position);
    source->Clip = clip;
    // Set once per sound, so a later change of the setting reaches only new sounds. `Volume` 0.5,
    // a setting of 0.8 and a clip volume of 0.5 give 0.2.
    source->Volume = currentVolume * volume;
    source->Play();
    pool.ReturnToPoolWithDelay(source, clip->Length);
}

}  // namespace game
