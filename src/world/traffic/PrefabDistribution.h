#pragma once

#include <vector>

#include "core/Game.h"

namespace game {

/// Templates with weights, to draw from.
struct PrefabDistribution {
    struct Chance {
        Template Prefab;
        float Percent = 0;
    };
    using Distances = std::vector<std::pair<const PrefabDistribution*, float>>;

    std::vector<Chance> Chances;

    /// Empty when there is nothing to draw.
    Template GetRandomPrefab() const;
    /// Makes the weights hundredths of a percent that add up to about 100.
    PrefabDistribution& Normalize();
    std::string GetStatusForLog() const;

    static PrefabDistribution AverageDistribution(const std::vector<PrefabDistribution>& distributions);
    /// The nearer a distribution, the more it counts. Distances are above 0.
    static PrefabDistribution AverageDistanceDistribution(const Distances& distances);
};

/// Says who walks the sidewalks of its sector and of those around it.
class CivilianWeightObject : public Component {
public:
    PrefabDistribution Distribution;
};

}  // namespace game
