// The street grid with its blocks, the shore round it, and what stands along the kerbs.

#include "content/city/plan/Planner.h"

#include <algorithm>
#include <optional>

namespace game::content {
namespace {

// The centre lines of the streets. Each gap divides into road points 20 to 25 m apart.
constexpr std::array<float, 9> NorthboundLines{-310, -240, -170, -90, 0, 90, 170, 240, 310};
constexpr std::array<float, 7> EastboundLines{-240, -170, -90, 0, 90, 170, 240};
constexpr int Columns = NorthboundLines.size() - 1;
constexpr int Rows = EastboundLines.size() - 1;

constexpr float FurnitureInset = 0.95f;  ///< metres in from the kerb, where lamps, bins and signal posts stand
constexpr float KerbPlaceStep = 7.5f;    ///< metres between the places along a kerb
constexpr float SeafrontPlaceStep = 8;

// clang-format off
/// The town as on a map, a letter for each cell of the grid.
constexpr std::array<std::string_view, Rows> TownMap{
    "YYssssww",
    "hPPttsww",
    "hPPtttsd",
    "hhsttCsd",
    "hhsHssGd",
    "hhhsssLd",
};
// clang-format on

struct Zone {
    char Letter;
    BlockUse Use;
    content::District District;
    bool Merges = false;  ///< no street runs between two of its cells
};

constexpr Zone Zones[] = {
    {'t', BlockUse::Towers, District::Downtown},
    {'C', BlockUse::PoliceStation, District::Downtown},
    {'s', BlockUse::Shops, District::Midtown},
    {'H', BlockUse::Hospital, District::Midtown},
    {'G', BlockUse::Garage, District::Midtown},
    {'h', BlockUse::Houses, District::Suburb},
    {'d', BlockUse::Warehouses, District::Docks},
    {'L', BlockUse::Helipad, District::Docks},
    {'w', BlockUse::Works, District::RobotQuarter},
    {'P', BlockUse::Park, District::Park, true},
    {'Y', BlockUse::MilitaryYard, District::MilitaryYard, true},
};

constexpr float StreetSpacer = 0.25f;
constexpr float AvenueSpacer = 2.25f;  ///< leaves room for a planted strip
constexpr float ParkingWidth = 2.75f;
constexpr float PromenadeWidth = 7;

/// The two streets through the origin are avenues.
float SpacerOf(float line) {
    return line == 0 ? AvenueSpacer : StreetSpacer;
}

float HalfWidthOf(float line) {
    return SpacerOf(line) + CityPlan::LaneWidth + ParkingWidth;
}

const Zone* ZoneAt(int column, int row) {
    if (column < 0 || column >= Columns || row < 0 || row >= Rows) return nullptr;
    return std::ranges::find(Zones, TownMap[size_t(Rows - 1 - row)][size_t(column)], &Zone::Letter);
}

bool AreOneBlock(const Zone* a, const Zone* b) {
    return a == b && (!a || a->Merges);
}

Plot CrossingAt(int column, int row) {
    const Vec2 centre(NorthboundLines[size_t(column)], EastboundLines[size_t(row)]);
    return Plot::Around(centre, 2.0f * Vec2(HalfWidthOf(centre.x), HalfWidthOf(centre.y)));
}

void AddBlocks(CityPlan& plan) {
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Zone* zone = ZoneAt(column, row);
            if (AreOneBlock(zone, ZoneAt(column - 1, row)) || AreOneBlock(zone, ZoneAt(column, row - 1))) continue;
            int east = column + 1;
            int north = row + 1;
            while (AreOneBlock(zone, ZoneAt(east, row))) ++east;
            while (AreOneBlock(zone, ZoneAt(column, north))) ++north;
            const Plot kerb{CrossingAt(column, row).Max, CrossingAt(east, north).Min};
            plan.Blocks.push_back({kerb, kerb.Inset(CityPlan::PavementWidth), zone->District, zone->Use});
        }
    }
}

size_t CrossingIndex(CityPlan& plan, const Plot& surface) {
    const auto known =
        std::ranges::find(plan.Crossings, surface.Min, [](const Crossing& crossing) { return crossing.Surface.Min; });
    if (known != plan.Crossings.end()) return size_t(known - plan.Crossings.begin());
    plan.Crossings.push_back({surface});
    return plan.Crossings.size() - 1;
}

