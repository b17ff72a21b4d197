#pragma once

#include "content/city/plan/CityPlan.h"
#include "content/people/People.h"
#include "quests/authoring/QwestMaker.h"
#include "quests/authoring/TaskNodes.h"

namespace game {
class GameEventManager;
}

namespace game::content {

// Places, by the nearest of their kind to a point of the plan.

Spot Pavement(float x, float z);
Spot Kerb(float x, float z);
Spot Junction(float x, float z);
Spot Place(Landmark landmark);
/// In the lane of the street that passes a landmark's way in, level with the middle of the way in that is kept clear
/// across the pavement, or with the landmark where there is none: a marker there leads a car in across the kerb
/// rather than over the corner of the pavement.
Spot Driveway(Landmark landmark);
/// The middle of the park's fountain. A walk to it is taken in by a ring round the basin (`RoundTheFountain`), so that
/// he is there as he comes to it from any side.
Spot Fountain();
/// Metres: on the gravel outside the basin, and so wide that the emblem, scaled with the ring, hovers over the spray.
inline constexpr float RoundTheFountain = 9.5f;
/// In the middle of the hero's first view, a short walk ahead of where a game begins: the first job starts there.
Spot FirstJobPlace();

// The gang yards where jobs are fought. A job brings the yard's people itself, so no corner stands there
// (`StoryYards`).

Spot ThievesYard();
Spot Quay();

/// Writes quests as a hierarchy of nodes, and the level items that they need. Tasks follow each other in the order
/// written, and each call that is not a task adds to the latest task, or to the quest if it has none yet.
///
///     script.Quest("Joyride", Pavement(0, 0)).After("First steps").Pays({.MoneyReward = 500})
///         .Steal("Find a car").Say({{Bex, "Any car."}})
///         .Deliver("Bring it to the garage", Place(Landmark::Garage));
class Script {
public:
    using Lines = std::vector<std::pair<std::string_view, std::string_view>>;  ///< who speaks, and what

    Script(GameEventManager& quests, SceneObject& container) : quests(quests), container(container) {}

    // The quest. Its title is also its key in the profile.

    Script& Quest(std::string title, const Spot& start);
    Script& After(std::string_view parentTitle);
    Script& Level(int index);
    Script& Pays(UniversalReward reward);
    Script& Within(float seconds);
    Script& Repeatable();
    Script& Ending(const Lines& lines);

    // Its tasks

    /// With a `ringRadius`, in metres, he is there as he steps onto a ring that wide round the place.
    Script& Walk(std::string text, const Spot& to, float ringRadius = 0);
    /// The tasks that drive want the same vehicle, and fall back to this one.
    Script& Steal(std::string text, VehicleType kind = VehicleType::Any);
    /// Any vehicle of that kind will do, and one of that model waits at `parked`.
    Script& Steal(std::string text, VehicleType kind, VehicleList model, const Spot& parked);
    /// A vehicle of that model waits at `parked`.
    Script& Steal(std::string text, VehicleList model, const Spot& parked);
    Script& Drive(std::string text, const Spot& to);
    /// A marker at each junction; a time quest gains `secondsEach` from the second on.
    Script& Route(std::string text, const std::vector<Vec2>& junctions, float secondsEach = 0);
    Script& Deliver(std::string text, const Spot& to, const Lines& onArrival = {});
    Script& Collect(std::string text, int count, QwestPickupType item, Faction from);
    Script& Fight(std::string text, int victims, WeaponNameList lentWeapon = WeaponNameList::None);
    Script& Combo(std::string text, int kills);
    Script& Buy(std::string text, WeaponNameList weapon, int allowance);
    Script& Teleport(const Spot& to);
    /// Goes round the latest `tasksInLap` tasks until they have been done so many times.
    Script& Laps(int times, int tasksInLap);

    // The latest task

    Script& Say(const Lines& lines);
    Script& Gains(float seconds);
    /// They come out round that place when the task starts, and are replaced for as long as it runs.
    Script& Against(int count, Role role, Armament armament, const Spot& around);
    /// He comes out once.
    Script& Boss(Role role, const Spot& where);

    /// Where the vehicles that tasks name wait, in the order written.
    const std::vector<Spot>& ParkedVehicles() const { return parkedVehicles; }
    /// Those of them that this game can offer: the picked level's in the level mode, else the jobs'.
    const std::vector<Spot>& OfferedVehicles() const { return offeredVehicles; }

private:
    template <class Node>
    Node& AddTask(std::string text, const Spot& where = {});
    template <class Node>
    Node& AddDrive(std::string text, const Spot& to);
    void LeadIntoTheTurn(Vec2 next);
    /// That of the latest theft, and where he goes back to when he gets out short of the marker.
    void WantTheStolenVehicle(DriveToPointTaskNode& drive);
    SceneObject& AddLevelItem(const Spot& where);
    std::string DialogText(const Lines& lines);

    GameEventManager& quests;
    SceneObject& container;
    Ref<QwestNode> quest;
    std::vector<Ref<TaskNode>> tasks;
    std::vector<Ref<TaskNode>> written;  ///< the same but for the markers that lead into a route's turns
    Ref<StealAVehicleTaskNode> theft;
    std::optional<Vec2> parkedAt;      ///< where the vehicle to steal waits, when one does
    std::vector<Spot> parkedVehicles;  ///< every such place
    std::vector<Spot> offeredVehicles;
    Ref<DriveToPointTaskNode> turn;  ///< the latest marker of a route, until the way on from it is known
    std::optional<Vec2> cameFrom;    ///< the one before it, or where the vehicle waits
    int dialogCount = 0;
};

}  // namespace game::content
