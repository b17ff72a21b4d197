/*
 * Tethers a loose body to its parent and tints an object that an explosion touches. The tether
 * works frame by frame from the distance measured in `OnStart`, so the parent must exist by then.
 */
#include "weapons/projectiles/Movers.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace game {

void RigidBodySlowDown::OnStart() {
    rigidbody = Object().Find<Body>();
    parrantTransform = Object().Parent();
    StartDistanceToParant = Distance(Object().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    constexpr float MaxStretch = 1.5f;

    if (Distance(rigidbody->Velocity(), MainRigidbody->Velocity()) > MaxSpeed) {
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    }
    // With a start distance of 2 m the body may stray 3 m. At 3.5 m it is put back 2 m from the
    // parent, on the side it had strayed to.
    const Vec3 fromParent = Object().Position() - parrantTransform->Position();
    if (Length(fromParent) <= MaxStretch * StartDistanceToParant) return;
    rigidbody->Sleep();
    Object().SetPosition(parrantTransform->Position() + Normalized(fromParent) * StartDistanceToParant);
    rigidbody->WakeUp();
}

void ChangeColor::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag != "explosion") return;
    const auto own = Object().Find<Renderer>(), source = other.Object().Find<Renderer>();
    if (own && source) own->OwnMaterial().Color = source->SharedMaterial()->Color;
}

}  // namespace game
