/*
 * Notes where an object stands before and after a physics step, and from that works out the
 * correction that draws it part of the way back.
 */
#include "engine/render/StepMotion.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr float TeleportDistance = 5;  ///< metres in one step; such a jump is shown at once

}

void StepMotion::BeginStep(const SceneObject& object) {
    watched = object;
    fromPosition = object.Position();
    fromRotation = object.Rotation();
}

void StepMotion::EndStep() {
    const SceneObject* object = std::exchange(watched, {}).Get();
    // Not begun, or gone since: no motion is left over from an earlier step.
    if (!object) return Forget();
    toPosition = object->Position();
    toRotation = object->Rotation();
    moved = (toPosition != fromPosition || toRotation != fromRotation) &&
            Distance(fromPosition, toPosition) < TeleportDistance;
}

Vec3 StepMotion::Shift(float share) const {
    return moved ? (fromPosition - toPosition) * (1 - share) : Vec3(0);
}

Mat4 StepMotion::Lag(float share) const {
    if (!moved) return Mat4(1);
    const Quat turn = glm::slerp(fromRotation, toRotation, share) * Inverse(toRotation);
    // Turns about the object's new position, then shifts: from x = 0 to 1 at share 0.25, it is
    // drawn at 0.25.
    return glm::translate(glm::translate(Mat4(1), toPosition + Shift(share)) * glm::mat4_cast(turn), -toPosition);
}

}  // namespace engine
