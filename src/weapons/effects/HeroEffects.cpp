/*
 * Turns particles and speed lines on and off to match what the hero is doing. Triggerable effects
 * are driven by events: they subscribe on start, unsubscribe on destruction and do no work in
 * between. The speed lines use no events and read the hero's speed every frame.
 */
#include "weapons/effects/HeroEffects.h"

#include "core/session/GameManager.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerManager.h"

namespace game {

void TriggerableVFX::OnStart() {
    // Silence comes first because SetTriggerEvent may start the particles at once; the other way
    // round, that start would be lost.
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && GameManager::ShowDebugs) Log::Info("We are starting..");
    for (const Ref<Particles>& system : ParticleSystems) system->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && GameManager::ShowDebugs) Log::Info("We are stopping..");
    for (const Ref<Particles>& system : ParticleSystems) system->Stop();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    Player& hero = *PlayerManager::Instance()->DefaulPlayer;
    AnimationController& motor = *PlayerManager::Instance()->DefaulAnimationController;
    // A flight that began before the subscription raises no further start event, so it is caught
    // up here.
    if (hero.IsFlying()) StartVFX();
    motor.StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
    for (Event<>* event : {&motor.StopSuperFlyEvent, &hero.PlayerDisableEvent, &hero.PlayerEnableEvent}) {
        event->Add(this, &TriggerableVFX::StopVFX);
    }
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    if (!heroes || !heroes->DefaulPlayer || !heroes->DefaulAnimationController) return;  // the scene is going
    Player& hero = *heroes->DefaulPlayer;
    AnimationController& motor = *heroes->DefaulAnimationController;
    motor.StartSuperFlyEvent.Remove(this, &TriggerableVFX::StartVFX);
    for (Event<>* event : {&motor.StopSuperFlyEvent, &hero.PlayerDisableEvent, &hero.PlayerEnableEvent}) {
        event->Remove(this, &TriggerableVFX::StopVFX);
    }
}

void SpeedEffect::OnFrame() {
    const Ref<Player> hero = PlayerManager::Instance()->Player;
    const float speed = hero && hero->rigidbody->IsActive() ? hero->rigidbody->Speed() : 0;
    // With the default limits 5 and 20, a speed of 12.5 gives strength 0.5 and a depth of -6.
    const float strength = InverseLerp(velocityForEnableEffect, velocityForMaxEffect, speed);
    const auto atDepth = [](const SceneObject& object, float z) { return Vec3(Vec2(object.LocalPosition()), z); };

    // Set before the early return, so that a slow hero still sends the lines back to minZPos.
    Object().SetLocalPosition(atDepth(Object(), Lerp(minZPos, maxZPos, strength)));
    if (strength == 0) return;
    Object().SetLocalEulerAngles({0, 0, trembling.Range(-deltaRot, deltaRot)});
    for (const Ref<SceneObject>& line : lines) {
        // Offsets start from the fixed lineLocalZPos, so the trembling cannot add up to a drift.
        line->SetLocalPosition(atDepth(*line, lineLocalZPos + trembling.Range(-deltaZ, deltaZ)));
    }
}

}  // namespace game
