#pragma once

#include "core/Game.h"

namespace engine {
class AudioSource;
class Particles;
struct AudioClip;
}  // namespace engine

namespace game {

class Player;

/// Shows and sounds the hero's jumps, landings, plunges and wounds. It changes nothing.
class HeroEffects : public Component {
public:
    Ref<Particles> Dust;
    Ref<Particles> Splash;
    Ref<Particles> Ripples;
    Ref<AudioSource> Sounds;
    const AudioClip* JumpSound = nullptr;
    const AudioClip* LandingSound = nullptr;
    const AudioClip* HardLandingSound = nullptr;
    const AudioClip* SplashSound = nullptr;

private:
    void OnStart() override;
    void OnSwitchedOn() override { fallSpeed = 0; }
    void OnPhysicsStep() override;
    void ShowLanding();
    void ShowWater();
    void Flinch();

    Ref<Player> player;
    float fallSpeed = 0;  ///< m/s, in the latest step in the air
    bool wasInWater = false;
};

}  // namespace game
