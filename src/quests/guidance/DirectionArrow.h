#pragma once

#include "core/Game.h"

namespace game {

/// An arrow that floats by the hero or his vehicle and points at the marked quest's target. Without a target it
/// switches its object off; the scene switches it on again.
class DirectionArrow : public Component {
public:
    static constexpr float AmpValue = 0.3f;  ///< metres that it bobs to and fro

    Vec3 Shift{};            ///< from the hero
    float AnimSpeed = 0.4f;  ///< radians a step

    void RefreshShift(Vec3 offset) { currShift = Shift + offset; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Vec3 NextPosition() const;

    float animValue = 0;
    Vec3 currShift{};
};

}  // namespace game
