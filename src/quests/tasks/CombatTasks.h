#pragma once

#include "npc/factions/Faction.h"
#include "quests/tasks/BaseTask.h"
#include "quests/tasks/TaskSearch.h"
#include "weapons/WeaponNameList.h"

namespace game {

struct ComboInfo;

/// Pick up what the members of a faction drop when they die, whoever kills them.
class CollectItemsTask : public BaseTask {
public:
    int InitialCountToCollect = 0;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Faction TargetFaction = Faction::NoneFaction;
    int MarksCount = 0;  ///< for the people, and as many for the items
    std::string MarksTypeNPC, MarksTypePickUp;

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.CollectItemsTask", InitialCountToCollect, PickupType,
                    TargetFaction, MarksCount, MarksTypeNPC, MarksTypePickUp)

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    void NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) override;
    void PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) override;
    void PlayerDeadEvent(DethType) override;

private:
    TaskSearch search;
    int itemsCollected = 0;
};

/// Kill so many of anything but vehicles, with a lent weapon locked in hand. It does not start for a hero who has
/// changed into somebody else.
class MassacreTask : public BaseTask {
public:
    int WeaponItemID = 0;  ///< anything but a weapon's id leaves the weapons alone
    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC;
    int MarksCount = 0;

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.MassacreTask", WeaponItemID, RequiredVictimsCount,
                    MarksTypeNPC, MarksCount)

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

private:
    void CheckForComplite(HitEntity& victim);
    void LendWeapon();
    void TakeWeaponBack();

    TaskSearch search;
    bool isRunning = false;
    int currVictimsCount = 0;
    int lentSlot = -1;
    int defaultWeaponID = 0;  ///< what that slot held
};

/// Reach a kill combo.
class ComboTask : public BaseTask {
public:
    bool WeaponDependent = true;  ///< the kills must be made with one weapon
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.ComboTask", WeaponDependent, RequiredWeapon,
                    RequiredComboCount)

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

private:
    engine::Event<const ComboInfo&>& ComboEvent() const;
    void CheckForComplite(const ComboInfo& combo);

    int maxComboAchieved = 0;
};

}  // namespace game
