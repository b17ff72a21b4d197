#pragma once

#include "content/figures/clips/Stance.h"

/// The hero in cars and on motorcycles. His object stays at the vehicle's entry point, and the clips take him from
/// there to the seat: so every model has its seat at the same offset from its door.
namespace game::content::Clips {

/// To the origin of the `Driving` stance.
inline constexpr Vec3 CarSeatFromDoor{1, 0.25f, 0};
/// To the motorcycle's own origin, which is that of the `Riding` stance.
inline constexpr Vec3 SaddleFromLeft{1, 0, 0};

// The right wrist and ankle of a rider.
inline constexpr Vec3 HandlebarGrip{0.3f, 1.1f, 0.28f};
inline constexpr Vec3 Footrest{0.24f, 0.42f, -0.12f};
inline constexpr float RidingElbow = 0.7f;

inline constexpr float MountSeconds = 1;

Stance Riding();

/// Both raise "StartTweak", which settles him into a car's seat.
AnimationClip GetIntoCar();
AnimationClip SeizeCar();
/// The same moves as getting into a car, without the settling: a helicopter's seat needs none.
AnimationClip GetIntoCopter();
AnimationClip SitInCar();
AnimationClip GetOutOfCar();
AnimationClip DiveFromCar();

AnimationClip Mount(BodySide from);
AnimationClip Ride(BodySide from);
AnimationClip Dismount(BodySide to);

}  // namespace game::content::Clips