void AddStreet(CityPlan& plan, const Plot& from, const Plot& to, Compass direction) {
    const float line = direction == Compass::North ? from.Centre().x : from.Centre().y;
    const Plot surface = Plot::Between(from.Corner(direction), to.Corner(Turned(direction, 2)));
    const Street street{
        CrossingIndex(plan, from), CrossingIndex(plan, to), direction, surface, SpacerOf(line), line == 0};
    plan.Crossings[street.From].Arms[size_t(direction)] = true;
    plan.Crossings[street.To].Arms[size_t(Turned(direction, 2))] = true;
    plan.Streets.push_back(street);
}

void AddSignal(CityPlan& plan, size_t index, Compass arm) {
    constexpr float StopDistance = 7;  ///< before the crossing, behind the zebra
    constexpr float HeadHeight = 5.6f;
    // Metres from the crossing: just behind the stop line, 1.5 m short of the last place of the kerb's furniture, so
    // that a car that runs into it square on does not meet a tree standing there as well. Nearer, it stood on the
    // corner of the pavement that a car turning right off this arm cuts as it follows the golden line, and the car met
    // it nose first.
    constexpr float PostDistance = 7.5f;
    constexpr float HeadDistance = PostDistance + 0.3f;
    const Plot& surface = plan.Crossings[index].Surface;
    const Vec2 out = Towards(arm);
    const Vec2 right = Towards(Turned(arm, -1));  // of the traffic that arrives
    const float halfWidth = surface.Length(arm) / 2;
    const Vec2 lane = surface.Middle(arm) + right * (halfWidth - ParkingWidth - CityPlan::LaneWidth / 2);
    const Vec2 post = surface.Middle(arm) + right * (halfWidth + FurnitureInset) + out * PostDistance;
    plan.Signals.push_back({index, arm, SpotAt(plan, post, arm),
                            SpotAt(plan, lane + out * HeadDistance, arm, HeadHeight),
                            SpotAt(plan, lane + out * StopDistance, Turned(arm, 2), 0)});
}

/// Lights stand where four streets meet on an avenue or downtown.
void AddLights(CityPlan& plan) {
    const Plot downtown = plan.BoundsOf(District::Downtown).Inset(-10);
    for (size_t index = 0; index < plan.Crossings.size(); ++index) {
        Crossing& crossing = plan.Crossings[index];
        const Vec2 centre = crossing.Surface.Centre();
        crossing.HasLights = std::ranges::count(crossing.Arms, true) == 4 &&
                             (centre.x == 0 || centre.y == 0 || downtown.Contains(centre));
        if (!crossing.HasLights) continue;
        for (Compass arm : AllSides) AddSignal(plan, index, arm);
    }
}

/// 1 at `centre`, falling smoothly to 0 at `radius` from it.
float Bump(Vec2 point, Vec2 centre, float radius) {
    return glm::smoothstep(0.0f, 1.0f, 1 - glm::distance(point, centre) / radius);
}

CityPlan::ShoreLine ShoreLineFrom(const CityPlan& plan, Vec2 start, Vec2 outward) {
    const Vec2 probe = start + outward * 40.0f;
    const float waves =
        std::sin(probe.x * 0.021f + probe.y * 0.017f) + 0.5f * std::sin(probe.x * 0.047f - probe.y * 0.053f + 1);
    const float headland = Bump(probe, plan.Promenade.Min - 28.0f, 95);
    const float beach = Bump(probe, plan.Promenade.Middle(Compass::South), 330);
    const float harbour =
        1 - glm::smoothstep(0.0f, 70.0f, glm::distance(start, glm::clamp(start, plan.Quay.Min, plan.Quay.Max)));
    const float grass = (22 + 12 * waves) * (1 - beach) + 2 * beach + 55 * headland;
    const float sand = 17 - 3 * waves + (42 + 8 * waves) * beach;
    return {start, outward, glm::mix(grass, 2.0f, harbour), glm::mix(sand, 14.0f, harbour)};
}

bool IsDriveway(const CityPlan& plan, Vec2 point, float margin) {
    return std::ranges::any_of(plan.Driveways,
                               [&](const Plot& driveway) { return driveway.Inset(-margin).Contains(point); });
}

/// Whether a street runs straight on out of the town at this side of the crossing, where no block meets it, onto the
/// promenade or the quay.
bool RunsOutOfTown(const CityPlan& plan, const Crossing& crossing, Compass side) {
    return !crossing.Arms[size_t(side)] && crossing.Arms[size_t(Turned(side, 2))] &&
           !plan.Town.Contains(crossing.Surface.Middle(side) + Towards(side));
}

