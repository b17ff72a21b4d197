/*
 * Plays one station at a time through a single audio source and notes, for each station left, the
 * clip, the position in it and the game time. EnableStation works out from these where the clip
 * would be by now, so no silent station has to run. OnFrame changes stations from the input axis,
 * and OnPhysicsStep follows a finished clip with another.
 */
#include "world/sound/RadioManager.h"

#include "core/sound/SoundManager.h"
#include "ui/controls/Controls.h"
#include "ui/feed/InGameLogManager.h"

namespace game {
namespace {

constexpr float ClipOffset = 1.5f;  ///< seconds that a clip has left at least when it is tuned in to
constexpr float Loudness = 0.5f;    ///< of the music volume

}  // namespace

int RandomOtherIndex(int current, size_t count) {
    // Also guards the loop below: with one entry and a current index of 0 it would never end.
    if (count < 2) return 0;
    int index = current;
    while (index == current) index = Random().Range(0, static_cast<int>(count));
    return index;
}

void RadioManager::OnCreate() {
    instance = this;
    audioSource = Object().Find<AudioSource>();
    // Scaled by the music volume, or a player who has turned the music off would still hear the radio.
    audioSource->Volume = Loudness * SoundManager::Instance().GetMusicValue();
    SoundManager::Instance().MusicChanged.Add(this, [this](float volume) { audioSource->Volume = Loudness * volume; });
}

void RadioManager::EnableRadio() {
    if (BlockRadio || Stations.empty()) return;
    RadioPanel->SetOn(true);
    isPlay = true;
    // OnFrame does not track the axis while the radio is off, so an old value could count as a
    // release and skip a station.
    prevRadioInput = 0;
    currentRadioIndex = Random().Range(0, static_cast<int>(Stations.size()));
    EnableStation();
}

void RadioManager::DisableRadio() {
    if (!isPlay) return;
    // Reads the position from the source, so it comes before the stop.
    DisableStation();
    RadioPanel->SetOn(false);
    isPlay = false;
    audioSource->Stop();
}

void RadioManager::StepStation(int step) {
    const int count = static_cast<int>(Stations.size());
    if (count == 0) return;
    DisableStation();
    // Adding the count keeps the sum from going negative: with 4 stations, one step back from 0
    // gives 3.
    currentRadioIndex = (currentRadioIndex + step + count) % count;
    EnableStation();
}

void RadioManager::EnableStation() {
    RadioStation& station = Stations[currentRadioIndex];
    RadioLogoImage->Sprite = station.LogoSprite;
    RadioNameText->SetText(station.Name);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::RadioName, station.Name);
    if (station.AudioClips.empty()) return audioSource->Stop();

    // Looks the clip up at each call, so after a new index is chosen below it gives the new clip's
    // length.
    const auto length = [&station] { return station.AudioClips[station.CurrentClipIndex]->Length; };
    // Left at 40 s and tuned in again 30 s later, a clip of 100 s goes on at 70 s. One of 60 s
    // would be over, so another is entered at a random spot.
    const float position = station.LastClipTime + Time::Now() - station.LastTime;
    if (station.StationEnabled && position + 1 < length()) {
        PlayFrom(std::min(position, length() - ClipOffset));
    } else {
        station.CurrentClipIndex = RandomOtherIndex(station.CurrentClipIndex, station.AudioClips.size());
        PlayFrom(Random().Range(0.f, length() - ClipOffset));
    }
    station.StationEnabled = true;
}

void RadioManager::DisableStation() {
    RadioStation& station = Stations[currentRadioIndex];
    station.LastTime = Time::Now();
    station.LastClipTime = audioSource->Time();
}

void RadioManager::PlayFrom(float seconds) {
    const RadioStation& station = Stations[currentRadioIndex];
    audioSource->Stop();
    audioSource->Clip = station.AudioClips[station.CurrentClipIndex];
    // A clip shorter than ClipOffset gives a negative start, which becomes 0.
    audioSource->SetTime(std::max(seconds, 0.f));
    audioSource->Play();
}

void RadioManager::OnPhysicsStep() {
    if (!IsSounding() || audioSource->IsPlaying()) return;
    RadioStation& station = Stations[currentRadioIndex];
    station.CurrentClipIndex = RandomOtherIndex(station.CurrentClipIndex, station.AudioClips.size());
    PlayFrom(0);
}

void RadioManager::OnFrame() {
    if (!isPlay) return;
    const float input = Controls::GetAxis("Radio");
    // Steps when the axis returns to 0, so holding it changes the station once.
    if (input == 0 && prevRadioInput != 0) StepStation(prevRadioInput > 0 ? 1 : -1);
    prevRadioInput = input;
}

}  // namespace game
