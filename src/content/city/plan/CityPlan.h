#pragma once

#include "content/city/plan/Plot.h"

#include <optional>
#include <string>
#include <string_view>

namespace game::content {

enum class District { Downtown, Midtown, Suburb, Park, Docks, MilitaryYard, RobotQuarter, Seafront };

/// Somewhere to stand a thing: on the ground, with free space round it.
struct Spot {
    Vec3 Position{0};
    float Heading = 0;  ///< degrees
    content::District District{};

    Quat Rotation() const { return Euler(0, Heading, 0); }
    /// The point at an offset in the spot's own axes: right, up, forward.
    Vec3 At(Vec3 offset) const { return Position + Rotation() * offset; }
};

/// Each has one spot, and an empty scene object of its name for finding it.
enum class Landmark {
    Hospital,       ///< on the forecourt; the hero starts here
    PoliceStation,  ///< outside the door
    Port,           ///< on the quay, outside the harbour office
    Garage,         ///< in the bay where the player's vehicle waits, facing the way out
    Helipad,        ///< the centre of the pad
    MilitaryYard,   ///< inside the gate
    Park,           ///< beside the fountain
    RobotQuarter,   ///< the crossing at its centre
    Beach,
    Pier,  ///< its far end
    Lighthouse,
    TowerTop,  ///< the highest roof
};
inline constexpr size_t LandmarkCount = 12;
std::string_view NameOf(Landmark landmark);

enum class SpotKind {
    Parking,       ///< at the kerb, clear of the lanes, facing with the traffic; about every 13 m
    Pavement,      ///< beside the walkers' way, facing the street; about every 20 m
    GangCorner,    ///< the middle of a back yard or quay, 4 m free all round
    Roof,          ///< the free middle of a flat roof
    GuardPost,     ///< at gates and doors
    PoliceBay,     ///< outside the police station
    AmbulanceBay,  ///< outside the hospital
    ArmourBay,     ///< in the military yard, 5 m free all round: tanks, mechs, jeeps
    LandingPad,    ///< the helipad, the military yard's pad and the hospital's roof
    RideStand,     ///< in the park and on the seafront: bicycles and boards
};

enum class BlockUse {
    Towers,
    Shops,
    Houses,
    Park,
    Warehouses,
    Works,
    MilitaryYard,
    Hospital,
    PoliceStation,
    Garage,
    Helipad
};

/// The land between streets.
struct Block {
    Plot Kerb;
    Plot Lot;  ///< inside the pavement
    content::District District{};
    BlockUse Use{};
};

/// A straight two-way road from one crossing to the next, with one lane and a parking strip each way.
struct Street {
    size_t From = 0;  ///< indexes of crossings
    size_t To = 0;
    Compass Direction{};  ///< north or east
    Plot Surface;         ///< kerb to kerb, without the crossings
    float Spacer = 0;     ///< metres from the centre line to a lane's edge
    bool IsAvenue = false;
};

struct Crossing {
    Plot Surface;
    std::array<bool, 4> Arms{};  ///< by Compass: whether a street leaves that way
    bool HasLights = false;
};

/// What one arm of a crossing with lights shows to the traffic that arrives by it.
struct TrafficSignal {
    static constexpr float LampSpacing = 0.42f;  ///< metres; red is this far above yellow and green as far below
    static constexpr float LampRadius = 0.16f;

    size_t Crossing = 0;
    Compass Arm{};  ///< opposite arms share a phase
    Spot Post;      ///< the foot of the post, facing the traffic
    Spot Head;      ///< the face of the yellow lamp. The post and the unlit head are part of the scenery.
    Spot StopLine;  ///< the middle of the lane, facing with the traffic
};

enum class BuildingKind {
    Tower,
    Tenement,
    House,
    Warehouse,
    Factory,
    Barracks,
    Hospital,
    PoliceStation,
    Workshop,
    HarbourOffice,
    Terminal
};

struct Building {
    static constexpr float GroundStoreyHeight = 4.6f;  ///< metres; houses and halls have their own
    static constexpr float StoreyHeight = 3.4f;

    struct Tier {
        Plot Outline;
        int Storeys = 1;
        float Bottom = 0;  ///< heights above the street
        float Top = 0;
    };

