/*
 * Plays each timed quest from start to finish at a beginner's pace and checks that the countdown
 * never comes too close to zero. Race takes the quest and then, round by round, hands the current
 * task to the helper for running, boarding or driving. Those helpers steer with keys and mouse
 * until GoesOn says that the task is over, and GoesOn also records the lowest time left. The
 * current task, that lowest time and the keys held down are shared by all of them.
 */
#include <map>

#include "content/story/Script.h"
#include "engine/navigation/Navigation.h"
#include "quests/guidance/QwestTimerManager.h"
#include "support/QuestTest.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

/// Covers every metre of a quest with the keys, no faster than a beginner would: he neither sprints nor uses the rope,
/// and drives in his lane at the pace of the town.
class QuestPace : public QuestTest {
protected:
    static constexpr float CruiseSpeed = 15, CornerSpeed = 7;  ///< metres a second
    static constexpr float LaneOffset = 2.2f;                  ///< metres right of the middle of the street

    /// Returns the least that the countdown has shown.
    float Race(Qwest& qwest) {
        TrafficManager::Instance().ChangeTrafficDensity(0);
        Quests().activeAchievements.clear();
        if (!IsOffered(qwest)) Quests().PlaceQuestOnMap(qwest);
        Take(qwest);
        // Starts above any real time, so the first reading replaces it.
        leastLeft = Infinity;
        // Ends when the quest is over or the game's time stands still. A helper that gave up early
        // is simply tried again in the next round.
        for (Listen(); IsActive(qwest) && Time::Scale() > 0; Listen()) {
            task = qwest.GetCurrentTask();
            if (const auto* reach = dynamic_cast<ReachPointTask*>(task))
                RunTo(reach->PointPosition, [] { return false; });
            if (const auto* steal = dynamic_cast<StealAVehicleTask*>(task)) Board(*steal);
            if (const auto* drive = dynamic_cast<VehiclePointTask*>(task)) DriveTo(*drive);
            // Lets go of the keys after each round, so that steering from one task does not run on
            // into the next.
            for (const Key key : {Key::W, Key::A, Key::S, Key::D}) Hold(key, false);
            driver->Frames(1);
        }
        return leastLeft;
    }

private:
    /// False once the task is over or something has stopped the game.
    bool GoesOn() {
        // Comes first, so that the countdown is not read once the quest has ended.
        if (!IsActive(*task->CurrentQwest)) return false;
        leastLeft = std::min(leastLeft, QwestTimerManager::Instance().SecondsLeft());
        return task->CurrentQwest->GetCurrentTask() == task && Time::Scale() > 0;
    }

    void Hold(Key key, bool down) {
        // Sends a key event only when the state changes. A key not seen before counts as up.
        if (std::exchange(held[key], down) != down) down ? driver->KeyDown(key) : driver->KeyUp(key);
    }

    void RunTo(Vec3 goal, const std::function<bool()>& isNearEnough) {
        while (GoesOn() && !isNearEnough()) {
            // The path is worked out again at each step, and corners within a metre are passed
            // over, so he does not turn about a point that he has reached.
            const std::vector<Vec3> corners = Navigation::CalculatePath(Position(), goal).Corners;
            const auto next = std::ranges::find_if(corners, [](Vec3 one) { return Distance(one, Position()) > 1; });
            const Vec3 way = (next == corners.end() ? goal : *next) - Position();
            const float turn = DeltaAngle(CameraManager::Instance()->CameraObject().EulerAngles().y, Heading(way));
            // W follows the camera, so he walks only when it points within 60 degrees of his way,
            // and otherwise turns on the spot.
            Hold(Key::W, std::abs(turn) < 60);
            driver->MoveMouse({Clamp(turn, -40, 40), 0});
        }
    }

    void Board(const StealAVehicleTask& steal) {
        driver->Wait(2);  // to look round for it
        const auto vehicle = Nearest<DrivableVehicle>(
            [&](DrivableVehicle& one) { return steal.CheckCondition(one) && !one.CurrentDriver; });
        if (!vehicle) return;
        // Runs to a point 2 m to the left of the vehicle, and stops as soon as the game offers him
        // this very vehicle.
        RunTo(vehicle->Object().TransformPoint({-2, 0, 0}),
              [&] { return Interactions().LastDrivableVehicle == vehicle && driver->CanClick("GetInButton"); });
        Hold(Key::W, false);
        driver->TapKey(Key::F);
        driver->WaitUntil([&] { return !GoesOn(); }, 6);
    }

