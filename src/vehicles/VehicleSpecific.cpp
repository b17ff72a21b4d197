/*
 * Swings a car's doors, switches its fading shape, and on return to the pool undoes what a ride
 * has changed.
 */
#include "vehicles/VehicleSpecific.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

// Children are matched by name. One without a twin is skipped with all below it, and scale is left
// alone.
void CopyLocalPoses(const SceneObject& original, SceneObject& copy) {
    for (const SceneObject* child : original.Children()) {
        const Ref<SceneObject> twin = copy.FindChild(child->Name);
        if (!twin) continue;
        twin->SetLocalPose(child->LocalPosition(), child->LocalRotation());
        CopyLocalPoses(*child, *twin);
    }
}

}  // namespace

void CarSpecific::DeInit() {
    for (const Ref<SceneObject>& light : Taillights) light->SetOn(false);
    SetFading(false);
    if (!CarAnimator) return;
    // Doors may be caught half open, so the poses come from the template this copy was made from.
    const TemplateOf<CarSpecific> original = Object().Source();
    CopyLocalPoses(original->CarAnimator->Object(), CarAnimator->Object());
}

void CarSpecific::SwingDoor(VehicleDoor door, bool isGettingIn) {
    if (!CarAnimator) return;
    // Set before the trigger, so the direction is known when the door starts.
    CarAnimator->SetBool("EnterInCar", isGettingIn);
    CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? "RightOpen" : "LeftOpen");
}

void CarSpecific::SetFading(bool fades) {
    if (FadingShape) FadingShape->SetEnabled(fades);
}

}  // namespace game
