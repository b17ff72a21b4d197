// What stands on each block: buildings as stacked boxes, open spaces, landmarks and their spots.

#include "content/city/plan/Planner.h"

#include <algorithm>

namespace game::content {
namespace {

constexpr float HouseStoreyHeight = 3;
constexpr float HallHeight = 8;

// Lies in the north-west cell of its block, whose middle cut stays within 4 m of 46 on both axes.
// The heights of the other towers fall off with distance from here.
constexpr Vec2 TallestTowerSite{25, 65};

/// The cell of a lot that holds one of these points becomes a plaza with a metro station.
constexpr std::pair<std::string_view, Vec2> MetroSites[] = {
    {"Central", {-20, -20}},
    {"Elm Hill", {-185, -105}},
    {"Harbour", {225, -75}},
    {"Northgate", {105, 185}},
};

/// Cuts a lot into a grid with uneven gaps; the cells come row by row from the south-west.
std::vector<Plot> Divide(const Plot& lot, int count, float unevenness, Dice& dice) {
    // Each cut is a point on the lot's diagonal, moved by up to `unevenness` metres along both
    // axes. Its x divides the columns and its y the rows, so neighbouring cells still share whole
    // edges and the grid has no holes.
    std::vector<Vec2> cuts{lot.Min};
    for (int i = 1; i < count; ++i) {
        const float share = float(i) / float(count);
        cuts.push_back(lot.At(share, share) + dice.Within(Plot::Around(Vec2(0), Vec2(2 * unevenness))));
    }
    cuts.push_back(lot.Max);
    std::vector<Plot> cells;
    for (size_t row = 0; row < size_t(count); ++row) {
        for (size_t column = 0; column < size_t(count); ++column) {
            cells.push_back({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
        }
    }
    return cells;
}

// The sides of a cell that lie on the lot's edge, in the order of `AllSides`. The dot product
// drops the sideways offset between the two middles and leaves the gap towards that side. The
// middle cell of a 3 by 3 lot gets an empty list, so check before taking the first.
std::vector<Compass> StreetSides(const Plot& cell, const Plot& lot) {
    std::vector<Compass> sides;
    for (Compass side : AllSides) {
        if (glm::dot(lot.Middle(side) - cell.Middle(side), Towards(side)) < 0.01f) sides.push_back(side);
    }
    return sides;
}

// Plans one lot at a time into the shared plan. `lot` is the state that the helpers work on, so it
// has to be set before they are called. All lots draw from the same dice in block order, so one
// more or one fewer draw changes everything planned after it.
class LotPlanner {
public:
    explicit LotPlanner(CityPlan& target) : plan(target) {}

    void Plan(const Block& block) {
        lot = block.Lot;
        switch (block.Use) {
            case BlockUse::Towers: return Towers();
            case BlockUse::Shops: return Shops();
            case BlockUse::Houses: return Houses();
            case BlockUse::Park: return Park();
            case BlockUse::Warehouses: return Halls(BuildingKind::Warehouse);
            case BlockUse::Works: return Halls(BuildingKind::Factory);
            case BlockUse::MilitaryYard: return MilitaryYard();
            case BlockUse::Hospital: return Hospital();
            case BlockUse::PoliceStation: return PoliceStation();
            case BlockUse::Garage: return Garage();
            case BlockUse::Helipad: return Helipad();
        }
    }

    // The quay is not a block, so it is planned separately with `lot` set to its outline.
    void Port() {
        lot = plan.Quay;
        const Plot office = Plot::Around({lot.Min.x + 20, 22}, {16, 24});
        Stack(Build(BuildingKind::HarbourOffice, office, 2,
                    {Compass::West, Compass::South, Compass::East, Compass::North}),
              office.Strip(Compass::North, 10).Inset(1), 2);
        Mark(Landmark::Port, office.Middle(Compass::West) - Vec2(5, 0), Compass::South);
        // Centred on the eastbound streets at 0, -90 and -170. Each reaches from 3 m inside the
        // quay to 11 m west of its edge, which is across the 7 m promenade and 4 m into the ring
        // road.
        for (float north : {0.0f, -90.0f, -170.0f})
            plan.Driveways.push_back(Plot::Around({lot.Min.x - 4, north}, {14, 14}));
        for (float north : {-90.0f, -170.0f}) Add(SpotKind::GangCorner, {lot.Min.x + 30, north}, Compass::West);
        // The row runs from 20 m to 262 m along the 300 m quay, with a cone at every third place,
        // beginning with the first.
        for (int i = 0; i < 12; ++i) {
            const Vec2 point(lot.Min.x + 43 + dice.Between(0, 2), lot.Min.y + 20 + 22.0f * float(i));
            plan.Fixtures.push_back(
                {i % 3 ? FixtureKind::Barrel : FixtureKind::Cone, SpotAt(plan, point, Compass::West)});
        }
    }

    /// Walls that look onto a plaza get shop fronts too.
    void FacePlazas() {
        // Needs the buildings and plazas of all lots, since a plaza can be planned after the
        // building beside it. A wall counts if the point 1 m outside the middle of its ground tier
        // is in the plaza. The side is appended, so the entrance stays first.
        for (const OpenSpace& space : plan.OpenSpaces) {
            if (space.Kind != OpenSpaceKind::Plaza) continue;
            for (Building& building : plan.Buildings) {
                for (Compass side : AllSides) {
                    if (space.Outline.Contains(building.Tiers.front().Outline.Middle(side) + Towards(side)))
                        building.Fronts.push_back(side);
                }
            }
        }
    }

    void MarkRoofs() {
        for (const Building& building : plan.Buildings) {
            if (building.Kind != BuildingKind::Tower && building.Kind != BuildingKind::Tenement) continue;
            const Building::Tier& top = building.Tiers.back();
            const Spot roof = SpotAt(plan, top.Outline.Centre(), Compass::South, top.Top);
            plan.AllSpots.emplace_back(SpotKind::Roof, roof);
            // The landmark starts at height 0, so the first roof replaces it and later ones do so
            // only if they are strictly higher.
            Spot& highest = plan.Landmarks[size_t(Landmark::TowerTop)];
            if (roof.Position.y > highest.Position.y) highest = roof;
        }
    }

private:
    void Mark(Landmark landmark, Vec2 point, Compass facing) {
        plan.Landmarks[size_t(landmark)] = SpotAt(plan, point, facing);
    }
    void Add(SpotKind kind, Vec2 point, Compass facing) {
        plan.AllSpots.emplace_back(kind, SpotAt(plan, point, facing));
    }
    // Keeps a strip clear outside the lot, in line with `near`. How far `near` is from the edge
    // makes no difference, as it is first projected onto that side. Width 6 gives 6 m along the
    // kerb by 7.5 m outwards: the 4.5 m pavement and 3 m of road. Kerb furniture and parking are
    // planned later and skip these plots.
    void KeepClear(Compass side, Vec2 near, float width) {
        const Vec2 edge = near + Towards(side) * glm::dot(lot.Middle(side) - near, Towards(side));
        const Vec2 across = Towards(Turned(side, 1)) * width / 2.0f;
        plan.Driveways.push_back(
            Plot::Between(edge - across, edge + across + Towards(side) * (CityPlan::PavementWidth + 3)));
    }

    // Adds a building with its ground tier only. The reference points into `plan.Buildings` and
    // may dangle after the next call, so stack further tiers before building again. Three storeys
    // of a tenement come to 4.6 + 2 * 3.4 = 11.4 m, which puts the top at 11.52 m above the
    // street. The seed is the building's own index.
    Building& Build(BuildingKind kind, const Plot& outline, int storeys, std::vector<Compass> fronts) {
        float height = Building::GroundStoreyHeight + Building::StoreyHeight * float(storeys - 1);
        if (kind == BuildingKind::House) height = HouseStoreyHeight * float(storeys);
        if (kind == BuildingKind::Warehouse || kind == BuildingKind::Factory) height = HallHeight * float(storeys);
        const Building::Tier ground{outline, storeys, CityPlan::PavementLevel, CityPlan::PavementLevel + height};
        return plan.Buildings.emplace_back(
            Building{kind, {ground}, std::move(fronts), uint32_t(plan.Buildings.size())});
    }

    // Puts a tier on top of the last one. Its storeys are 3.4 m high whatever the kind of
    // building, even on a factory's hall.
    static void Stack(Building& building, const Plot& outline, int storeys) {
        const float bottom = building.Tiers.back().Top;
        building.Tiers.push_back({outline, storeys, bottom, bottom + Building::StoreyHeight * float(storeys)});
    }

    /// Makes the cell a station's plaza if it is one of the sites.
    bool TakeForMetro(const Plot& cell) {
        // On true the cell is used up and the caller must not build on it. A cell that holds a
        // site must touch the lot's edge, because the first street side is taken without a check.
        const auto* site =
            std::ranges::find_if(MetroSites, [&](const auto& candidate) { return cell.Contains(candidate.second); });
        if (site == std::end(MetroSites)) return false;
        const Compass front = StreetSides(cell, lot).front();
        const Compass down = Turned(front, 2);
        // The stairs start 3 m in from the street and lead away from it, so the station's
        // `Outside()` point falls on the lot's edge. Stairs and landing take another 10 m of the
        // cell's depth.
        const Vec2 top = cell.Middle(front) + Towards(down) * 3.0f;
        const Vec2 across = Towards(Turned(down, 1)) * (MetroStation::Width / 2);
        const Vec2 end = top + Towards(down) * (MetroStation::StairsLength + MetroStation::LandingLength);
        plan.MetroStations.push_back(
            {std::string(site->first), SpotAt(plan, top, down), Plot::Between(top - across, end + across)});
        plan.OpenSpaces.push_back({OpenSpaceKind::Plaza, cell, front});
        KeepClear(front, top, 6);
        return true;
    }

    void Towers() {
        for (const Plot& cell : Divide(lot, 2, 4, dice)) {
            if (TakeForMetro(cell)) continue;
            const bool tallest = cell.Contains(TallestTowerSite);
            // 1 at the tallest tower's site and 0 from 190 m away. A cell centred 95 m off gets
            // 0.5, so 19.5 storeys before the dice and 10 to 21 after them.
            const float centrality = 1 - std::min(1.0f, glm::distance(cell.Centre(), TallestTowerSite) / 190);
            int storeys = tallest ? 38 : int((9 + 21 * centrality) * dice.Between(0.55f, 1.1f));

            // The base fills the whole cell, and its 2 to 4 storeys come on top of those counted
            // in `storeys`.
            Building& tower = Build(BuildingKind::Tower, cell, dice.Roll(2, 4), StreetSides(cell, lot));
            Plot outline = cell.Inset(dice.Between(2.5f, 4));
            // Each tier takes three fifths of what is left and the last takes the rest: 38 becomes
            // 22, 9, 4 and 3 if the outline stays wide enough. One narrower than 17 m ends the
            // stack early. With 4 storeys the minimum of 2 uses them up in two tiers, and a third
            // is skipped.
            for (int tiers = tallest ? 4 : dice.Roll(1, 3); tiers > 0 && storeys > 0; --tiers) {
                const bool last = tiers == 1 || std::min(outline.Size().x, outline.Size().y) < 17;
                const int share = last ? storeys : std::max(2, storeys * 3 / 5);
                Stack(tower, outline, share);
                storeys -= share;
                outline = outline.Inset(2.2f);
            }
        }
    }

    /// A ring of tenements round a yard, with one gap that leads in.
    void Shops() {
        const std::vector<Plot> cells = Divide(lot, 3, 2, dice);
        // Cells are numbered row by row, so 4 is the middle and 1, 3, 5 and 7 are the middles of
        // the sides. The gap therefore has a street in front and shares a full edge with the
        // court, which makes their union an exact rectangle.
        const size_t gap = dice.Pick(std::array<size_t, 4>{1, 3, 5, 7});
        const Plot& court = cells[4];
        const Compass way = StreetSides(cells[gap], lot).front();
        plan.OpenSpaces.push_back(
            {OpenSpaceKind::BackYard, {glm::min(court.Min, cells[gap].Min), glm::max(court.Max, cells[gap].Max)}, way});
        Add(SpotKind::GangCorner, cells[gap].Centre(), way);
        KeepClear(way, cells[gap].Centre(), 6);

        const int tallest = glm::length(lot.Centre()) < 190 ? 8 : 6;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The metro sites in shop blocks lie in corner cells, so the gap cannot take a
            // station's place.
            if (i == 4 || i == gap || TakeForMetro(cells[i])) continue;
            const int storeys = dice.Roll(3, tallest);
            Building& tenement = Build(BuildingKind::Tenement, cells[i], storeys, StreetSides(cells[i], lot));
            // The set-back top storey is added only below the limit, so no tenement exceeds
            // `tallest`.
            if (storeys < tallest && dice.Chance(0.3f)) Stack(tenement, cells[i].Inset(2.6f), 1);
        }
    }

    void Houses() {
        for (const Plot& cell : Divide(lot, 3, 0.6f, dice)) {
            const std::vector<Compass> sides = StreetSides(cell, lot);
            if (TakeForMetro(cell)) continue;
            // The middle cell has no street side. It becomes a garden without a house, and north
            // is just a filler for its front.
            const Compass front = sides.empty() ? Compass::North : dice.Pick(sides);
            plan.OpenSpaces.push_back({OpenSpaceKind::Garden, cell, front});
            if (sides.empty()) continue;
            const Vec2 size{dice.Between(8.5f, 11), dice.Between(8.5f, 10)};
            // The house stands 1 m back from the middle of its garden, away from the street.
            Build(BuildingKind::House, Plot::Around(cell.Centre() - Towards(front), size), dice.Chance(0.7f) ? 2 : 1,
                  {front});
        }
    }

    void Park() {
        constexpr float BesideTheFountain = 8;  ///< m from its middle: the basin reaches 6.2 m
        Mark(Landmark::Park, OnPlan(plan.Fountain()) - Vec2(0, BesideTheFountain), Compass::North);
        for (Compass side : AllSides) {
            const Vec2 right = Towards(Turned(side, 1));
            Add(SpotKind::RideStand, lot.Middle(side) - Towards(side) * 6.0f + right * 1.8f, Turned(side, 2));
            Add(SpotKind::Pavement, lot.Centre() + Towards(side) * 11.0f + right * 4.0f, Turned(side, 2));
            KeepClear(side, lot.Centre(), 6);
            // Benches stand to the right of each path and lamps to the left, 3.6 m from its
            // middle, both turned towards it.
            for (float distance : {24.0f, 40.0f}) {
                const Vec2 path = lot.Centre() + Towards(side) * distance;
                plan.Fixtures.push_back({FixtureKind::Bench, SpotAt(plan, path + right * 3.6f, Turned(side, -1))});
                plan.Fixtures.push_back({FixtureKind::Lamp, SpotAt(plan, path - right * 3.6f, Turned(side, 1))});
            }
        }
    }

    /// Two halls with a yard between them.
    void Halls(BuildingKind kind) {
        // Leaves a yard 16 m deep whatever the lot's size: a lot of 59 m gets two halls of 21.5 m.
        const float depth = lot.Size().y / 2 - 8;
        for (Compass end : {Compass::North, Compass::South}) {
            const Plot hall = lot.Strip(end, depth).Trimmed(Compass::East, dice.Between(0, 9));
            Building& built = Build(kind, hall, kind == BuildingKind::Factory ? dice.Roll(1, 2) : 1,
                                    {end, Turned(end, 2), Compass::West});
            if (kind == BuildingKind::Factory) Stack(built, hall.Strip(Compass::West, 14).Inset(1.5f), dice.Roll(2, 4));
        }
        plan.OpenSpaces.push_back({OpenSpaceKind::BackYard,
                                   lot.Trimmed(Compass::North, depth).Trimmed(Compass::South, depth), Compass::West});
        Add(SpotKind::GangCorner, lot.At(0.25f, 0.5f), Compass::West);
        KeepClear(Compass::West, lot.Centre(), 8);
    }

    void MilitaryYard() {
        const Vec2 gate = lot.Middle(Compass::South);
        Mark(Landmark::MilitaryYard, gate + Vec2(0, 8), Compass::North);
        KeepClear(Compass::South, gate, 14);
        Build(BuildingKind::Barracks, Plot::Around(lot.At(0.52f, 0.8f), {26, 11}), 2, {Compass::South});
        for (Vec2 offset : {Vec2(-5, 2), Vec2(5, 2), Vec2(-30, 22), Vec2(24, 20), Vec2(2, 29)})
            Add(SpotKind::GuardPost, gate + offset, Compass::South);
        // The gap in the row keeps the way in from the gate open. With 5 m free round each, the
        // bays beside it end at -15 and 11, outside the gate's 14 m, which reach from -7 to 7.
        for (float east : {-46.0f, -33.0f, -20.0f, 16.0f})
            Add(SpotKind::ArmourBay, gate + Vec2(east, 13), Compass::East);
        Add(SpotKind::LandingPad, lot.At(0.84f, 0.5f), Compass::South);
    }

    void Hospital() {
        // The 20 m taken off the east side are the forecourt, where the hero's spot and the
        // ambulance bay lie.
        const Plot ward = lot.Trimmed(Compass::East, 20).Inset(2);
        Building& hospital =
            Build(BuildingKind::Hospital, ward, 3, {Compass::East, Compass::North, Compass::South, Compass::West});
        Stack(hospital, ward.Trimmed(Compass::West, 10).Trimmed(Compass::North, 9).Trimmed(Compass::South, 9).Inset(3),
              5);
        // Read after stacking, so that the pad lies on the upper part's roof and not on the
        // ward's.
        const Building::Tier& top = hospital.Tiers.back();
        plan.AllSpots.emplace_back(SpotKind::LandingPad, SpotAt(plan, top.Outline.Centre(), Compass::East, top.Top));

        const Vec2 door = lot.Middle(Compass::East);
        Mark(Landmark::Hospital, door + Vec2(-1, -8), Compass::North);
        Add(SpotKind::AmbulanceBay, door + Vec2(-11, 13), Compass::East);
        KeepClear(Compass::East, door + Vec2(0, 13), 7);
    }

    void PoliceStation() {
        const Plot station =
            lot.Trimmed(Compass::West, 18).Inset(3).Trimmed(Compass::South, 8).Trimmed(Compass::North, 8);
        Stack(Build(BuildingKind::PoliceStation, station, 3,
                    {Compass::West, Compass::North, Compass::South, Compass::East}),
              station.Inset(7), 2);
        const Vec2 door = station.Middle(Compass::West);
        Mark(Landmark::PoliceStation, door - Vec2(10, 0), Compass::West);
        for (float north : {-1.0f, 1.0f}) {
            Add(SpotKind::GuardPost, door + Vec2(-6, 3.5f * north), Compass::West);
            for (float distance : {15.0f, 19.0f})
                Add(SpotKind::PoliceBay, door + Vec2(-13, distance * north), Compass::West);
            // One driveway serves both bays on its side: 9 m centred on 17 m covers 12.5 to 21.5
            // m, and the bays are at 15 and 19 m.
            KeepClear(Compass::West, door + Vec2(0, 17 * north), 9);
        }
    }

    void Garage() {
        const Plot workshop = lot.Strip(Compass::East, 18).Trimmed(Compass::South, 6).Trimmed(Compass::North, 6);
        Build(BuildingKind::Workshop, workshop, 2, {Compass::West});
        Mark(Landmark::Garage, workshop.Middle(Compass::West) + Vec2(-9, 11), Compass::West);
        // Reaches 20 m either way from the lot's middle, so the vehicle waiting 11 m north of it
        // has a clear way out to the west.
        KeepClear(Compass::West, lot.Centre(), 40);
    }

    void Helipad() {
        // South of the lot's middle, because the terminal takes the northern 11 m.
        const Vec2 pad = lot.At(0.5f, 0.36f);
        Build(BuildingKind::Terminal, lot.Strip(Compass::North, 11).Trimmed(Compass::East, 20), 2,
              {Compass::North, Compass::South, Compass::West});
        Mark(Landmark::Helipad, pad, Compass::South);
        Add(SpotKind::LandingPad, pad, Compass::South);
    }

    CityPlan& plan;
    Plot lot;
    // Starts from a constant, so that the city comes out the same on every run.
    Dice dice{11};
};

}  // namespace

void PlanLots(CityPlan& plan) {
    LotPlanner planner(plan);
    for (const Block& block : plan.Blocks) planner.Plan(block);
    // These steps follow the loop because they look at finished buildings and open spaces.
    planner.Port();
    planner.FacePlazas();
    planner.MarkRoofs();
    // The middle of the district's blocks is (240, 165), which is inside the crossing round (240,
    // 170). The height is 0 because that is carriageway, not pavement.
    plan.Landmarks[size_t(Landmark::RobotQuarter)] =
        SpotAt(plan, plan.BoundsOf(District::RobotQuarter).Centre(), Compass::North, 0);
}

}  // namespace game::content