    /// The streets are a grid: he keeps to the one that he is on until it meets the goal's.
    void DriveTo(const VehiclePointTask& drive) {
        const SceneObject& vehicle = Interactions().LastDrivableVehicle->Object();
        const Vec3 goal = Flat(drive.PointPosition), start = Flat(vehicle.Position());
        const Vec3 way = goal - start;
        // More than 30 m off in both directions means that the goal is on another street. Facing
        // east at (0, 0) with the goal at (100, 200), he first drives to the junction near (100,
        // 0).
        if (std::min(std::abs(way.x), std::abs(way.z)) > 30) {
            const bool eastWest = std::abs(vehicle.Forward().x) > std::abs(vehicle.Forward().z);
            const Vec3 corner = eastWest ? Vec3(goal.x, 0, start.z) : Vec3(start.x, 0, goal.z);
            DriveAlong(content::Junction(corner.x, corner.z).Position, 8);
        }
        // An ordinary point is driven at until the task ends. Only a car that must be left there
        // is stopped first.
        if (!dynamic_cast<const LeaveACarAtPointTask*>(&drive)) return DriveAlong(goal, 0);
        DriveAlong(goal, 6);
        Hold(Key::W, false);
        // S is let go at walking pace, before braking turns into reversing.
        for (Hold(Key::S, true); GoesOn() && Speed() > 0.5f;) driver->Frames(1);
        Hold(Key::S, false);
        driver->WaitUntil([&] { return !GoesOn() || driver->CanClick("GetOutButton"); }, 6);
        if (GoesOn()) driver->TapKey(Key::F);
        driver->WaitUntil([&] { return !GoesOn(); }, 6);
    }

    void DriveAlong(Vec3 goal, float within) {
        const SceneObject& vehicle = Interactions().LastDrivableVehicle->Object();
        // Rounds the direction to the nearest quarter turn, so a heading of 97 degrees counts as a
        // street at 90.
        const Quat street = Euler(0, 90 * std::round(Heading(goal - vehicle.Position()) / 90), 0);
        while (GoesOn() && Distance(Flat(vehicle.Position()), Flat(goal)) > within) {
            const float left = Dot(goal - vehicle.Position(), street * Axis::Forward);
            // Aims at a point in his lane a little ahead, further at higher speed, but not beyond
            // the goal. With 100 m left at 15 metres a second that point is 15.5 m ahead.
            const Vec3 aim = goal + street * Vec3(LaneOffset, 0, std::min(8 + Speed() / 2 - left, 0.f));
            const float turn = DeltaAngle(Heading(vehicle.Forward()), Heading(aim - vehicle.Position()));
            const float wanted = left < 28 || std::abs(turn) > 20 ? CornerSpeed : CruiseSpeed;
            Hold(Key::D, turn > 3);
            Hold(Key::A, turn < -3);
            Hold(Key::W, Speed() < wanted);
            // Between the wanted speed and 2 above it he uses neither pedal, which keeps him from
            // switching between them.
            Hold(Key::S, Speed() > wanted + 2);
            driver->Frames(1);
        }
    }

    static float Speed() {
        const DrivableVehicle& vehicle = *Interactions().LastDrivableVehicle;
        // Speed along the vehicle's nose, so it is negative in reverse.
        return Dot(vehicle.MainRigidbody()->Velocity(), vehicle.Object().Forward());
    }

    BaseTask* task = nullptr;
    float leastLeft = 0;
    std::map<Key, bool> held;
};

TEST_F(QuestPace, EveryCountdownLeavesTimeForAMistake) {
    constexpr float SecondsToSpare = 8;
    // Keeps names, not pointers, because each round restarts the game and looks the quest up
    // again.
    std::vector<std::string> timed;
    for (const Qwest* qwest : Quests().AllQwests()) {
        if (qwest->IsTimeQwest()) timed.push_back(qwest->Name);
    }
    ASSERT_FALSE(timed.empty());
    for (const std::string& name : timed) {
        Restart();
        driver->Start();
        EXPECT_GT(Race(Named(name)), SecondsToSpare) << name;
        // Race also returns when a quest fails, so the panel has to show that this one was
        // completed.
        EXPECT_TRUE(QwestCompletePanel::Instance().IsShowing()) << name;
    }
}

}  // namespace
}  // namespace game
