#pragma once

#include "camera/CameraManager.h"
#include "engine/physics/Body.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "quests/QwestProfile.h"
#include "quests/dialogs/DialogManager.h"
#include "quests/markers/QuestPickUp.h"
#include "quests/panels/QwestCompletePanel.h"
#include "quests/tasks/CombatTasks.h"
#include "quests/tasks/ErrandTasks.h"
#include "quests/tasks/MovementTasks.h"
#include "shop/ShopManager.h"
#include "shop/items/ItemsManager.h"
#include "support/HeroTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {

/// Plays quests with keys and clicks. It skips the ways between places, and makes the hero immortal.
class QuestTest : public testing::HeroTest {
protected:
    static GameEventManager& Quests() { return *GameEventManager::Instance(); }
    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    static bool IsActive(const Qwest& qwest) { return std::ranges::count(Quests().ActiveQwests, &qwest) > 0; }
    static bool IsOffered(const Qwest& qwest) { return std::ranges::count(Quests().AvailableQwests(), &qwest) > 0; }
    static Qwest& Named(std::string_view name) {
        const auto found = std::ranges::find(Quests().AllQwests(), name, &Qwest::Name);
        if (found == Quests().AllQwests().end()) throw std::invalid_argument("no such quest");
        return **found;
    }

    /// Clicks through dialogs, achievements and offers, but leaves a quest's reward on the screen.
    void Listen() {
        for (int i = 0; i < 200; ++i) {
            if (DialogManager::Instance().IsPlaying()) {
                driver->TapKey(Key::Space);
            } else if (Time::Scale() > 0) {
                return;
            } else if (driver->CanClick("No")) {
                driver->Click("No");
            } else if (driver->Sees("Achievment unlocked")) {
                driver->Click("Collect");
            } else {
                return;
            }
            driver->Frames(2);
        }
    }

    void Take(Qwest& qwest) {
        driver->Go(qwest.StartPosition + Axis::Up * 0.1f);
        ASSERT_TRUE(driver->WaitUntil([&] { return IsActive(qwest); }, 3)) << qwest.Name;
    }

    /// Clicks the button of a level in the menu's level selection and waits for its first words, with which it begins
    /// as its scene comes into view. Null, with a failure, unless it alone is then under way and nothing is on offer.
    Qwest* BeginTheLevel(int index) {
        driver->Click(fmt::format("Level {}", index + 1));
        const bool speaks =
            driver->WaitUntil([] { return PlayerManager::Instance() && DialogManager::Instance().IsPlaying(); }, 15);
        if (!speaks || Quests().ActiveQwests.size() != 1 || !Quests().AvailableQwests().empty()) {
            ADD_FAILURE() << "level " << index + 1 << " did not begin as its scene came into view";
            return nullptr;
        }
        Qwest* level = Quests().ActiveQwests.front();
        EXPECT_EQ(level->LevelIndex, index);
        return level;
    }

    /// A new game in which the first job is done, and Bex's taken at her marker.
    Qwest& TakeBexsJob() {
        QwestProfile::SetQwestStatus({{"A clean bill of health", true}});
        Restart();
        driver->Start();
        Qwest& wheels = Named("Borrowed wheels");
        Take(wheels);
        return wheels;
    }

    /// Until the quest is over, one way or the other.
    void Play(Qwest& qwest) {
        Hero().Immortal = true;
        for (int tries = 0; IsActive(qwest); ++tries) {
            ASSERT_LT(tries, 300) << "stuck at " << qwest.GetQwestStatus();
            Listen();
            if (IsActive(qwest)) WorkOn(*qwest.GetCurrentTask());
        }
        Listen();
        driver->Wait(0.3f);
    }

    void WorkOn(BaseTask& task) {
        if (const auto* reach = dynamic_cast<ReachPointTask*>(&task)) {
            WalkTo(reach->PointPosition);
        } else if (const auto* steal = dynamic_cast<StealAVehicleTask*>(&task)) {
            Steal(*steal);
        } else if (const auto* drive = dynamic_cast<VehiclePointTask*>(&task)) {
            DriveInto(*drive);
        } else if (const auto* buy = dynamic_cast<BuyGameItemTask*>(&task)) {
            Buy(buy->ItemID);
        } else if (const auto item = Nearest<QuestPickUp>([&](auto& found) { return found.RelatedTask == &task; })) {
            WalkTo(item->Object().Position());
        } else {
            const auto* collect = dynamic_cast<CollectItemsTask*>(&task);
            Fight([&](Faction faction) {
                return collect ? faction == collect->TargetFaction : faction != Faction::Civilian;
            });
        }
    }

    template <class T>
    static Ref<T> Nearest(const std::function<bool(T&)>& test) {
        std::vector<Ref<T>> found = SceneObject::FindAllInScene<T>();
        std::erase_if(found, [&](const Ref<T>& one) { return !test(*one); });
        if (found.empty()) return {};
        return std::ranges::min(found, {},
                                [](const Ref<T>& one) { return Distance(one->Object().Position(), Position()); });
    }

    void WalkTo(Vec3 place) {
        if (!Interactions().inVehicle) driver->Go(place + Axis::Up * 0.1f);
        driver->Wait(0.3f);
    }

