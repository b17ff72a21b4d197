#pragma once

#include <vector>

#include "engine/physics/detail/ColliderSet.h"

namespace engine {
class Wheel;
}

namespace engine::physics {

/// Runs the wheels: after the other forces and before the contacts, so that a braked tyre cancels gravity exactly.
class WheelSolver {
public:
    explicit WheelSolver(ColliderSet& ground);
    ~WheelSolver();

    void Add(Wheel& wheel) { wheels.push_back(&wheel); }
    void Remove(Wheel& wheel) { std::erase(wheels, &wheel); }

    // In the order of a step.
    void WakeDrivenBodies();
    void Solve();
    void SenseGround();

private:
    struct Tyre;

    static BodyState* CarriedBy(const Wheel& wheel);
    static Tyre MakeTyre(Wheel& wheel, BodyState& body);
    static void Spin(Wheel& wheel, btScalar groundImpulse, btScalar brakeImpulse);
    void Sense(Wheel& wheel);

    ColliderSet& colliders;
    std::vector<Wheel*> wheels;
    std::vector<Tyre> tyres;
};

}  // namespace engine::physics
