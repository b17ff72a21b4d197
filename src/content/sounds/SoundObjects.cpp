/*
 * Puts sound sources on scene objects. The public source builders share AddControlledSource, which
 * pairs a source with a controller that holds its volume, and then set range, clip or looping on
 * the source it returns. Point sounds work differently: AddPointSounds turns each row of a table
 * into entries of a PointSoundManager, each with a clip and an emitter template made for the row's
 * reach.
 */
#include "content/sounds/SoundObjects.h"

#include "core/sound/PointSoundManager.h"
#include "core/sound/SoundComponents.h"

namespace game::content {
namespace {

/// How far a point sound carries.
enum class Reach { Near, Street, Far, Everywhere };

// Rows is indexed by the reach, so its order must match the enum. The template's function can run
// after this returns, which is why it captures the row and the reach by value.
Template Emitter(Reach reach) {
    struct Row {
        const char* Name;
        float FullVolumeWithin, SilentBeyond;
    };
    constexpr Row Rows[] = {{"NearSound", 5, 50}, {"PointSound", 10, 110}, {"FarSound", 30, 350}, {"FlatSound", 0, 0}};
    const Row row = Rows[static_cast<int>(reach)];
    return {row.Name, [row, reach](SceneObject& emitter) {
                auto& source = emitter.Add<AudioSource>();
                source.Spatial = reach != Reach::Everywhere;
                source.MinDistance = row.FullVolumeWithin;
                source.MaxDistance = row.SilentBeyond;
                if (source.Spatial) emitter.Add<CheckTimeScale>();
            }};
}

struct PointSound {
    TypeOfSound Type;
    Sfx Sound;
    Reach Carries;
    float Volume = 1;
    const char* Name = "";
};

// One row per sound type. Besides the distances, a row's reach decides whether it gets a single
// clip or several takes.
constexpr PointSound PointSounds[] = {
    {TypeOfSound::Explosion, Sfx::Explosion, Reach::Far},
    {TypeOfSound::hit, Sfx::Punch, Reach::Near, 0.9f, "Hit"},
    {TypeOfSound::CarHit, Sfx::CarBump, Reach::Near, 0.8f},
    {TypeOfSound::CarHitHuman, Sfx::BodyFall, Reach::Street},
    {TypeOfSound::CarHitCar, Sfx::CarCrash, Reach::Street, 0.8f},
    {TypeOfSound::Klaxon, Sfx::Horn, Reach::Street, 0.6f},
    {TypeOfSound::StrongCarHit, Sfx::HeavyCrash, Reach::Street},
    {TypeOfSound::KickHumen, Sfx::Kick, Reach::Street},
    {TypeOfSound::KickCar, Sfx::SuperKick, Reach::Street},
    {TypeOfSound::KickObj, Sfx::MetalHit, Reach::Street},
    {TypeOfSound::NormalLanding, Sfx::Landing, Reach::Near},
    {TypeOfSound::HardLanding, Sfx::HardLanding, Reach::Street},
    {TypeOfSound::RopeShoot, Sfx::RopeShot, Reach::Street},
    {TypeOfSound::Mech, Sfx::MechStep, Reach::Street},
    {TypeOfSound::TransformationMain, Sfx::Transform, Reach::Street},
    {TypeOfSound::GetAchievment, Sfx::Achievement, Reach::Everywhere},
    {TypeOfSound::GetCollectionItem, Sfx::Collectible, Reach::Everywhere},
    {TypeOfSound::Fail, Sfx::QuestFailed, Reach::Everywhere, 1, "QwestFailed"},
};

// One flag makes the source spatial and marks it as an in-game sound, so the two always agree at
// the start. Volume goes to the controller, not the source. The source's reference is returned
// after a second component is added, so Add must not move components already there.
AudioSource& AddControlledSource(SceneObject& object, float volume, bool isInGame) {
    auto& source = object.Add<AudioSource>();
    source.Spatial = isInGame;
    auto& controller = object.Add<BaseSoundController>();
    controller.VolumeEffect = volume;
    controller.IsInGameSound = isInGame;
    return source;
}

}  // namespace

AudioSource& AddGameSound(SceneObject& object, float volume, float range) {
    AudioSource& source = AddControlledSource(object, volume, true);
    source.MaxDistance = range;
    return source;
}

AudioSource& AddLoop(SceneObject& object, Sfx loop, float volume, float range) {
    AudioSource& source = AddGameSound(object, volume, range);
    source.Clip = Clip(loop);
    source.Loop = true;
    source.PlayOnSwitchOn = true;
    return source;
}

AudioSource& AddScreenSound(SceneObject& object, const AudioClip* clip, float volume) {
    AudioSource& source = AddControlledSource(object, volume, false);
    source.Clip = clip;
    return source;
}

void AddPointSounds(SceneObject& object) {
    auto& manager = object.Add<PointSoundManager>();
    manager.pointSound = Emitter(Reach::Street);
    manager.SamplePointSound3D = Emitter(Reach::Near);
    for (const PointSound& row : PointSounds) {
        // A jingle is always the same; a noise varies.
        const AudioClips clips = row.Carries == Reach::Everywhere ? AudioClips{Clip(row.Sound)} : Takes(row.Sound);
        // Each take becomes an entry of its own with the same type, name and volume. The entries
        // are given pointers to the clips, so the local list may go.
        for (const AudioClip* clip : clips)
            manager.AudioClips.push_back({row.Name, Emitter(row.Carries), clip, row.Volume, row.Type});
    }
}

}  // namespace game::content
