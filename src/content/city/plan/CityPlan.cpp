/*
 * Answers questions about a single city plan that is built on first use and read-only afterwards.
 * Spots are filtered from one shared list, while a point's district comes from the quay, the
 * town's edge and the nearest block. The free helpers turn points into spots and space out places
 * along a line.
 */
#include "content/city/plan/Planner.h"

#include <algorithm>

namespace game::content {

std::string_view NameOf(Landmark landmark) {
    constexpr std::array<std::string_view, LandmarkCount> Names{
        "Hospital", "Police Station", "Port",  "Garage", "Helipad",    "Military Yard",
        "Park",     "Robot Quarter",  "Beach", "Pier",   "Lighthouse", "Tower Top"};
    return Names[size_t(landmark)];
}

const CityPlan& CityPlan::Get() {
    // The order matters: the streets give the bounds and blocks that the later steps build on, and
    // the lots add the driveways that the kerbsides leave clear.
    static const CityPlan plan = [] {
        CityPlan draft;
        PlanStreets(draft);
        PlanShore(draft);
        PlanLots(draft);
        PlanKerbsides(draft);
        return draft;
    }();
    return plan;
}

std::vector<Spot> CityPlan::Spots(SpotKind kind, std::optional<District> district) const {
    std::vector<Spot> found;
    for (const auto& [itsKind, spot] : AllSpots) {
        if (itsKind == kind && (!district || spot.District == *district)) found.push_back(spot);
    }
    return found;
}

Spot CityPlan::NearestSpot(SpotKind kind, Vec3 position) const {
    return std::ranges::min(Spots(kind), {},
                            [&](const Spot& spot) { return glm::distance(OnPlan(spot.Position), OnPlan(position)); });
}

District CityPlan::DistrictAt(Vec2 point) const {
    // The quay grows by the promenade's 7 m, so the walk between it and the town counts as docks
    // too.
    if (Quay.Inset(-Promenade.Max.x + Town.Max.x).Contains(point)) return District::Docks;
    if (!Town.Contains(point)) return District::Seafront;
    const auto distance = [&](const Block& block) {
        return glm::distance(point, glm::clamp(point, block.Kerb.Min, block.Kerb.Max));
    };
    return std::ranges::min_element(Blocks, {}, distance)->District;
}

Plot CityPlan::BoundsOf(District district) const {
    std::optional<Plot> bounds;
    if (district == District::Docks) bounds = Quay;
    for (const Block& block : Blocks) {
        if (block.District != district) continue;
        bounds =
            bounds ? Plot{glm::min(bounds->Min, block.Kerb.Min), glm::max(bounds->Max, block.Kerb.Max)} : block.Kerb;
    }
    return bounds.value_or(Promenade);
}

const Block& CityPlan::BlockOf(BlockUse use) const {
    return *std::ranges::find(Blocks, use, &Block::Use);
}

Vec3 CityPlan::Fountain() const {
    return Raised(BlockOf(BlockUse::Park).Lot.Centre(), PavementLevel);
}

Spot SpotAt(const CityPlan& plan, Vec2 point, Compass facing, float height) {
    return {Raised(point, height), HeadingOf(facing), plan.DistrictAt(point)};
}

std::vector<float> Spread(float length, float margin, float step) {
    const float span = length - 2 * margin;
    const int gaps = int(std::round(span / step));
    // Length 30 with margin 5 and step 7 gives 3 gaps: 5, 11.7, 18.3 and 25. A span under half a
    // step gives only the middle.
    if (gaps <= 0) return {length / 2};
    std::vector<float> distances;
    for (int i = 0; i <= gaps; ++i) distances.push_back(margin + span * float(i) / float(gaps));
    return distances;
}

}  // namespace game::content
