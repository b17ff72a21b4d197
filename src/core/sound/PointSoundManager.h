#pragma once

#include "core/Game.h"
#include "engine/audio/AudioClip.h"

namespace game {

enum class TypeOfSound {
    None = -1,
    Explosion,
    hit,
    CarHit,
    CarHitHuman,
    CarHitCar,
    Klaxon,
    StrongCarHit,
    KickHumen,
    KickCar,
    KickObj,
    NormalLanding,
    HardLanding,
    RopeShoot,
    Mech,
    TransformationMain,
    GetAchievment,
    GetCollectionItem,
    Fail,
};

/// Plays one-shot sounds at points of the world, on pooled emitters. A null clip plays nothing.
class PointSoundManager : public Component {
public:
    struct AudioClipConfig {
        std::string name;
        Template specificPointSound;  ///< an emitter to use in place of the default one
        const AudioClip* clip = nullptr;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;
    };

    Template pointSound;  ///< the default emitter: an object with an AudioSource
    Template SamplePointSound3D;
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;

    /// Logs an error, and is empty, when the scene has none.
    static Ref<PointSoundManager> Instance();

    /// One of the clips of that kind, at random.
    void PlaySoundAtPoint(Vec3 position, TypeOfSound type);
    void PlaySoundAtPoint(Vec3 position, std::string_view soundName);
    void PlaySoundAtPoint(Vec3 position, const AudioClip* clip, float soundVolume);
    void PlayCustomClipAtPoint(Vec3 position, const AudioClip* clip, const Template& specificPointSound = {});
    void Play3DSoundOnPoint(Vec3 position, const AudioClip* clip);

private:
    void OnCreate() override;
    void PlaySound(Vec3 position, const AudioClip* clip, float volume, const Template& emitter);

    static inline Ref<PointSoundManager> instance;

    float currentVolume = 0;
};

}  // namespace game
