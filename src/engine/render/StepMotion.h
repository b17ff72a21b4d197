#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

/// How an object moved in the latest physics step. Frames fall between steps, so what is drawn is
/// taken back along that motion to where it was at the frame's own moment. The rules never see this.
class StepMotion {
public:
    void BeginStep(const SceneObject& object);
    /// Without a `BeginStep`, the object counts as still.
    void EndStep();
    void Forget() { moved = false; }

    /// The world-space correction for a frame that comes `share` of a step after the latest one.
    Mat4 Lag(float share) const;
    /// The same without its turn.
    Vec3 Shift(float share) const;

private:
    Ref<const SceneObject> watched;
    Vec3 fromPosition{0}, toPosition{0};
    Quat fromRotation, toRotation;
    bool moved = false;
};

}  // namespace engine
