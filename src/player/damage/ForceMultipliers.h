#pragma once

namespace game {

/// How hard a blast or a kick pushes each kind of thing.
struct ForceMultipliers {
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< loose props
    float hevyVehicle = 0.3f;
};

}  // namespace game