/// Whether the point lies in the way of a car held straight on out of the town by a street, kerb to kerb across the
/// promenade to the bollards at its edge.
bool IsStreetMouth(const CityPlan& plan, Vec2 point) {
    return std::ranges::any_of(plan.Crossings, [&](const Crossing& crossing) {
        const Plot& surface = crossing.Surface;
        return std::ranges::any_of(AllSides, [&](Compass side) {
            return RunsOutOfTown(plan, crossing, side) &&
                   Plot::Between(surface.Corner(side), surface.Corner(Turned(side, 1)) + Towards(side) * PromenadeWidth)
                       .Contains(point);
        });
    });
}

/// What follows what along a kerb, a place every `KerbPlaceStep` metres (`SeafrontPlaceStep` on the seafront). The
/// posts, trunks and shelters stand at least two places apart, so that a car run up onto the pavement finds room
/// between two of them to turn back down onto the road: at full lock from the moment its tail passes one, the cars
/// sweep 7 to 9 m of the kerb's line doing it, and a new player is late with the key.
std::vector<std::optional<FixtureKind>> KerbPattern(District district, Dice& dice) {
    using enum FixtureKind;
    const FixtureKind loose = dice.Pick(std::array{Hydrant, Bin, Bin, LetterBox, Bench});
    switch (district) {
        case District::Docks:
        case District::RobotQuarter: return {Lamp, {}, dice.Pick(std::array{Barrel, Cone, Hydrant}), {}};
        case District::MilitaryYard: return {Lamp, {}, {}, {}};
        case District::Seafront: return {Lamp, {}, Palm, dice.Pick(std::array{Bench, Bench, Bin}), Palm, {}};
        case District::Suburb: return {Lamp, {}, Tree, loose, {}};
        case District::Downtown: return {Lamp, loose, dice.Chance(0.2f) ? BusShelter : Tree, loose};
        default: return {Lamp, {}, Tree, loose};
    }
}

bool StandsInTheWay(std::optional<FixtureKind> kind) {
    return kind && !Fixture{*kind}.IsLoose();
}

/// Lines one side of a pavement. `street` is the way the street lies from it. A block's kerb runs clockwise round
/// it, so it starts at the corner that a car turning right into its street cuts as it follows the golden line, off
/// the pavement again 8 to 11 m along: `clearAtStart` leaves the places there empty, and the rest where they are. A
/// lamp from there stands further on, so that the corner keeps its light, in the first place that the kerb leaves to
/// a loose thing or to nothing, with nothing standing in the places on either side; where there is none before the
/// kerb's next lamp, it is left out. By a signal post only a tree keeps its place. On the town's edge, the places in
/// the way out of a street are left empty, and the kerb goes on beyond it with what it would have had there: a palm
/// there stopped a car held straight on with its tail still in the street.
void PlanKerb(CityPlan& plan, Vec2 start, Compass street, float length, Dice& dice, float clearAtStart = 0) {
    const Vec2 along = Towards(Turned(street, 1));
    const Vec2 inward = -Towards(street);
    const District district = plan.DistrictAt(start + along * length / 2.0f + inward);
    const auto pattern = KerbPattern(district, dice);
    const auto byASignal = [&](Vec2 point) {
        return std::ranges::any_of(plan.Signals, [&](const TrafficSignal& signal) {
            return glm::distance(OnPlan(signal.Post.Position), point) < 2;
        });
    };

    size_t slot = 0;
    std::optional<FixtureKind> carried;
    bool isLastInTheWay = false;  ///< what the kerb has in the place before
    for (float distance : Spread(length, 9, district == District::Seafront ? SeafrontPlaceStep : KerbPlaceStep)) {
        const Vec2 point = start + along * distance + inward * FurnitureInset;
        if (IsStreetMouth(plan, point)) {
            isLastInTheWay = false;
            continue;
        }
        auto kind = pattern[slot % pattern.size()];
        const bool isNextInTheWay = StandsInTheWay(pattern[++slot % pattern.size()]);
        if (distance < clearAtStart) {
            if (kind == FixtureKind::Lamp) carried = kind;
            continue;
        }
        if (kind == FixtureKind::Lamp) carried.reset();
        if (carried && !StandsInTheWay(kind) && !isLastInTheWay && !isNextInTheWay) {
            kind = carried;
            carried.reset();
        }
        isLastInTheWay = StandsInTheWay(kind);
        const bool isTree = kind == FixtureKind::Tree || kind == FixtureKind::Palm;
        if (kind && !IsDriveway(plan, point, 1) && (isTree || !byASignal(point)))
            plan.Fixtures.push_back({*kind, SpotAt(plan, point, street)});
    }
    for (float distance : Spread(length, 13, 20)) {
        const Vec2 point = start + along * distance + inward * 3.6f;
        if (!IsDriveway(plan, point, 1)) plan.AllSpots.emplace_back(SpotKind::Pavement, SpotAt(plan, point, street));
    }
}

