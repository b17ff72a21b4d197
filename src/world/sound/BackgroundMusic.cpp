/*
 * Keeps one music player alive across scenes and gives it a new clip whenever its source falls
 * silent. Stopping the source is therefore how the other methods ask for a change: the next
 * physics step sees the silence and picks a clip for the active scene. A quest's clip loops, so
 * that step finds it playing and leaves it alone until StopTimeQuestClip.
 */
#include "world/sound/BackgroundMusic.h"

#include "core/performance/PerformanceDetecting.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Scenes.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleSpecific.h"
#include "world/sound/RadioManager.h"

namespace game {

void BackgroundMusic::OnCreate() {
    // A later copy leaves before it subscribes to anything, so the first one keeps the instance
    // and its handlers.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();
    _thisAudio = Object().Find<AudioSource>();
    playClips = PerformanceDetecting::IsDetected();
    SetVolume(SoundManager::Instance().GetMusicValue());
    SoundManager::Instance().MusicChanged.Add(this, &BackgroundMusic::SetVolume);
    engine::Scenes::Loaded().Add(this, &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnSceneLoaded(const std::string&) {
    playClips = PerformanceDetecting::IsDetected();
    _thisAudio->Stop();
}

void BackgroundMusic::OnPhysicsStep() {
    if (!playClips) return;
    if (!_thisAudio->IsPlaying()) Play(NextClip(), false);
    const Ref<RadioManager> radio = RadioManager::Instance();
    _thisAudio->Mute = radio && radio->IsSounding();  // two tunes at once are noise
}

const AudioClip* BackgroundMusic::NextClip() {
    // Played without looping, this clip ends and is simply chosen again at the next step.
    if (engine::Scenes::ActiveName() == "Game") return gameplayBGSound;
    if (Clips.empty()) return nullptr;
    clipIndex = RandomOtherIndex(clipIndex, Clips.size());
    return Clips[clipIndex];
}

void BackgroundMusic::Play(const AudioClip* clip, bool loop) {
    _thisAudio->Clip = clip;
    _thisAudio->Loop = loop;
    _thisAudio->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        // A silent radio also lifts the mute that OnPhysicsStep would otherwise put on the quest's
        // clip.
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    Play(TimeQuestClip, true);
}

void BackgroundMusic::StopTimeQuestClip() {
    _thisAudio->Stop();
    _thisAudio->Loop = false;
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (!radio) return;
    // Has to come before EnableRadio, which does nothing while the radio is blocked.
    radio->BlockRadio = false;
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    if (hero && hero->inVehicle && hero->LastDrivableVehicle->VehicleSpecificPrefab->HasRadio) radio->EnableRadio();
}

}  // namespace game
