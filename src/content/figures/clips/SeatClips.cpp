/*
 * Takes the hero from a vehicle's entry point to its seat and back, while his object stays where
 * it is. Seated stances are written around the vehicle's own origin and then shifted by the offset
 * from the door or the mounting side; standing ones are written around the entry point. Perform
 * runs from one kind to the other, and single held stances fill the time between. Motorcycle clips
 * are written for the left side and mirrored for the right.
 */
#include "content/figures/clips/SeatClips.h"

#include "content/figures/clips/BodyClips.h"

namespace game::content::Clips {
namespace {

// Getting out and dismounting both last this long. The dive takes 1.05 s and so is also over when
// control comes back after 1.1 s.
constexpr float GetOutSeconds = 1.1f;
/// The motor gives control back after 0.7 of the clip that plays when he is asked to get out: this one.
constexpr float SeatedSeconds = GetOutSeconds / 0.7f;
/// One second after this event his animator stops, so by then he must be sitting.
constexpr float TweakAt = 0.9f;

Stance InTheSeat() {
    return Driving().Turned({}, CarSeatFromDoor);
}

Stance AtTheHandle() {
    return Stance()
        .Chest({8, 20, 0})
        .Head({10, 45, 0})
        .LeftHand({0.15f, 1.02f, 0.42f})
        .Turned({0, 25, 0}, {0, 0, -0.1f});
}

/// One leg in the car and the head under its roof.
Stance InTheDoor() {
    // The hips go 0.45 m of the way by `Hips` and not by a shift, which would drag the left foot
    // along; that one still stands by the door.
    return Stance()
        .Hips({0.45f, -0.3f, -0.02f}, {18, 0, -8})
        .Chest({32, 0, -12})
        .Head({25, 20, 0})
        .LeftFoot({0.12f, 0.09f, 0.15f}, 0, -15)
        .RightFoot({0.85f, 0.38f, 0.42f}, -15, 10)
        .LeftHand({0.3f, 1.0f, 0.6f})
        .RightHand({0.9f, 0.95f, 0.45f});
}

Stance PullingTheDoor() {
    // The shift moves the finished body, so the hand's target counts from the seat: x -0.55 ends
    // up 0.45 m from the entry point.
    return Driving().Chest({14, -15, 8}).Head({0, -35, 0}).LeftHand({-0.55f, 0.6f, 0.3f}).Turned({}, CarSeatFromDoor);
}

Stance OnTheSaddle() {
    return Riding().Turned({}, SaddleFromLeft);
}

Stance AtTheHandlebar() {
    return Stance()
        .Chest({18, 15, 0})
        .LeftHand({0.1f, 1.1f, 0.42f})
        .RightHand({0.45f, 0.95f, 0.05f})
        .Turned({}, {0.5f, 0, -0.15f});
}

Stance LegOverTheSaddle() {
    return Riding()
        .Hips({-0.25f, 0.02f, -0.25f}, {45, 0, 18})
        .LeftFoot({-0.4f, 0.12f, -0.12f}, 15, -10)
        .RightFoot({0.05f, 1.05f, -0.9f}, 70, 30)
        .Turned({}, SaddleFromLeft);
}

/// Keys that are written for the left side.
AnimationClip OnSide(BodySide side, std::string name, float seconds, std::vector<StanceKey> keys) {
    // Mirroring flips the shift as well, so from the right side the saddle lies at x -1.
    for (StanceKey& key : keys) key.Body = side == BodySide::Left ? key.Body : key.Body.Mirrored();
    return Perform(std::move(name), seconds, keys);
}

}  // namespace

Stance Riding() {
    return Stance()
        .Hips({0, -0.04f, -0.3f}, {16, 0, 0})
        .Chest({20, 0, 0})
        .Head({4, 0, 0})
        .Feet(Footrest, 15, 14)
        .Hands(HandlebarGrip, RidingElbow);
}

AnimationClip GetIntoCar() {
    // The event comes at 0.9 s and leaves time until 1.9; this clip ends at 1.7 s, and `SeizeCar`
    // at 1.75. A longer clip would be cut off before he sits.
    return GetIntoCopter().Event(TweakAt, "StartTweak");
}

AnimationClip GetIntoCopter() {
    return Perform(
        "GetIntoCar", 1.7f,
        {{0, Stance()}, {0.17f, AtTheHandle()}, {0.45f, InTheDoor()}, {0.74f, PullingTheDoor()}, {1, InTheSeat()}});
}

AnimationClip SeizeCar() {
    const Stance grabbing =
        Stance().Chest({35, 0, 0}).Hands({0.15f, 1.1f, 0.68f}).Turned({0, 75, 0}, {0.2f, 0, -0.15f});
    const Stance heaving =
        Stance().Chest({-8, -40, 0}).Hands({0.2f, 1.2f, 0.35f}).Turned({0, 10, 0}, {-0.1f, 0, -0.7f});
    return Perform("SeizeCar", 1.75f,
                   {{0, Stance()}, {0.22f, grabbing}, {0.5f, heaving}, {0.74f, InTheDoor()}, {1, InTheSeat()}})
        .Event(TweakAt, "StartTweak");
}

AnimationClip SitInCar() {
    // Held for about 1.57 s, because 0.7 of that is the 1.1 s of getting out.
    return Hold("SitInCar", InTheSeat(), SeatedSeconds);
}

AnimationClip GetOutOfCar() {
    return Perform("GetOutOfCar", GetOutSeconds,
                   {{0, InTheSeat()}, {0.22f, PullingTheDoor()}, {0.62f, InTheDoor()}, {1, Stance()}});
}

AnimationClip DiveFromCar() {
    const Stance tucked =
        Driving().Chest({45, 0, 0}).Head({45, 0, 0}).Feet({0.14f, 0.2f, 0.4f}).Hands({0.15f, 0.85f, 0.45f});
    // Ends tucked, rolled over by 80 degrees and 0.3 m outside the entry point; no key brings him
    // back to his feet.
    return Perform("DiveFromCar", 1.05f,
                   {{0, InTheSeat()},
                    {0.35f, PullingTheDoor()},
                    {0.68f, tucked.Turned({0, -35, 35}, {0.55f, 0.3f, 0})},
                    {1, tucked.Turned({0, -30, 80}, {-0.3f, 0.2f, 0})}});
}

AnimationClip Mount(BodySide from) {
    return OnSide(from, "Mount", MountSeconds,
                  {{0, Stance()}, {0.3f, AtTheHandlebar()}, {0.62f, LegOverTheSaddle()}, {1, OnTheSaddle()}});
}

AnimationClip Ride(BodySide from) {
    return Hold("Ride", from == BodySide::Left ? OnTheSaddle() : OnTheSaddle().Mirrored(), SeatedSeconds);
}

AnimationClip Dismount(BodySide to) {
    return OnSide(to, "Dismount", GetOutSeconds,
                  {{0, OnTheSaddle()}, {0.35f, LegOverTheSaddle()}, {0.68f, AtTheHandlebar()}, {1, Stance()}});
}

}  // namespace game::content::Clips
