/*
 * Reads the hero's state in each physics step and turns changes in it into particles and sounds,
 * while jumps and hits arrive as events. The link between steps is the last falling speed,
 * remembered in the air because contact may already have stopped the body when a landing or plunge
 * is noticed.
 */
#include "player/body/HeroEffects.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"

namespace game {
namespace {

constexpr float NoticeableFall = 4;  ///< m/s

}  // namespace

void HeroEffects::OnStart() {
    player = Object().Find<Player>();
    player->OnHitEvent.Add(this, &HeroEffects::Flinch);
    player->Motor()->JumpEvent.Add(this, [this] { Sounds->PlayOneShot(JumpSound); });
}

void HeroEffects::OnPhysicsStep() {
    if (!player->rigidbody) return;
    // Must come before the landing branch, which sets fallSpeed to zero: a plunge would otherwise
    // make no splash.
    ShowWater();
    if (player->Motor()->AnimOnGround || player->IsSwiming) {
        ShowLanding();
        // Makes one landing show once; the following steps on the ground see a speed of 0.
        fallSpeed = 0;
    } else if (const float speed = -player->rigidbody->Velocity().y; speed > 0) {
        fallSpeed = speed;
    }
}

void HeroEffects::ShowLanding() {
    if (fallSpeed < NoticeableFall || player->IsInWater) return;
    Dust->Play();
    Sounds->PlayOneShot(fallSpeed > Player::FallVelocityTreshhold ? HardLandingSound : LandingSound);
}

void HeroEffects::ShowWater() {
    // True only in the first wet step, because the exchange stores the new state while returning
    // the old one.
    const bool entered = !std::exchange(wasInWater, player->IsInWater) && player->IsInWater;
    if (!player->IsInWater) {
        if (Ripples->IsEmitting()) Ripples->Stop();
        return;
    }
    const Vec3 surface = WithY(Object().Position(), player->Motor()->SurfaceSensor->CurrWaterSurfaceHeight());
    Ripples->Object().SetPosition(surface);
    Ripples->Play();
    if (entered && fallSpeed > NoticeableFall) {
        Splash->Object().SetPosition(surface);
        Splash->Play();
        Sounds->PlayOneShot(SplashSound);
    }
}

void HeroEffects::Flinch() {
    // Drowning and thin air hurt in every step.
    const bool isBlow = player->LastDamageType != DamageType::Water && player->LastDamageType != DamageType::Instant;
    if (isBlow && player->LastDamage > 0) player->Motor()->MainAnimator->SetTrigger("Hit");
}

}  // namespace game
