#pragma once

#include "core/Game.h"
#include "engine/render/Particles.h"

namespace game {

/// Switches its object off some seconds after it was switched on.
class DelayedDisableObject : public Component {
public:
    float Delay = 0;

private:
    void OnSwitchedOn() override { delayTimer = Delay; }
    void OnFrame() override {
        if (delayTimer <= 0) return Object().SetOn(false);
        delayTimer -= Time::Delta();
    }

    float delayTimer = 0;
};

/// Plays the particles beside it while it is on.
class EmitOnEnable : public Component {
    void OnCreate() override { emitter = Object().Find<Particles>(); }
    void OnSwitchedOn() override { emitter->Play(); }
    void OnSwitchedOff() override {
        if (emitter) emitter->Stop();
    }

    Ref<Particles> emitter;
};

/// Plays the particles beside it, and stops them once both times have passed.
class FadeOutParticles : public Component {
public:
    float DelayBeforeFade = 0;
    float StartedFadeProgress = 1;

private:
    void OnCreate() override { emitter = Object().Find<Particles>(); }
    void OnSwitchedOn() override {
        delayTimer = DelayBeforeFade;
        fadeOutProgress = StartedFadeProgress;
        emitter->Play();
    }
    void OnFrame() override {
        if (!emitter->IsPlaying()) return;
        if (delayTimer > 0) {
            delayTimer -= Time::Delta();
        } else if (fadeOutProgress > 0) {
            fadeOutProgress -= Time::Delta();
        } else {
            emitter->Stop();
        }
    }

    Ref<Particles> emitter;
    float delayTimer = 0;
    float fadeOutProgress = 0;
};

/// Only records the scale that an effect was made for.
class EffectsParticleSystemScaler : public Component {
public:
    float particlesScale = 1;
};

}  // namespace game
