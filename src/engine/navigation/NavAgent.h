#pragma once

#include <optional>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plans the way for its object and never moves it: whoever does asks where to steer. Every answer is worked
/// out when it is asked for, from where the object is then. Switching the agent off drops its path.
class NavAgent : public Component {
public:
    NavFilter Filter;
    float Speed = 3.5f;         ///< m/s, the length of `DesiredVelocity`
    float CornerRadius = 0.3f;  ///< metres from a corner at which it steers for the next one

    bool IsOnMesh() const;

    /// False, with no path left, if the agent is not active or either end is off the mesh.
    bool SetDestination(Vec3 destination);
    /// A path from here that the agent does not follow until it is given to `SetPath`.
    NavPath CalculatePath(Vec3 destination) const;
    void SetPath(NavPath newPath);
    /// Drops the path.
    void Stop();

    bool HasPath() const { return !path.Corners.empty(); }
    /// What is left of the path.
    const NavPath& Path();
    /// Where the path ends; without one, where the object is.
    Vec3 Destination() const;
    /// The next corner; without a path, where the object is.
    Vec3 SteeringTarget();
    /// Level, towards the steering target; zero without a path.
    Vec3 DesiredVelocity();
    float RemainingDistance();

    /// The ground so far along the path, or at its end if it is shorter; without a path, the ground here.
    /// Nothing when the agent is off the mesh, or the path meets ground outside `areas` first.
    std::optional<NavHit> SamplePathPosition(NavAreaMask areas, float maxDistance);

private:
    void OnSwitchedOff() override { Stop(); }

    NavPath path;
    NavMesh::Memory memory;  ///< what the mesh remembers of its last advance
    Vec3 goal{0};            ///< kept apart from the path's end, which falls short while an obstacle bars the way
};

}  // namespace engine