/// Where a street runs straight on at the town's edge, a car held to it crossed the promenade and the sand into the
/// sea, or the quay and off its end. A row of bollards stands across its way there, at the promenade's outer edge or
/// the quay's, as far again to either side as a drifting car might stray. One on foot steps between them; walkers'
/// paths go round the row. Where it crosses the pier's gate, and where two meet at a corner of the promenade (the
/// lighthouse's path starts at one), it leaves an opening for them, and a short row behind the opening stops a car
/// that comes through it.
void AddStreetEnds(CityPlan& plan) {
    constexpr float Spacing = CityPlan::BollardSpacing;
    constexpr float Inset = 0.5f;     ///< from the edge
    constexpr float Overhang = 7.5f;  ///< beyond either kerb of the street
    constexpr float PromenadeSurplus = 1;
    constexpr float Screen = 2.5f;  ///< metres beyond an opening, where the short row stands
    struct Opening {
        Vec2 Middle;
        float Reach;  ///< metres from the middle that no bollard of a row stands within
        Vec2 Out;
    };
    std::vector<Opening> openings{{plan.Pier.Middle(Compass::North), 1.4f, Towards(Compass::South)}};
    for (Compass side : AllSides) {
        const Vec2 corner = plan.Promenade.Inset(Inset).Corner(side);
        openings.push_back({corner, 3.5f, glm::normalize(Towards(side) + Towards(Turned(side, -1)))});
    }
    const auto add = [&](Vec2 point, Compass facing) {
        const bool taken = std::ranges::any_of(plan.Fixtures, [&](const Fixture& fixture) {
            return fixture.Kind == FixtureKind::Bollard &&
                   glm::distance(OnPlan(fixture.Where.Position), point) < Spacing / 2;
        });
        if (!taken) plan.Fixtures.push_back({FixtureKind::Bollard, SpotAt(plan, point, facing)});
    };
    for (const Crossing& crossing : plan.Crossings) {
        for (Compass side : AllSides) {
            if (!RunsOutOfTown(plan, crossing, side)) continue;
            const Vec2 mouth = crossing.Surface.Middle(side);
            const Vec2 out = Towards(side);
            const Vec2 beyond = mouth + out * (PromenadeWidth + PromenadeSurplus);
            const Plot edge = (plan.Quay.Contains(beyond) ? plan.Quay : plan.Promenade).Inset(Inset);
            const int axis = int(side) % 2 == 0 ? 0 : 1;  // the row runs along x across a street that runs north
            const float from = std::max(crossing.Surface.Min[axis] - Overhang, edge.Min[axis]);
            const float to = std::min(crossing.Surface.Max[axis] + Overhang, edge.Max[axis]);
            for (float distance : Spread(to - from, 0, Spacing)) {
                Vec2 point = edge.Middle(side);
                point[axis] = from + distance;
                if (std::ranges::none_of(openings, [&](const Opening& opening) {
                        return glm::distance(point, opening.Middle) < opening.Reach;
                    }))
                    add(point, side);
            }
        }
    }
    for (const Opening& opening : openings) {
        const Vec2 across(-opening.Out.y, opening.Out.x);
        const float width = std::ceil(opening.Reach * 2 / Spacing) * Spacing;
        for (float along : Spread(width, 0, Spacing)) {
            const Vec2 point = opening.Middle + opening.Out * Screen + across * (along - width / 2);
            plan.Fixtures.push_back(
                {FixtureKind::Bollard,
                 {Raised(point, CityPlan::PavementLevel), Heading(Raised(opening.Out, 0)), plan.DistrictAt(point)}});
        }
    }
}

