#pragma once

#include "camera/effects/CameraEffect.h"

namespace game {

namespace CameraEffects {
/// The effects that can be asked for by value. `Fall` is asked for by class only.
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

/// A damped spring in one dimension. One without mass stays at zero.
class Spring {
public:
    void Setup(float newMass, float newDistance, float newSpringConstant, float newDamping);
    void AddForce(float force) { velocity += force; }
    /// Returns the new displacement.
    float Calculate(float timeStep);

private:
    float mass = 0;
    float distance = 0;
    float springConstant = 0;
    float damping = 0;
    float velocity = 0;
};
}  // namespace CameraEffects

/// Wanders about all three axes.
class ShakeEffect : public CameraEffect {
public:
    float Size = 1;  ///< degrees
    float Speed = 10;

private:
    void OnUpdate() override;
};

class SprintShake : public ShakeEffect {};
class Earthquake : public ShakeEffect {};

/// Moves the camera on a spring that is let go from `Distance`.
class SpringEffect : public CameraEffect {
public:
    float Mass = 0;
    float Distance = 0;  ///< metres
    float Strength = 0;
    float Damping = 0;

protected:
    void OnPlay() override { spring.Setup(Mass, Distance, Strength, Damping); }

    CameraEffects::Spring spring;
};

/// Rocks the camera along the line to a blast, and shakes it.
class ExplosionCFX : public SpringEffect {
public:
    Vec3 position;   ///< of the blast; set it before `Play`
    float Size = 1;  ///< degrees
    float Speed = 10;

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 v0;  ///< from the camera towards the blast
};

/// Bounces the camera up and down.
class Stomp : public SpringEffect {
private:
    void OnUpdate() override;
};

/// Dips the camera on landing.
class Fall : public SpringEffect {
public:
    float Force = 0;  ///< m/s added to the spring in each of the first `ForceFrames` frames
    int ForceFrames = 0;
    float ImpactVelocity = 0;  ///< m/s; limits the depth. Set it before `Play`

private:
    void OnPlay() override;
    void OnUpdate() override;

    int frameCounter = 0;
};

/// Tilts the camera up and eases it back. Played again in mid-kick it starts from where it is, so rapid fire climbs.
class FireKick : public CameraEffect {
public:
    float KickTime = 0;   ///< seconds to the top
    float KickAngle = 0;  ///< degrees

private:
    void OnPlay() override;
    void OnUpdate() override;
};

/// Holds the camera in place and swings it about one axis.
class GestureEffect : public CameraEffect {
public:
    float Angle = 1;   ///< degrees
    float Speed = 10;  ///< radians of the swing's phase a second

protected:
    explicit GestureEffect(Vec3 swingAxis) : axis(swingAxis) {}

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 axis;
    Vec3 origPos;
};

/// A nod.
class Yes : public GestureEffect {
public:
    Yes() : GestureEffect(Axis::Right) {}
};

/// A shake of the head.
class No : public GestureEffect {
public:
    No() : GestureEffect(Axis::Up) {}
};

}  // namespace game
