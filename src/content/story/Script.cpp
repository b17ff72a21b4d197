#include "content/story/Script.h"

#include "content/catalogue/ItemIds.h"
#include "content/map/MapMarks.h"
#include "content/story/Story.h"
#include "content/vehicles/Vehicles.h"
#include "core/stored/CorvoSerializier.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "quests/dialogs/DialogManager.h"
#include "quests/levels/LevelItems.h"
#include "quests/levels/LevelsProfile.h"
#include "world/respawn/ObjectRespawner.h"

namespace game::content {
namespace {

constexpr float JunctionRadius = 8;
constexpr float DeliveryRadius = 5;
constexpr float ReplacementSeconds = 8;

ObjectRespawner& AddSpawn(SceneObject& item, const Spot& spot, Template prefab) {
    SceneObject& place = item.AddChild("Spawn");
    place.SetPose(spot.Position, spot.Rotation());
    ObjectRespawner& respawner = place.Add<ControlableObjectRespawner>();
    respawner.ObjectPrefab = std::move(prefab);
    respawner.RespawnTime = ReplacementSeconds;
    return respawner;
}

/// The street that leaves a crossing that way, if one does.
const Street* StreetOut(Vec2 crossing, Vec2 way) {
    constexpr float IntoTheStreet = 12;  // past the crossing
    const CityPlan& plan = CityPlan::Get();
    const Vec2 in = crossing + way * IntoTheStreet;
    const auto street = std::ranges::find_if(plan.Streets, [&](const Street& one) { return one.Surface.Contains(in); });
    return street == plan.Streets.end() ? nullptr : &*street;
}

/// Metres from the middle of the street that leaves a crossing that way to the middle of its lane, a little to the
/// kerb's side of it.
float ToTheLane(Vec2 crossing, Vec2 way) {
    const Street* street = StreetOut(crossing, way);
    return (street ? street->Spacer : 0.25f) + CityPlan::LaneWidth / 2 + 0.25f;
}

/// Metres from the middle of the street that leaves a crossing that way to its kerbs.
float HalfWidth(Vec2 crossing, Vec2 way) {
    const Street* street = StreetOut(crossing, way);
    return street ? street->Surface.Length(street->Direction) / 2 : 0;
}

/// How far from a marker in that lane a car is reached by it: as far as the back of the pavement across the street, so
/// that one which passes it wide, even on a pavement, has it behind him done and not to be driven back to.
float AcrossTheStreet(Vec2 crossing, Vec2 way) {
    return std::max(JunctionRadius, HalfWidth(crossing, way) + ToTheLane(crossing, way) + CityPlan::PavementWidth);
}

Spot BackYard(float x, float z) {
    return CityPlan::Get().NearestSpot(SpotKind::GangCorner, {x, 0, z});
}

}  // namespace

Spot Pavement(float x, float z) {
    Spot spot = CityPlan::Get().NearestSpot(SpotKind::Pavement, {x, 0, z});
    spot.Position = spot.At({0, 0, 1.3f});  // off the wall, so that a marker has room
    return spot;
}

Spot Kerb(float x, float z) {
    return CityPlan::Get().NearestSpot(SpotKind::Parking, {x, 0, z});
}

Spot Junction(float x, float z) {
    const auto distance = [&](const Crossing& crossing) {
        return Distance(Raised(crossing.Surface.Centre(), 0), {x, 0, z});
    };
    return {Raised(std::ranges::min(CityPlan::Get().Crossings, {}, distance).Surface.Centre(), 0)};
}

Spot Place(Landmark landmark) {
    return CityPlan::Get().At(landmark);
}

Spot Fountain() {
    return {CityPlan::Get().Fountain()};
}

Spot Driveway(Landmark landmark) {
    const CityPlan& plan = CityPlan::Get();
    const Spot& place = plan.At(landmark);
    const Vec2 out = OnPlan(place.Rotation() * Axis::Forward);
    constexpr float Step = 0.25f, Reach = 60;  // metres
    constexpr float BehindTheKerb = 1;         // metres back from the street's edge, on the way in across the pavement
    for (float distance = 0; distance < Reach; distance += Step) {
        const Vec2 at = OnPlan(place.Position) + out * distance;
        const auto street =
            std::ranges::find_if(plan.Streets, [&](const Street& one) { return one.Surface.Contains(at); });
        if (street == plan.Streets.end()) continue;
        // Level with the middle of the way in that is kept clear across the pavement, where there is one: a car that
        // comes up the street has it all before him to turn through, and is not led past the way in to its far end
        // before the line turns, which it then comes to too fast to take.
        const Vec2 kerbside = at - out * BehindTheKerb;
        const auto way = std::ranges::find_if(plan.Driveways, [&](const Plot& one) { return one.Contains(kerbside); });
        const Vec2 along = Towards(street->Direction);
        const Vec2 level = way == plan.Driveways.end() ? at : at + along * Dot(way->Centre() - at, along);
        const Vec2 onCentreLine = level + out * Dot(street->Surface.Centre() - level, out);
        return {Raised(onCentreLine - out * (street->Spacer + CityPlan::LaneWidth / 2), 0),
                HeadingOf(street->Direction)};
    }
    throw std::logic_error("no street before the landmark");
}

Spot FirstJobPlace() {
    // Far enough that its mark on the corner map is clear of his own, near enough that its marker is seen whole.
    constexpr float Ahead = 20;
    return {Place(Landmark::Hospital).At({0, 0, Ahead})};
}

Spot ThievesYard() {
    return BackYard(130, -130);
}

Spot Quay() {
    return BackYard(330, -20);
}

// The quest

Script& Script::Quest(std::string title, const Spot& start) {
    tasks.clear();
    written.clear();
    theft = {};
    parkedAt = {};
    turn = {};
    quest = container.AddChild(title, start.Position).Add<QwestNode>();
    quest->QwestTitle = std::move(title);
    quest->ShowQwestCompletePanel = true;
    quest->MMMark = quests.MapMarksListTransform->AddChild("MapMark");
    quest->MMMark->SetOn(false);
    AddMapMark(*quest->MMMark, MapMarks::QuestStart);
    return *this;
}

Script& Script::After(std::string_view parentTitle) {
    quest->Object().SetParent(*container.FindDescendant(parentTitle));
    return *this;
}

Script& Script::Level(int index) {
    quest->LevelIndex = index;
    return *this;
}

Script& Script::Pays(UniversalReward reward) {
    quest->Rewards = std::move(reward);
    return *this;
}

Script& Script::Within(float seconds) {
    quest->TimerValue = seconds;
    return *this;
}

Script& Script::Repeatable() {
    quest->RepeatableQuest = true;
    return *this;
}

Script& Script::Ending(const Lines& lines) {
    quest->EndDialog = DialogText(lines);
    return *this;
}

// Its tasks

template <class Node>
Node& Script::AddTask(std::string text, const Spot& where) {
    turn = {};  // a route's last turn is led into only by the drive that comes straight after it
    Node& node = quest->Object().AddChild("Task").Add<Node>();
    node.Object().SetPose(where.Position, where.Rotation());
    node.TaskText = std::move(text);
    if (!tasks.empty()) tasks.back()->NextTask = node;
    tasks.push_back(node);
    written.push_back(node);
    return node;
}

template <class Node>
Node& Script::AddDrive(std::string text, const Spot& to) {
    if (turn) LeadIntoTheTurn(OnPlan(to.Position));
    Node& node = AddTask<Node>(std::move(text), to);
    WantTheStolenVehicle(node);
    return node;
}

// He may get out on the way. Back in a vehicle that will do, he goes on to the marker that he was driving to: one
// marker that he had passed would lead him back the way that he came, and the route's every one again after it.
// Against the clock he starts again from the first, which gains no time, so that getting out and in again gains
// none either.
void Script::WantTheStolenVehicle(DriveToPointTaskNode& drive) {
    drive.VehicleName = theft->VehicleName;
    drive.VehicleType = theft->VehicleType;
    if (theft->NextTask == &drive || quest->TimerValue > 0) {
        drive.PrevTask = theft;
        return;
    }
    // Not one of the tasks in turn: he comes to it only by getting out.
    StealAVehicleTaskNode& again = quest->Object().AddChild("Task").Add<StealAVehicleTaskNode>();
    again.TaskText = theft->TaskText;
    again.VehicleName = theft->VehicleName;
    again.VehicleType = theft->VehicleType;
    again.MarksCount = theft->MarksCount;
    again.MarksType = theft->MarksType;
    // The job's own car, wrecked or gone meanwhile, stands again at its kerb, as it did for the theft.
    again.ItemstoEnableOnstart = theft->ItemstoEnableOnstart;
    again.NextTask = drive;
    drive.PrevTask = again;
}

Script& Script::Walk(std::string text, const Spot& to, float ringRadius) {
    ReachPointTaskNode& node = AddTask<ReachPointTaskNode>(std::move(text), to);
    if (ringRadius > 0) node.AdditionalPointRadius = WalkInScale(ringRadius) - 1;
    return *this;
}

Script& Script::Steal(std::string text, VehicleType kind) {
    theft = AddTask<StealAVehicleTaskNode>(std::move(text));
    parkedAt = {};
    theft->VehicleType = kind;
    theft->MarksCount = 3;
    theft->MarksType = "Vehicle";
    return *this;
}

Script& Script::Steal(std::string text, VehicleType kind, VehicleList model, const Spot& parked) {
    Steal(std::move(text), kind);
    AddSpawn(AddLevelItem(parked), parked, VehicleTemplate(model));
    parkedAt = OnPlan(parked.Position);
    parkedVehicles.push_back(parked);
    if (LevelMode::IsChosen() ? quest->LevelIndex == LevelMode::PickedIndex() : quest->LevelIndex < 0)
        offeredVehicles.push_back(parked);
    return *this;
}

Script& Script::Steal(std::string text, VehicleList model, const Spot& parked) {
    Steal(std::move(text), VehicleType::Any, model, parked);
    theft->VehicleName = model;
    theft->MarksCount = 1;
    return *this;
}

Script& Script::Drive(std::string text, const Spot& to) {
    AddDrive<DriveToPointTaskNode>(std::move(text), to).PointRadius = JunctionRadius;
    return *this;
}

Script& Script::Route(std::string text, const std::vector<Vec2>& junctions, float secondsEach) {
    for (size_t i = 0; i < junctions.size(); ++i) {
        const std::optional<Vec2> from = turn ? std::optional(OnPlan(turn->Object().Position())) : parkedAt;
        Drive(text, Junction(junctions[i].x, junctions[i].y)).Gains(i > 0 ? secondsEach : 0);
        turn = dynamic_cast<DriveToPointTaskNode*>(tasks.back().Get());
        cameFrom = from;
    }
    return *this;
}

// The line leads to the marker in the middle of a crossing and shows where the way goes on only once that marker is
// reached: from its usual reach, as he comes into the crossing, too late to turn at speed. Where the way turns, that
// marker is reached further out: it stands across the street that he comes up, at the near edge of the crossing
// (an avenue's crossing takes its middle a metre or so in), and another
// in the lane of the street that it turns into takes the line round before the crossing. Turning right, that
// lane is on his own side: a marker as near would stand almost straight ahead of him, the line to it would hardly
// bend, and he would reach it before the crossing. So it stands further in, about as far to the side of his lane as
// one across the way does.
// The first of those stood in the middle of the crossing, reached from as far out, and so was drawn as wide: over the
// whole crossing, the corners of the blocks and the mouth of the street that the way turns into, where the second
// then came up, inside it. From up the street a player took the two for one ring, which had seemed to lie over the
// crossing and turned out to stand in the arm of the cross street, and drove on over the middle, beside it, thinking
// that it had not counted. At the near edge it is drawn over the street ahead of him and the near half of the
// crossing, reached from its pavements as one in the crossing is, and the next comes up beyond it, round the corner
// that the line now turns. Where he may come to the turn by either street, it stays over the crossing, as it was.
// Reached, the second hands the line to the next crossing, far ahead, which shows nothing of a car that came out of
// the turn wide. So a third one further along his lane draws him back into it.
// One in a crossing where the way goes straight on is reached from anywhere across the street, so one that he passes
// wide is never left behind him. So is the third, which a car that came out of the turn wide passes wide; it stands
// further along his lane by as much as that reach is longer than a junction's, so that a car in the lane reaches it
// where it would with a junction's reach, and no sooner. The one that leads into the turn keeps a short reach, which
// any car whose side is on the carriageway comes within: reached from further off, it would hand him the line to the
// next while he is still in the street that he comes by, or in the turn, and the line would run across the corner
// or an avenue's strip. Put further along for a longer reach, it would draw the line tight round the corner.
void Script::LeadIntoTheTurn(Vec2 next) {
    // Metres before the middle of the crossing at which a car in his lane is shown the turn. A car's nose takes a
    // marker, two or three metres ahead of the driver's seat: from further off, a car parked a little short of the
    // turn is shown it as soon as it pulls away and is drawn across the corner of the block.
    constexpr float Reach = 17;
    // Metres past the middle of the crossing, which is 12 or, with an avenue, 16 m across. Nearer, a car that comes
    // fast into a turn to the left has its nose within reach while it is still in the crossing, and is handed the line
    // up the street before it is round.
    constexpr float IntoTheStreet = 10;
    constexpr float IntoTheStreetOnTheRight = 14;
    constexpr float OutOfTheTurn = 25;
    constexpr float RingsApart = 2;  // metres between the drawn rings of one marker and the next, at least
    DriveToPointTaskNode& junction = *turn;
    turn = {};
    const Vec2 centre = OnPlan(junction.Object().Position());
    const auto alongAStreet = [](Vec2 way) {
        return std::abs(way.x) > std::abs(way.y) ? Vec2(way.x > 0 ? 1 : -1, 0) : Vec2(0, way.y > 0 ? 1 : -1);
    };
    const auto toTheRightOf = [](Vec2 way) { return Vec2(way.y, -way.x); };
    const Vec2 out = alongAStreet(next - centre);
    const std::optional<Vec2> in = cameFrom ? std::optional(alongAStreet(centre - *cameFrom)) : std::nullopt;
    const Vec2 lane = toTheRightOf(out) * ToTheLane(centre, out);
    if (in == out) {
        // Straight on: reached from anywhere across the way, so that one he passes wide is not left behind him.
        junction.PointRadius = AcrossTheStreet(centre, out);
        return;
    }
    // Up the street that the marker before lies on, or where his vehicle waits. From one on a crossing further along
    // another street, he may come round by either.
    if (in && std::abs(Dot(centre - *cameFrom, toTheRightOf(*in))) < HalfWidth(centre, -*in)) {
        // Across the street, to the back of either pavement, and as far short of the crossing as a car in his lane
        // then meets it that far out.
        const float across = std::max(JunctionRadius, HalfWidth(centre, -*in) + CityPlan::PavementWidth);
        const float side = ToTheLane(centre, -*in);
        junction.Object().SetPosition(Raised(centre - *in * (Reach - std::sqrt(across * across - side * side)), 0));
        junction.PointRadius = across;
    } else {
        junction.PointRadius = Reach;  // come to from any street, over the crossing
    }
    const bool toTheRight = in && Dot(out, toTheRightOf(*in)) > 0;
    const auto addLane = [&](float along, float reach) {
        AddTask<DriveToPointTaskNode>(junction.TaskText, Spot{Raised(centre + out * along + lane, 0)});
        written.pop_back();
        auto& lane = dynamic_cast<DriveToPointTaskNode&>(*tasks.back());
        lane.PointRadius = reach;
        WantTheStolenVehicle(lane);
    };
    // Turning right, the next two stand in the lane on his own side, which runs back towards the first: as near to
    // the crossing as for a turn to the left, each came up over the ring that he had just driven into, and the three
    // read as one ring sliding round the corner. There each stands far enough on to come up clear of the one before.
    const auto clearOf = [&](Vec2 ring, float reach, float along, float nextReach) {
        if (!toTheRight) return along;
        const Vec2 off = ring - centre - lane;
        const float apart = reach + nextReach + RingsApart, aside = std::abs(Dot(off, toTheRightOf(out)));
        return std::max(along, Dot(off, out) + std::sqrt(std::max(apart * apart - aside * aside, 0.f)));
    };
    const float into = clearOf(OnPlan(junction.Object().Position()), junction.PointRadius,
                               toTheRight ? IntoTheStreetOnTheRight : IntoTheStreet, JunctionRadius);
    addLane(into, JunctionRadius);
    const float outReach = AcrossTheStreet(centre, out);
    const float outOf =
        clearOf(centre + out * into + lane, JunctionRadius, OutOfTheTurn + outReach - JunctionRadius, outReach);
    if (Dot(next - centre, out) > outOf - outReach + 2 * JunctionRadius) addLane(outOf, outReach);
}

Script& Script::Deliver(std::string text, const Spot& to, const Lines& onArrival) {
    auto& node = AddDrive<LeaveACarAtPointTaskNode>(std::move(text), to);
    node.PointRadius = DeliveryRadius;
    node.LeaveRange = 14;  // room to brake
    node.AtPointDialog = DialogText(onArrival);
    return *this;
}

Script& Script::Collect(std::string text, int count, QwestPickupType item, Faction from) {
    auto& node = AddTask<CollectItemTaskNode>(std::move(text));
    node.ItemCount = count;
    node.QwestPickupType = item;
    node.TagetFaction = from;
    node.MarksCount = 3;
    return *this;
}

Script& Script::Fight(std::string text, int victims, WeaponNameList lentWeapon) {
    auto& node = AddTask<MassacreTaskNode>(std::move(text));
    node.RequiredVictimsCount = victims;
    node.WeaponItemID = lentWeapon == WeaponNameList::None ? 0 : ItemId::Of(lentWeapon);
    node.MarksCount = 3;
    return *this;
}

Script& Script::Combo(std::string text, int kills) {
    AddTask<ComboTaskNode>(std::move(text)).RequiredComboCount = kills;
    return *this;
}

Script& Script::Buy(std::string text, WeaponNameList weapon, int allowance) {
    auto& node = AddTask<BuyGameItemTaskNode>(std::move(text));
    node.ItemID = ItemId::Of(weapon);
    node.AddMoneyBeforeStartTask = allowance;
    return *this;
}

Script& Script::Teleport(const Spot& to) {
    auto& node = AddTask<TeleportPlayerToPositionTaskNode>("", to);
    node.m_LoadPositionFromTargetTransform = true;
    node.m_TargetPoint = node.Object();
    return *this;
}

Script& Script::Laps(int times, int tasksInLap) {
    const Ref<TaskNode> first = written.at(written.size() - tasksInLap);
    // A lap turns from a route's last marker into the street of its first. The marker that leads into that turn comes
    // before the count, so the last lap, too, ends a little way into that street.
    if (turn) LeadIntoTheTurn(OnPlan(first->Object().Position()));
    auto& node = AddTask<CounterTaskNode>("");
    node.Counts = times;
    node.ReturnTask = first;
    return *this;
}

// The latest task

Script& Script::Say(const Lines& lines) {
    (tasks.empty() ? quest->StartDialog : tasks.back()->DialogData) = DialogText(lines);
    return *this;
}

Script& Script::Gains(float seconds) {
    tasks.back()->AdditionalTimer = seconds;
    return *this;
}

Script& Script::Against(int count, Role role, Armament armament, const Spot& around) {
    constexpr float RingRadius = 3;
    SceneObject& item = AddLevelItem(around);
    for (int i = 0; i < count; ++i) {
        Spot spot{around.Position, 360.f * i / count};
        spot.Position = spot.At({0, 0, RingRadius});
        AddSpawn(item, spot, PersonTemplate(role, i, armament)).SpawnGuardNpc = true;
    }
    return *this;
}

Script& Script::Boss(Role role, const Spot& where) {
    SceneObject& item = AddLevelItem(where);
    PersonTemplate(role, 0, Armament::Gun).Copy(where.Position, where.Rotation(), item).Add<PlacedInScene>();
    return *this;
}

SceneObject& Script::AddLevelItem(const Spot& where) {
    LevelsDataHandler& data = *quests.LevelsData;
    LevelsItem& item = data.Object().AddChild("LevelItem", where.Position).Add<LevelsItem>();
    item.Object().SetOn(false);
    item.Object().Add<Reinforcements>();
    item.id = static_cast<int>(data.Levelitems.size());
    item.UpdateArrowPos = true;
    data.Levelitems.push_back(item);
    tasks.back()->ItemstoEnableOnstart.push_back(item);
    return item.Object();
}

std::string Script::DialogText(const Lines& lines) {
    if (lines.empty()) return {};
    Dialog dialog;
    dialog.DialogName = fmt::format("{} {}", quest->QwestTitle, ++dialogCount);
    for (const auto& [actor, line] : lines) dialog.Replics.push_back({std::string(actor), std::string(line)});
    return CorvoSerializier::JSONSerialize(dialog);
}

}  // namespace game::content