void AddParking(CityPlan& plan, const Street& street) {
    for (Compass direction : {street.Direction, Turned(street.Direction, 2)}) {
        const Compass kerb = Turned(direction, 1);
        const Vec2 start = street.Surface.Inset(ParkingWidth / 2 - 0.1f).Middle(kerb) -
                           Towards(direction) * street.Surface.Length(kerb) / 2.0f;
        for (float distance : Spread(street.Surface.Length(kerb), 17, 13)) {
            const Vec2 point = start + Towards(direction) * distance;
            if (!IsDriveway(plan, point, 4))
                plan.AllSpots.emplace_back(SpotKind::Parking, SpotAt(plan, point, direction, 0));
        }
    }
}

}  // namespace

void PlanStreets(CityPlan& plan) {
    plan.Town = {CrossingAt(0, 0).Min, CrossingAt(Columns, Rows).Max};
    plan.Promenade = plan.Town.Inset(-PromenadeWidth);
    plan.Quay = {{plan.Promenade.Max.x, -225}, {plan.Promenade.Max.x + 72, 75}};
    plan.Pier = {{-5, plan.Promenade.Min.y - 95}, {5, plan.Promenade.Min.y}};
    plan.PierHead = Plot::Around(plan.Pier.Middle(Compass::South) - Vec2(0, 12), {44, 24});
    AddBlocks(plan);
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Zone* cell = ZoneAt(column, row);
            if (!AreOneBlock(cell, ZoneAt(column - 1, row)))
                AddStreet(plan, CrossingAt(column, row), CrossingAt(column, row + 1), Compass::North);
            if (!AreOneBlock(cell, ZoneAt(column, row - 1)))
                AddStreet(plan, CrossingAt(column, row), CrossingAt(column + 1, row), Compass::East);
        }
    }
    AddLights(plan);
}

void PlanShore(CityPlan& plan) {
    constexpr int CornerSteps = 8;
    for (Compass side : AllSides) {
        const Vec2 corner = plan.Promenade.Corner(side);
        for (int step = 1; step < CornerSteps; ++step) {
            const float angle = glm::radians(HeadingOf(side) - 90 + 90.0f * float(step) / CornerSteps);
            plan.Shore.push_back(ShoreLineFrom(plan, corner, {std::sin(angle), std::cos(angle)}));
        }
        for (float distance : Spread(plan.Promenade.Length(side), 0, 13)) {
            plan.Shore.push_back(ShoreLineFrom(plan, corner + Towards(Turned(side, 1)) * distance, Towards(side)));
        }
    }
    plan.Landmarks[size_t(Landmark::Beach)] =
        SpotAt(plan, plan.Promenade.Middle(Compass::South) + Vec2(-40, 2), Compass::South);
    plan.Landmarks[size_t(Landmark::Pier)] =
        SpotAt(plan, plan.Pier.Middle(Compass::South) + Vec2(0, 5), Compass::North);
    plan.Landmarks[size_t(Landmark::Lighthouse)] = SpotAt(plan, plan.Promenade.Min - 36.0f, Compass::South);
    for (Compass side : {Compass::East, Compass::West}) {
        for (float distance : Spread(plan.Pier.Size().y, 14, 22)) {
            const Vec2 point = plan.Pier.Inset(0.9f).Middle(side) + Vec2(0, distance - plan.Pier.Size().y / 2);
            plan.Fixtures.push_back({FixtureKind::Lamp, SpotAt(plan, point, Turned(side, 2))});
            plan.Fixtures.push_back({FixtureKind::Bench, SpotAt(plan, point + Vec2(0, 4), Turned(side, 2))});
        }
    }
    for (float east : {-150.0f, -14.0f, 14.0f, 130.0f}) {
        plan.AllSpots.emplace_back(SpotKind::RideStand,
                                   SpotAt(plan, {east, plan.Promenade.Min.y + 1.8f}, Compass::East));
    }
}

void PlanKerbsides(CityPlan& plan) {
    constexpr float ClearOfTheCorner = 12;  ///< metres along a block's kerb from the corner where it starts
    Dice dice(3);
    for (const Block& block : plan.Blocks) {
        for (Compass side : AllSides)
            PlanKerb(plan, block.Kerb.Corner(side), side, block.Kerb.Length(side), dice, ClearOfTheCorner);
    }
    for (Compass side : AllSides)
        PlanKerb(plan, plan.Town.Corner(Turned(side, 1)), Turned(side, 2), plan.Town.Length(side), dice);
    for (const Street& street : plan.Streets) AddParking(plan, street);
    AddStreetEnds(plan);
}

}  // namespace game::content
