#pragma once

#include "content/city/plan/CityPlan.h"

namespace game::content {

/// Random numbers for the city, apart from the game's, so that the island is the same whatever the seed.
class Dice : public RandomSource {
public:
    using RandomSource::RandomSource;

    float Between(float low, float high) { return Range(low, high); }
    /// Both ends included.
    int Roll(int low, int high) { return Range(low, high + 1); }
    Vec2 Within(const Plot& plot) { return {Range(plot.Min.x, plot.Max.x), Range(plot.Min.y, plot.Max.y)}; }
};

// The steps that draw up the plan, in their order.
void PlanStreets(CityPlan& plan);
void PlanShore(CityPlan& plan);
void PlanLots(CityPlan& plan);
void PlanKerbsides(CityPlan& plan);

/// A spot at pavement level.
Spot SpotAt(const CityPlan& plan, Vec2 point, Compass facing, float height = CityPlan::PavementLevel);

/// Evenly spread distances along a length, about `step` apart, the first and last `margin` from its ends.
std::vector<float> Spread(float length, float margin, float step);

}  // namespace game::content
