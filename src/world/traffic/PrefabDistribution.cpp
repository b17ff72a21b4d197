/*
 * Draws templates by weight and blends several weighted lists into one. Blending adds up the
 * weights of equal templates and then rescales the sum, so the inputs need not add up to 100. For
 * a blend by distance, each list is first normalized and scaled by its share of the total
 * nearness.
 */
#include "world/traffic/PrefabDistribution.h"

namespace game {
namespace {

constexpr float SmallestPercent = 0.1f;

float Total(const std::vector<PrefabDistribution::Chance>& chances) {
    float total = 0;
    for (const auto& chance : chances) total += chance.Percent;
    return total;
}

}  // namespace

Template PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return {};
    // With weights 50, 30 and 20, a draw of 60 passes the first end at 50 and stops at the second,
    // 80. An entry of weight 0 does not move the end, so the loop passes it over.
    const float drawn = Random().Range(0.f, Total(Chances));
    float end = 0;
    for (const Chance& chance : Chances) {
        end += chance.Percent;
        if (end > drawn) return chance.Prefab;
    }
    // Reached when all weights are 0, or when the draw is not below the last end.
    return Chances.back().Prefab;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = Total(Chances);
    if (total == 0) return *this;
    // Weights 1 and 2 become 33.33 and 66.67. Rounding can leave the sum slightly off 100, which
    // the draw allows for by using the real total.
    for (Chance& chance : Chances) chance.Percent = Round(100 * chance.Percent / total * 100) / 100;
    return *this;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances) text += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab.Name());
    return text;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<PrefabDistribution>& distributions) {
    PrefabDistribution merged;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            const auto known = std::ranges::find(merged.Chances, chance.Prefab, &Chance::Prefab);
            if (known == merged.Chances.end()) {
                merged.Chances.push_back(chance);
            } else {
                // A sum is enough, since Normalize divides by the total: A 60, B 40 and A 20, C 80
                // give 80, 40, 80, and then 40, 20, 40.
                known->Percent += chance.Percent;
            }
        }
    }
    return merged.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(const Distances& distances) {
    float totalNearness = 0;
    for (const auto& [distribution, distance] : distances) totalNearness += 1 / distance;

    std::vector<PrefabDistribution> weighted;
    for (const auto& [distribution, distance] : distances) {
        // Works on a copy, so the caller's distribution keeps its weights.
        for (Chance& chance : weighted.emplace_back(*distribution).Normalize().Chances) {
            // At distances 10 and 30 the shares are 0.75 and 0.25, so 40% in the farther list
            // counts as 10.
            chance.Percent = 1 / distance * (chance.Percent / totalNearness);
            if (chance.Percent < SmallestPercent) chance.Percent = 0;
        }
    }
    return AverageDistribution(weighted).Normalize();
}

}  // namespace game
