/*
 * Both guards work by moving the player's object directly. One answers a trigger with a random
 * walk in search of a clear place to stand. The other, while he is airborne, casts a ray along the
 * way covered since the last physics step and sets him back at what it hits. They meet in the
 * remembered previous position: code that relocates him must overwrite it, or the next check takes
 * the jump for flight.
 */
#include "player/aids/Guards.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Callbacks.h"
#include "player/motor/AnimationController.h"

namespace game {

void DontGoTrowBuilding::OnTriggerEnter(Collider& other) {
    constexpr int Attempts = 131;
    constexpr float SearchHeight = 10;
    constexpr float Room = 0.5f;
    if (other.Object().Tag != "Player") return;

    Vec3 candidate = other.Object().Position();
    std::optional<Vec3> spot;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const auto metres = static_cast<float>(Random().Range(5, 10));
        // Starts from the last candidate, even a rejected one, so the search can wander away from
        // a large building.
        candidate += DirectionOfHeading(Random().Range(0.f, 360.f)) * metres;
        const auto hit = Physics::Raycast(candidate + Axis::Up * SearchHeight, Axis::Down, Infinity, Layer::Tangible);
        if (!hit) continue;
        // A ray does not see a building that it starts in.
        const Vec3 above = hit->Point + Axis::Up;
        if (!Physics::OverlapSphere(above, Room, MaskOf({Layer::ComplexStaticObject})).empty()) continue;
        // Off the terrain this is only a fallback: the walk goes on, and a later clear spot
        // replaces it.
        spot = above;
        if (hit->Object->Layer() == Layer::Terrain) break;
    }
    if (!spot) return;
    other.Object().SetPosition(*spot);
    // Or the guard would see him pass through the wall on his way out, and pull him back.
    if (const auto guard = other.Object().Find<DontGoThroughThings>()) guard->SetPrevPostion(*spot + guard->offset);
}

void DontGoThroughThings::OnStart() {
    myRigidbody = Object().Find<Body>();
    myCollider = Object().Find<Collider>();
    controller = Object().Find<AnimationController>();
    const Bounds bounds = myCollider->WorldBounds();
    const Vec3 extents = (bounds.Max - bounds.Min) / 2.f;
    // A box of 0.6 by 1.8 by 0.6 has a thinnest half extent of 0.3, which gives 0.3 * (1 - 0.1) =
    // 0.27.
    partialExtent = std::min({extents.x, extents.y, extents.z}) * (1 - skinWidth);
    Remember();
}

void DontGoThroughThings::OnPhysicsStep() {
    // Without his collider he is being carried.
    if (!controller->AnimOnGround && myCollider->IsEnabled() && Time::Now() - previousTime < minDeltaTime) CheckWay();
    // Runs after a skipped check too, so that the next ray starts from here and not from an older
    // place.
    Remember();
}

void DontGoThroughThings::CheckWay() {
    constexpr float SpeedAfterStop = 5;
    const Vec3 movement = Object().Position() + offset - previousPosition;
    const auto hit = Physics::Raycast(previousPosition, movement, Length(movement), layerMask);
    if (!hit || hit->Body == myRigidbody) return;  // his own colliders are no wall
    // A thin trigger crossed between two steps could go unnoticed, so it is told by hand and he
    // flies on.
    if (hit->Collider->IsTrigger()) {
        Callbacks::SendTrigger(*hit->Object, Callback::TriggerEnter, *myCollider);
        return;
    }
    Object().SetPosition(hit->Point - Normalized(movement) * partialExtent);
    myRigidbody->SetVelocity(ClampLength(myRigidbody->Velocity(), SpeedAfterStop));
}

void DontGoThroughThings::Remember() {
    previousTime = Time::Now();
    previousPosition = Object().Position() + offset;
}

}  // namespace game