    BuildingKind Kind{};
    std::vector<Tier> Tiers;      ///< from the ground up, each within the one below
    std::vector<Compass> Fronts;  ///< the sides that face a street or a plaza, the entrance first
    uint32_t Seed = 0;            ///< chooses its looks; neighbours have consecutive ones
};

enum class OpenSpaceKind { BackYard, Plaza, Garden };

/// A part of a lot that is not built on, or a house's garden.
struct OpenSpace {
    OpenSpaceKind Kind{};
    Plot Outline;
    Compass Front{};
};

struct MetroStation {
    static constexpr float Width = 4;  ///< metres, of the stairwell
    static constexpr float StairsLength = 7;
    static constexpr float LandingLength = 3;
    static constexpr float Depth = 3;

    std::string Name;
    Spot Entrance;  ///< the top of the stairs, facing down them
    Plot Stairwell;

    Vec3 Outside() const { return Entrance.At({0, 0, -3}); }
    Vec3 Landing() const { return Entrance.At({0, -Depth, StairsLength + LandingLength / 2}); }
};

/// Kerbside things. Those from Hydrant on are separate objects that can be knocked over.
enum class FixtureKind { Lamp, Tree, Palm, BusShelter, Bollard, Hydrant, Bin, Bench, LetterBox, Cone, Barrel };

struct Fixture {
    FixtureKind Kind{};
    Spot Where;

    bool IsLoose() const { return Kind >= FixtureKind::Hydrant; }
};

/// Where everything on the island is. The meshes, colliders, graphs, navigation mesh and map are all made from it,
/// and whatever is placed in the city looks its place up here. It is the same on every run.
struct CityPlan {
    // Heights, in metres. The carriageway is at 0.
    static constexpr float PavementLevel = 0.12f;
    static constexpr float SeaLevel = -3.5f;
    static constexpr float SeaBedLevel = -10;

    static constexpr float WorldSize = 1000;  ///< the side of the square round the origin that can be reached
    static constexpr float LaneWidth = 3;
    static constexpr float PavementWidth = 4.5f;
    static constexpr float CornerCut =
        2.6f;  ///< taken off each corner of a block along both sides, for turning traffic
    static constexpr float WalkingLine = 2.4f;  ///< from the kerb
    /// Metres between the middles of two bollards of a row: narrower than any car, wide enough for one on foot.
    static constexpr float BollardSpacing = 1.7f;

    static const CityPlan& Get();

    const Spot& At(Landmark landmark) const { return Landmarks[size_t(landmark)]; }
    /// In a fixed order; take every n-th for fewer.
    std::vector<Spot> Spots(SpotKind kind, std::optional<District> district = {}) const;
    /// The spot of that kind nearest to a position, heights aside.
    Spot NearestSpot(SpotKind kind, Vec3 position) const;
    District DistrictAt(Vec2 point) const;
    /// The smallest rectangle round a district's blocks.
    Plot BoundsOf(District district) const;
    /// The first block of that use.
    const Block& BlockOf(BlockUse use) const;
    /// The middle of the park's fountain, on the pavement's level.
    Vec3 Fountain() const;

    Plot Town;       ///< the outer kerb of the ring road
    Plot Promenade;  ///< the outer edge of the walk round the town, where the shore begins
    Plot Quay;
    Plot Pier;
    Plot PierHead;  ///< the wide deck at its end
    /// The island's outline, clockwise: lines that run from the promenade straight out to sea.
    struct ShoreLine {
        Vec2 Start{0};
        Vec2 Outward{0};
        float Grass = 0;  ///< metres of level grass, then
        float Sand = 0;   ///< metres of sand down to the water

        Vec2 At(float metres) const { return Start + Outward * metres; }
    };
    std::vector<ShoreLine> Shore;

    std::vector<Block> Blocks;
    std::vector<Street> Streets;
    std::vector<Crossing> Crossings;
    std::vector<TrafficSignal> Signals;
    std::vector<Building> Buildings;
    std::vector<OpenSpace> OpenSpaces;
    std::vector<Plot> Driveways;  ///< stretches of pavement and parking strip kept clear for vehicles
    std::vector<Fixture> Fixtures;
    std::vector<MetroStation> MetroStations;
    std::array<Spot, LandmarkCount> Landmarks;
    std::vector<std::pair<SpotKind, Spot>> AllSpots;
};

}  // namespace game::content
