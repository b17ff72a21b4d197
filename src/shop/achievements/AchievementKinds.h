/*
 * Defines concrete achievements as small subclasses of Achievement that override the game events
 * they react to and, where the goal is a number of their own, Target. The simple ones count events
 * or report a value reached. Those with a list keep the entries still missing in
 * ChecklistAchievement, and those for a set of collectibles share CollectionAchievement and differ
 * in the CollectionTypes value they pass to it.
 */
#pragma once

#include "shop/achievements/Achievement.h"
#include "shop/pickups/CollectionPickUpsManager.h"

namespace game {

// Declared without its enumerators, a scoped enum is still a complete type based on int, so the
// vector and the cast to int below compile.
enum class VehicleList;

class KillAchievement : public Achievement {
    int Target() const override { return 100; }
    void NpcKilledEvent(Vec3, Faction, HitEntity& victim, Ref<HitEntity> killer) override;
};

class DieAchievment : public Achievement {
    int Target() const override { return 10; }
    void PlayerDeadEvent(DethType) override { CountOne(); }
};

class GetLevellAchievement : public Achievement {
    int Target() const override { return 20; }
    // Passes on the level itself instead of counting events, so a jump from level 4 to 6 reports
    // 6.
    void GetLevelEvent(int level) override { Reach(level); }
};

class GetStoreAchievement : public Achievement {
    int Target() const override { return 10; }
    void GetShopEvent() override { CountOne(); }
};

class DrownTankAchievement : public Achievement {
    void VehicleDrawingEvent(DrivableVehicle& vehicle) override;
};

/// Done when every entry of a list has been met once. What is left of the list is stored beside the record.
class ChecklistAchievement : public Achievement {
public:
    void SaveAchiev() override;
    void LoadAchiev() override;

protected:
    template <class Enum>
    ChecklistAchievement(const char* keySuffix, const std::vector<Enum>& entries) : suffix(keySuffix) {
        // Kept as int so that one member serves lists of different enums. A value listed twice is
        // put in twice.
        for (const Enum entry : entries) missing.push_back(static_cast<int>(entry));
    }
    void TickOff(int entry);

private:
    // Follows the list's present length, so three missing entries give 3 and an empty list gives
    // 0.
    int Target() const override { return static_cast<int>(missing.size()); }

    std::string suffix;
    std::vector<int> missing;
};

class CarThiefAchievement : public ChecklistAchievement {
public:
    explicit CarThiefAchievement(const std::vector<VehicleList>& carsYouNeed)
        : ChecklistAchievement("CarsList", carsYouNeed) {}

private:
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
};

class SuicideAchievment : public ChecklistAchievement {
public:
    explicit SuicideAchievment(const std::vector<DethType>& deathYouNeed)
        : ChecklistAchievement("deathYouNeed", deathYouNeed) {}

private:
    void PlayerDeadEvent(DethType type) override { TickOff(static_cast<int>(type)); }
};

/// Ten minutes in a taxi, over any number of rides.
class TaxiDriverAchievement : public Achievement {
public:
    static constexpr int StartTime = 600;  ///< seconds

    void SaveAchiev() override;
    void LoadAchiev() override;

private:
    int Target() const override { return StartTime; }
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
    // Leaves timeLeft alone: with 400 seconds left when the hero gets out, the next ride goes on
    // from 400.
    void GetOutVehicleEvent(DrivableVehicle&) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }
    void OnLateFrame() override;

    float timeLeft = StartTime;
    bool isTimerOn = false;
};

/// A whole set of collectibles.
class CollectionAchievement : public Achievement {
protected:
    explicit CollectionAchievement(CollectionTypes type) : collectionType(type) {}

private:
    void OnCreate() override;
    void PickUpCollectionEvent(const std::string& collectionName) override;
    void Recount();

    CollectionTypes collectionType;
};

// As a struct it has a public constructor, while that of its base is protected.
struct GetQuendralCollectionAchievement : CollectionAchievement {
    GetQuendralCollectionAchievement() : CollectionAchievement(CollectionTypes::Quendral) {}
};

struct GetSkyvaultCollectionAchievement : CollectionAchievement {
    GetSkyvaultCollectionAchievement() : CollectionAchievement(CollectionTypes::Skyvault) {}
};

struct GetOvellinCollectionAchievement : CollectionAchievement {
    GetOvellinCollectionAchievement() : CollectionAchievement(CollectionTypes::Ovellin) {}
};

}  // namespace game
