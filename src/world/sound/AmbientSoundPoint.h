#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// Plays loops while the hero is inside a sphere or a box. They fade near its edge, and while a zone below it plays.
class AmbientSoundPoint : public Component {
public:
    enum class ZoneType { Sphere, Box };

    struct AmbientPoint {
        const AudioClip* AmbientSound = nullptr;
        float MaxVolume = 0;
        float MinVolume = 0;
        float CurrentVolume = 0;
        Ref<engine::AudioSource> AudioSource;
    };

    ZoneType CurrZoneType = ZoneType::Sphere;
    Vec3 BoxRect;
    float SwitchingDistance = 10;  ///< the sphere's radius; a box takes the mean of its sides
    TemplateOf<AudioSource> AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void Init();
    void Detect();
    bool Contains(Vec3 position) const;
    void PlayAll();
    void StopAll();

    std::vector<Ref<AmbientSoundPoint>> ambientSoundPoints;  ///< this zone and those below it
    float currentVolume = 0;                                 ///< the player's setting
    bool muting = false;
    bool fadingOut = false;
};

}  // namespace game
