#pragma once

#include <vector>

#include "core/Game.h"

namespace engine {
class AudioSource;
class Particles;
class TrailRenderer;
struct AudioClip;
}  // namespace engine

namespace game {

class AnimationController;

/// Shows and sounds the hero's speed through the air, his take-offs and his hold on walls. It changes nothing.
class PowerEffects : public Component {
public:
    std::vector<Ref<TrailRenderer>> Contrails;
    Ref<Particles> Streaks;  ///< turned along his motion
    Ref<Particles> TakeOffBurst;
    Ref<Particles> WallDust;
    Ref<AudioSource> Wind;  ///< a loop
    Ref<AudioSource> Sounds;
    const AudioClip* TakeOffSound = nullptr;
    const AudioClip* ClingSound = nullptr;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    /// The sound of his hands in the climbing and vaulting clips.
    void OnAnimationEvent(std::string_view name) override;
    void ShowSpeed();

    Ref<AnimationController> motor;
    float rush = 0;  ///< 0 at a run, 1 at top speed; it lags
    bool wasClinging = false;
    bool wasBoosted = false;
};

}  // namespace game
