#pragma once

#include "core/Game.h"

namespace engine {
class Particles;
}

namespace game {

/// Particles that events start and stop. A subclass subscribes to them.
class TriggerableVFX : public Component {
public:
    bool ShowDebug = false;
    std::vector<Ref<Particles>> ParticleSystems;

    void StartVFX();
    void StopVFX();

private:
    void OnStart() override;
    void OnDestroy() override;
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}
};

/// Plays while the default hero flies.
class VFXTriggerableOnFly : public TriggerableVFX {
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;
};

/// Lines in front of the camera that come into view as the hero gathers speed.
class SpeedEffect : public Component {
public:
    std::vector<Ref<SceneObject>> lines;
    float minZPos = -8;  ///< its own z when he is slow
    float maxZPos = -4;  ///< and at full effect
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;                ///< how far each line trembles
    float deltaRot = 0.5f;              ///< degrees by which the whole trembles
    float velocityForMaxEffect = 20;    ///< m/s
    float velocityForEnableEffect = 5;  ///< m/s

private:
    void OnFrame() override;

    RandomSource trembling;  ///< its own, so that decoration does not change the game
};

/// Destroys its object after a while.
class waitAndDestroy : public Component {
public:
    float waitTime = 5;  ///< seconds

private:
    void OnStart() override { Object().Destroy(waitTime); }
};

}  // namespace game