    void Steal(const StealAVehicleTask& task) {
        driver->Wait(0.5f);
        // The job's own comes out as its sector wakes: until then, one of the model parked across the city would
        // take him far from the job. One that waits further off, as a level's may, is taken once none comes near.
        constexpr float Near = 60;  // metres
        const auto usable = [&](DrivableVehicle& one) {
            return task.CheckCondition(one) && !one.CurrentDriver && !one.GetVehicleStatus()->Dead;
        };
        const auto near = [&] {
            return Nearest<DrivableVehicle>([&](DrivableVehicle& one) {
                return usable(one) && Distance(one.Object().Position(), Position()) < Near;
            });
        };
        driver->WaitUntil([&] { return bool(near()); }, 3);
        Ref<DrivableVehicle> vehicle = near();
        if (!vehicle) vehicle = Nearest<DrivableVehicle>(usable);
        if (!vehicle || Interactions().inVehicle) return;
        // F takes him into the vehicle on offer, the nearest: a car that traffic has stopped in the lane beside this
        // one may be nearer to its left door than it is. Then from its other side, and round to the driver's door.
        const auto offersIt = [&] {
            return driver->CanClick("GetInButton") && Interactions().LastDrivableVehicle == vehicle;
        };
        for (const float side : {-2.f, 2.f}) {
            driver->Go(vehicle->Object().TransformPoint({side, 0.3f, 0}));
            driver->Wait(0.5f);
            if (driver->WaitUntil(offersIt, 6)) break;
        }
        if (!offersIt()) return;
        driver->TapKey(Key::F);
        driver->WaitUntil([&] { return Interactions().IsDrivingAVehicle(); }, 20);
    }

    /// From just outside the marker, in the right-hand lane of the street that it would arrive by: the street that
    /// it stands in, if it stands in one.
    void DriveInto(const VehiclePointTask& task) {
        driver->WaitUntil([&] { return driver->CanClick("Gas") && !Interactions().MovePlayerToVehicle; }, 2);
        DrivableVehicle& vehicle = *Interactions().LastDrivableVehicle;
        Vec3 way = task.PointPosition - vehicle.Object().Position();
        const auto& streets = content::CityPlan::Get().Streets;
        const auto street = std::ranges::find_if(streets, [&](const content::Street& one) {
            return one.Surface.Contains(content::OnPlan(task.PointPosition));
        });
        if (street != streets.end())
            way = street->Direction == content::Compass::North ? Vec3(0, 0, way.z) : Vec3(way.x, 0, 0);
        const Quat heading = Euler(0, 90 * std::round(Heading(way) / 90), 0);
        // 2.5 m right of the street's middle, wherever across it the marker stands: one in a lane already would
        // otherwise put him on the kerb.
        float across = 0;
        if (street != streets.end()) {
            const Vec3 middle = content::Raised(street->Surface.Centre(), task.PointPosition.y);
            across = Dot(task.PointPosition - middle, heading * Axis::Right);
        }
        vehicle.Object().SetPose(task.PointPosition + heading * Vec3(2.5f - across, 0.2f, -task.PointRadius - 1),
                                 heading);
        vehicle.MainRigidbody()->SetVelocity({});
        const auto hasMovedOn = [&] {
            return task.CurrentQwest->GetCurrentTask() != &task || !IsActive(*task.CurrentQwest);
        };
        driver->KeyDown(Key::W);
        driver->WaitUntil(
            [&] {
                return hasMovedOn() || Distance(Position(), task.PointPosition) < task.PointRadius - 1 ||
                       Time::Scale() == 0;
            },
            4);
        driver->KeyUp(Key::W);
        if (!dynamic_cast<const LeaveACarAtPointTask*>(&task)) return;

        Listen();
        driver->WaitUntil(
            [&] {
                vehicle.MainRigidbody()->SetVelocity({});
                return driver->CanClick("GetOutButton");
            },
            6);
        driver->TapKey(Key::F);
        driver->WaitUntil(hasMovedOn, 6);
    }

    void Fight(const std::function<bool(Faction)>& isFoe) {
        const auto foe = Nearest<HumanoidStatusNPC>([&](HumanoidStatusNPC& one) {
            return !one.Dead && isFoe(one.Faction) && one.Object().IsUnder(Quests().Object());
        });
        if (!foe) return driver->Wait(0.5f);
        const bool hasGun = bool(PlayerManager::Instance()->WeaponController->CurrentRangedWeapon());
        const Vec3 way = Normalized(WithY(foe->Object().Position() - Position(), 0));
        if (!hasGun || !IsClose(*foe)) driver->Go(foe->Object().Position() - way * (hasGun ? 3 : 1.1f), Heading(way));
        // A press made before play has the mouse back, as in the frame after words end, is the screen's.
        driver->WaitUntil([] { return Mouse::IsLocked(); }, 1);
        driver->KeyDown(Key::MouseLeft);
        for (int frame = 0; frame < 60 && foe && foe->IsActive() && !foe->Dead; ++frame) {
            hasGun ? AimAt(foe->ShootPoint()) : driver->Frames(1);
        }
        driver->KeyUp(Key::MouseLeft);
    }

    static bool IsClose(const HitEntity& foe) { return Distance(foe.Object().Position(), Position()) < 6; }

    /// Moves the mouse a part of the way.
    void AimAt(Vec3 point) {
        const Vec3 seen = Normalized(CameraManager::Instance()->CameraObject().InverseTransformPoint(point));
        driver->MoveMouse(Vec2(seen.z > 0 ? seen.x : 1, -seen.y) * 80.f);
    }

    /// An item of the shop's first category.
    void Buy(int id) {
        driver->TapKey(Key::B);
        for (const std::string& button :
             {ItemsManager::Instance()->GetItem(id)->ShopVariables.Name, std::string("Buy")}) {
            driver->Wait(0.5f);
            driver->Click(button);
        }
        driver->WaitUntil(
            [&] {
                driver->TapKey(Key::Escape);
                driver->Wait(0.3f);
                return !ShopManager::IsOpen();
            },
            0.1f);
    }
};

}  // namespace game
