/*
 * Runs three kinds of combat task: collecting what the fallen drop, killing a number of victims,
 * and reaching a combo. Each raises its count from events and calls Next once the goal is met,
 * which runs Finished before it returns. The collecting task overrides the quest engine's events,
 * while the other two add their own listeners and ask HearsEvents themselves. What TaskStart sets
 * up, such as marks, a lent weapon or a listener, Finished has to undo, since a task can be
 * started again after a fall back.
 */
#include "quests/tasks/CombatTasks.h"

#include "npc/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "quests/GameEventManager.h"
#include "quests/markers/QuestPickUp.h"
#include "shop/items/GameItems.h"
#include "shop/items/ItemsManager.h"
#include "vehicles/damage/VehicleStatus.h"
#include "weapons/combos/ComboManager.h"
#include "weapons/holder/WeaponController.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

Ref<GameItemWeapon> WeaponItem(int id) {
    return ItemsManager::Instance()->GetItem(id).As<GameItemWeapon>();
}

WeaponController& HerosWeapons() {
    return *PlayerManager::Instance()->DefaultWeaponController;
}

void CallOffThePolice() {
    constexpr float RagdollRadius = 100;
    FactionsManager& factions = FactionsManager::Instance();
    // The change is the opposite of the current value: at -30 it asks for +30, which brings the
    // relation back to 0.
    factions.ChangePlayerRelations(Faction::Police, -factions.GetPlayerRelationsValue(Faction::Police));
    if (const Ref<TrafficManager> traffic = TrafficManager::Find()) traffic->CalmDownCops();
    EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(
        PlayerInteractionsManager::Instance()->GetPlayerPosition(), RagdollRadius);
}

}  // namespace

// CollectItemsTask

void CollectItemsTask::TaskStart() {
    // Two kinds of target are marked: items of the wanted type, and the people of the faction who
    // drop them.
    search.Start<QuestPickUp>("CollectItemsTask", MarksCount, MarksTypePickUp,
                              [this](QuestPickUp& item) { return item.type == PickupType; });
    search.Start<HumanoidStatusNPC>("CollectItemsTask", MarksCount, MarksTypeNPC,
                                    [this](HumanoidStatusNPC& person) { return person.Faction == TargetFaction; });
    BaseTask::TaskStart();
    itemsCollected = 0;
}

void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction faction, HitEntity&, Ref<HitEntity>) {
    if (faction != TargetFaction) return;
    GameEventManager& manager = *GameEventManager::Instance();
    const auto prefab =
        std::ranges::find(manager.questPickUps, PickupType, [](const auto& kind) { return kind->type; });
    if (prefab == manager.questPickUps.end()) return;

    PoolManager& pool = PoolManager::Instance();
    const Vec2 scatter = Random().InsideUnitCircle();
    // The drop lands within 1 unit of the body on the ground plane and 1 above it. With a scatter
    // of (0.5, -0.5), a body at (10, 0, 20) drops it at (10.5, 1, 19.5).
    const Ref<QuestPickUp> item =
        pool.GetFromPool(*prefab, position + Vec3(scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y));
    // Clears the link to the task as the item goes back, so that its next use from the pool does
    // not carry it.
    pool.AddBeforeReturnEvent(item, {item.Get(), &QuestPickUp::DeInit});
    item->Object().SetParent(manager.Object());
    item->RelatedTask = this;
}

void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType type, Ref<BaseTask> relatedTask) {
    // Another task may collect the same type at the same time, so the link has to match as well.
    if (relatedTask != this || type != PickupType) return;
    if (++itemsCollected >= InitialCountToCollect) Next();
}

