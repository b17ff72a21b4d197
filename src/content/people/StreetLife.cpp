// Who stands where in the city.

#include "content/city/plan/CityPlan.h"
#include "content/people/People.h"
#include "world/respawn/ObjectRespawner.h"

namespace game::content {
namespace {

constexpr float CitizenRespawnSeconds = 30;
constexpr float FighterRespawnSeconds = 90;

Spot Beside(const Spot& spot, Vec3 offset, float turn) {
    return {spot.At(offset), spot.Heading + turn, spot.District};
}

/// Somebody alone, or two in talk, at some of the places along the pavements.
void AddBystanders(SceneObject& parent) {
    RandomSource dice(6);
    int look = 0;
    const auto add = [&](const Spot& spot) {
        AddRespawner(parent, spot, PersonTemplate(Role::Citizen, look++), CitizenRespawnSeconds);
    };
    const Vec3 start = CityPlan::Get().At(Landmark::Hospital).Position;
    for (const Spot& spot : CityPlan::Get().Spots(SpotKind::Pavement)) {
        const bool isRough = spot.District == District::MilitaryYard || spot.District == District::RobotQuarter ||
                             spot.District == District::Docks;
        const bool isInFirstView = Distance(spot.Position, start) < 45;
        if (isRough || !dice.Chance(isInFirstView ? 0.7f : 0.13f)) continue;
        if (dice.Chance(0.35f)) {
            add(Beside(spot, {-0.6f, 0, 0}, 80));
            add(Beside(spot, {0.6f, 0, 0}, -80));
        } else if (dice.Chance(0.12f)) {
            AddRespawner(parent, spot, PersonTemplate(Role::Policeman, look++, Armament::Gun), FighterRespawnSeconds);
        } else {
            add(Beside(spot, {}, dice.Range(-40.f, 40.f)));
        }
    }
}

/// Where a new hero spends his first half hour: the hospital's forecourt, where he starts and wakes after every fall,
/// the corners where the first jobs start, and the beach. An officer with a baton keeps the beat at each, near enough
/// to the passers-by to see a blow at one of them. A patrol car comes only once a place in the street's traffic is
/// free, which takes half a minute or more, as long as a star lasts: without these, a new hero's first crimes met no
/// police at all.
constexpr Vec2 Beats[] = {{-13.5f, -138}, {-21, -80}, {-82, -130}, {98, -130}, {178, -140}, {-40, -251}};
constexpr Vec3 BesideThePassersBy{2.5f, 0, 0};  ///< along the pavement from the spot, in its axes

void AddBeats(SceneObject& parent) {
    int look = 0;
    for (const Vec2 beat : Beats) {
        const Spot spot = CityPlan::Get().NearestSpot(SpotKind::Pavement, Raised(beat, 0));
        AddRespawner(parent, Beside(spot, BesideThePassersBy, 0), PersonTemplate(Role::Policeman, look++),
                     FighterRespawnSeconds);
    }
}

/// Round the hospital, where a new hero finds his feet and comes back after every fall, the corners are the rednecks',
/// who leave alone whoever leaves them alone. The hostile gangs hold their quarters further off.
constexpr float QuietRadius = 125;

Role GangOf(const Spot& corner) {
    if (corner.District == District::Docks) return Role::Yakuza;
    const bool isQuiet = Distance(corner.Position, CityPlan::Get().At(Landmark::Hospital).Position) < QuietRadius;
    if (isQuiet || corner.District == District::Suburb || corner.District == District::RobotQuarter)
        return Role::Redneck;
    if (corner.Position.z < 0) return Role::Gangster;
    return corner.Position.x < 0 ? Role::Mafioso : Role::Redneck;
}

/// Three in a ring, one with a gun. In the gangs that hate the hero, the one who faces the street keeps watch. A job
/// that is fought in a yard brings the yard's people, as many as it asks for, so that yard has no corner of its own.
void AddGangCorners(SceneObject& parent, std::span<const Vec3> storyYards) {
    constexpr int Members = 3;
    constexpr float RingRadius = 1.5f;
    int look = 0;
    for (const Spot& corner : CityPlan::Get().Spots(SpotKind::GangCorner)) {
        const auto isThere = [&](Vec3 yard) { return Distance(yard, corner.Position) < 1; };
        if (std::ranges::any_of(storyYards, isThere)) continue;
        const Role gang = GangOf(corner);
        for (int i = 0; i < Members; ++i) {
            const float facing = 360.f * i / Members;
            const Spot place = Beside(corner, DirectionOfHeading(facing) * -RingRadius, facing);
            const Template member = PersonTemplate(gang, look++, i == Members - 1 ? Armament::Gun : Armament::Melee);
            AddRespawner(parent, place, member, FighterRespawnSeconds).SpawnGuardNpc =
                i == 0 && (gang == Role::Gangster || gang == Role::Yakuza);
        }
    }
}

/// The police and the sentries at the yard's gate leave the hero alone; the soldiers further in shoot trespassers.
void AddGuards(SceneObject& parent) {
    constexpr float GateRadius = 20;
    const Vec3 gate = CityPlan::Get().At(Landmark::MilitaryYard).Position;
    int look = 0;
    for (const Spot& post : CityPlan::Get().Spots(SpotKind::GuardPost)) {
        const bool isMilitary = post.District == District::MilitaryYard;
        const Template guard = PersonTemplate(isMilitary ? Role::Soldier : Role::Policeman, look++, Armament::Gun);
        AddRespawner(parent, post, guard, FighterRespawnSeconds).SpawnGuardNpc =
            isMilitary && Distance(post.Position, gate) > GateRadius;
    }
}

}  // namespace

ObjectRespawner& AddRespawner(SceneObject& parent, const Spot& spot, Template prefab, float respawnSeconds) {
    SceneObject& object = parent.AddChild("Respawner");
    object.SetPose(spot.Position, spot.Rotation());
    object.SetOn(false);  // until its sector wakes
    ObjectRespawner& respawner = object.Add<ObjectRespawner>();
    respawner.ObjectPrefab = std::move(prefab);
    respawner.RespawnTime = respawnSeconds;
    return respawner;
}

void BuildStreetLife(std::span<const Vec3> storyYards) {
    SceneObject& life = SceneObject::Create("StreetLife");
    AddBystanders(life);
    AddBeats(life);
    AddGangCorners(life, storyYards);
    AddGuards(life);
}

}  // namespace game::content
