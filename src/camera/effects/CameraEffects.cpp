/*
 * Turns the effect clock into actual camera motion: random shakes, spring bounces, a recoil kick
 * and head gestures. Turns go through ReplaceTurn, which swaps out the previous frame's turn,
 * while spring displacements are added to the current position with Translate. Spring effects need
 * SpringEffect::OnPlay to load their settings, so an override of OnPlay has to call it.
 */
#include "camera/effects/CameraEffects.h"

#include "camera/effects/SmoothRandom.h"
#include "core/math/Interpolation.h"

namespace game {
namespace {

constexpr float DeepestDip = 2;         ///< metres
constexpr float DeepestDipImpact = 10;  ///< m/s

}  // namespace

void CameraEffects::Spring::Setup(float newMass, float newDistance, float newSpringConstant, float newDamping) {
    mass = newMass;
    distance = newDistance;
    springConstant = newSpringConstant;
    damping = newDamping;
    // Starts at rest, so no speed is left over from an earlier run.
    velocity = 0;
}

float CameraEffects::Spring::Calculate(float timeStep) {
    if (mass <= 0) return 0;  // dividing by no mass would throw the camera to infinity
    const float springForce = -springConstant * distance - velocity * damping;
    velocity += springForce / mass * timeStep;
    // Uses the velocity just updated, which keeps the swing steadier than the old one would. With
    // mass 1, distance 1, constant 100, no damping and a step of 0.01, the velocity becomes -1 and
    // the distance 0.99.
    distance += velocity * timeStep;
    return distance;
}

void ShakeEffect::OnUpdate() {
    ReplaceTurn(SmoothRandom::GetVector3(Speed) * Faded(Size));
}

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    // Fixed for the whole run, so later camera movement doesn't bend the line of the rocking.
    v0 = Normalized(position - View().Position());
}

void ExplosionCFX::OnUpdate() {
    const float displacement = spring.Calculate(Time::Delta());
    ReplaceTurn(SmoothRandom::GetVector3(Speed) * Faded(Size));
    View().Translate(v0 * displacement * SpringWeight(displacement));
}

void Stomp::OnUpdate() {
    const float displacement = spring.Calculate(Time::Delta());
    View().Translate(Axis::Up * displacement * SpringWeight(displacement));
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    const float displacement = spring.Calculate(Time::Delta());
    // An impact of 5 m/s allows a dip of 1 metre, and 10 m/s or more allows 2.
    const float distanceMax = DeepestDip * Clamp01(ImpactVelocity / DeepestDipImpact);
    // The minimum caps only the way down; a negative displacement, the rebound upwards, passes
    // unchanged.
    View().Translate(Axis::Down * std::min(displacement, distanceMax) * SpringWeight(displacement));
}

void FireKick::OnPlay() {
    KickTime = Clamp(KickTime, 0, Length);
}

void FireKick::OnUpdate() {
    float kick = 0;
    // With a KickTime of 0 this test fails from the start, so the division below never sees a
    // zero.
    if (timeout < KickTime) {
        kick = Interpolation::LerpS2(0.f, KickAngle, timeout / KickTime);
    } else if (timeout < Length) {
        kick = Interpolation::LerpS(KickAngle, 0.f, InverseLerp(KickTime, Length, timeout));
    }
    ReplaceTurn({-kick, 0, 0});
}

void GestureEffect::OnPlay() {
    origPos = View().Position();
}

void GestureEffect::OnUpdate() {
    // Before the fade-out the weight of 0 pins the camera to where it was at Play; during it, the
    // camera eases over to the position it has in the current frame.
    View().SetPosition(Interpolation::LerpS2(origPos, View().Position(), fadeOutNormalized));
    // The sine starts at 0, so the swing begins from the centre. At a Speed of 10, one full swing
    // takes about 0.63 seconds.
    ReplaceTurn(axis * std::sin(timeout * Speed) * Faded(Angle));
}

}  // namespace game
