#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Graphic.h"

namespace game {

/// A random index below `count` that is not `current`; 0 when there is no choice.
int RandomOtherIndex(int current, size_t count);

/// The vehicles' radio, on the audio source beside it. Its stations seem to play on while nobody listens.
class RadioManager : public Component {
public:
    struct RadioStation {
        std::string Name;
        TexturePtr LogoSprite;
        engine::AudioClips AudioClips;
        int CurrentClipIndex = 0;
        bool StationEnabled = false;  ///< it has played before
        float LastTime = 0;           ///< the game time at which it was left
        float LastClipTime = 0;       ///< how far into the clip it was then
    };

    /// Empty in a scene without one.
    static Ref<RadioManager> Instance() { return instance; }

    Ref<SceneObject> RadioPanel;
    Ref<Image> RadioLogoImage;
    Ref<Text> RadioNameText;
    std::vector<RadioStation> Stations;
    bool BlockRadio = false;

    /// On a random station.
    void EnableRadio();
    void DisableRadio();
    void NextStation() { StepStation(1); }
    void PrevStation() { StepStation(-1); }
    void EnableStation();
    void DisableStation();

    bool IsSounding() const { return isPlay && !Stations[currentRadioIndex].AudioClips.empty(); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void StepStation(int step);
    void PlayFrom(float seconds);

    static inline Ref<RadioManager> instance;
    Ref<AudioSource> audioSource;
    int currentRadioIndex = 0;
    bool isPlay = false;
    float prevRadioInput = 0;
};

}  // namespace game
