/*
 * Reads the motor's state and turns it into trails, particles and sound. Take-offs arrive through
 * an event that `OnStart` subscribes to; clinging and boosts are found in `OnPhysicsStep` by
 * comparing with the step before, so each sounds once as it begins. `ShowSpeed` follows the speed
 * continuously.
 */
#include "player/powers/PowerEffects.h"

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "player/motor/AnimationController.h"

namespace game {

void PowerEffects::OnStart() {
    motor = Object().Find<AnimationController>();
    motor->StartSuperFlyEvent.Add(this, [this] {
        if (!IsActive()) return;  // he takes off afresh while he is being knocked down
        TakeOffBurst->Play();
        Sounds->PlayOneShot(TakeOffSound);
    });
}

void PowerEffects::OnPhysicsStep() {
    if (!motor->MainBody()) return;
    ShowSpeed();

    const bool clings = motor->IsWallClimbing();
    // The exchange must stand first: behind `clings &&` it would be skipped when he lets go, and
    // the next hold would be silent.
    if (!std::exchange(wasClinging, clings) && clings) {
        WallDust->Play();
        Sounds->PlayOneShot(ClingSound);
    }
    // Both kinds of boost share one flag, so passing straight from a rope flight into a sprint
    // makes no second sound.
    const bool isBoosted = motor->ropeState == AnimationController::RopeShootState::Flying ||
                           (motor->IsSuperFlying && motor->input.sprint);
    if (!std::exchange(wasBoosted, isBoosted) && isBoosted) Sounds->PlayOneShot(TakeOffSound);
}

void PowerEffects::ShowSpeed() {
    constexpr float Brisk = 11, TopSpeed = 35;  // m/s
    constexpr float RushPerSecond = 3;
    constexpr float StreaksAhead = 2.5f;
    const Vec3 velocity = motor->MainBody()->Velocity();
    const bool isRushing =
        (motor->IsGliding || motor->ropeIsActive || motor->IsSuperFlying) && Length(velocity) > Brisk;

    std::erase_if(Contrails, [](const Ref<TrailRenderer>& trail) { return !trail; });  // gone with a swapped model
    for (const Ref<TrailRenderer>& trail : Contrails) trail->Emitting = isRushing;
    if (isRushing) {
        const Vec3 middle = Object().TransformPoint(Axis::Up);
        // The direction is sound here, as rushing means more than 11 m/s.
        Streaks->Object().SetPose(middle + Normalized(velocity) * StreaksAhead, LookRotation(velocity));
        Streaks->Play();
    } else if (Streaks->IsEmitting()) {
        Streaks->Stop();
    }

    // 17.5 m/s aims at 0.5, which gives the wind half its volume and a pitch of 1.5. From 0 to 1
    // takes a third of a second, and the wind fades out at the same rate before its object goes
    // off.
    rush = MoveTowards(rush, isRushing ? InverseLerp(0, TopSpeed, Length(velocity)) : 0, RushPerSecond * Time::Step);
    Wind->Volume = rush * SoundManager::Instance().GetSoundValue();
    Wind->Pitch = 1 + rush;
    Wind->Object().SetOn(rush > 0);
}

void PowerEffects::OnAnimationEvent(std::string_view name) {
    if (name == "Handhold" || name == "ClimbStart") Sounds->PlayOneShot(ClingSound, 0.4f);
}

}  // namespace game