void CollectItemsTask::PlayerDeadEvent(DethType) {
    itemsCollected = 0;
    FallBack();
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

void CollectItemsTask::Finished() {
    search.Stop();
    BaseTask::Finished();
}

// MassacreTask

void MassacreTask::TaskStart() {
    if (!PlayerManager::Instance()->PlayerIsDefault()) return;
    BaseTask::TaskStart();
    // Raised after the base call, which plays the opening dialog only while a task may be
    // selected, and a massacre under way rules that out.
    isRunning = GameEventManager::Instance()->MassacreTaskActive = true;
    LendWeapon();
    EntityManager::Instance().PlayerKillEvent.Add(this, &MassacreTask::CheckForComplite);
    search.Start<HitEntity>("MassacreTask", MarksCount, MarksTypeNPC, [](HitEntity&) { return true; });
}

// These listeners hear their events straight from the game, so they keep the rule of the quest engine's own
// dispatch: while a time quest runs no other quest hears a thing, since it could not be completed then.
void MassacreTask::CheckForComplite(HitEntity& victim) {
    // A destroyed vehicle is reported as a victim too, but does not count.
    if (!isRunning || !HearsEvents() || dynamic_cast<VehicleStatus*>(&victim)) return;
    if (++currVictimsCount < RequiredVictimsCount) return;
    // By the time this returns, Finished has taken the weapon back, set the count to 0 and removed
    // this listener, and the next task has started.
    Next();
    CallOffThePolice();
}

void MassacreTask::Finished() {
    BaseTask::Finished();
    // TaskStart may have returned early, and then there is no weapon, listener or mark of this
    // task to undo.
    if (!std::exchange(isRunning, false)) return;
    GameEventManager::Instance()->MassacreTaskActive = false;
    TakeWeaponBack();
    currVictimsCount = 0;
    EntityManager::Instance().PlayerKillEvent.Remove(this, &MassacreTask::CheckForComplite);
    search.Stop();
}

void MassacreTask::LendWeapon() {
    const Ref<GameItemWeapon> item = WeaponItem(WeaponItemID);
    WeaponController& weapons = HerosWeapons();
    if (!item || weapons.WeaponSet.Locked) return;  // locked: another quest has lent him one
    const int slot = weapons.WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
    // The result is the id that TakeWeaponBack later equips again. Below zero nothing was lent, so
    // lentSlot is not set and the weapons are not locked.
    defaultWeaponID = weapons.EquipWeapon(item, slot, true);
    if (defaultWeaponID < 0) return;
    lentSlot = slot;
    weapons.ChooseSlot(slot);
    weapons.LockWeponSet();
}

void MassacreTask::TakeWeaponBack() {
    // Clearing the slot as it is read makes a second call do nothing.
    const int slot = std::exchange(lentSlot, -1);
    if (slot < 0) return;
    WeaponController& weapons = HerosWeapons();
    weapons.UnlockWeponSet();
    weapons.UnEquipWeapon(slot);
    // If the kept id gives no weapon, the slot is left empty.
    if (const Ref<GameItemWeapon> own = WeaponItem(defaultWeaponID)) weapons.EquipWeapon(own, slot, false);
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

// ComboTask

Event<const ComboInfo&>& ComboTask::ComboEvent() const {
    // Both adding and removing the listener go through this choice. WeaponDependent must not
    // change while the task runs, or the listener would stay on the other event.
    ComboManager& combos = *ComboManager::Instance();
    return WeaponDependent ? combos.WeaponComboEvent : combos.OverallComboEvent;
}

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    maxComboAchieved = 0;
    ComboEvent().Add(this, &ComboTask::CheckForComplite);
}

void ComboTask::CheckForComplite(const ComboInfo& combo) {
    if (!HearsEvents()) return;
    ComboManager& combos = *ComboManager::Instance();
    // A combo with the wrong weapon turns the meter off and does not count. With Any, every weapon
    // is accepted.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && combo.WeaponNameInList != RequiredWeapon) {
        return combos.TurnMeterOff();
    }
    // Comes before Next, because Finished turns the meter off and a later update would show it
    // again.
    combos.UpdateComboMeter(combo.ComboMultiplier, ShownName(combo.WeaponNameInList));
    // Keeps the best combo, not the latest: after 5 and then 3 the status still shows 5.
    maxComboAchieved = std::max(maxComboAchieved, combo.ComboMultiplier);
    // Reached or passed: a combo already beyond the count when the task began would never equal it.
    if (maxComboAchieved >= RequiredComboCount) Next();
}

void ComboTask::Finished() {
    BaseTask::Finished();
    ComboEvent().Remove(this, &ComboTask::CheckForComplite);
    ComboManager::Instance()->TurnMeterOff();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, ShownName(RequiredWeapon), maxComboAchieved,
                       RequiredComboCount);
}

}  // namespace game
