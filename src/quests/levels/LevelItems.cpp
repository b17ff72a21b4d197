/*
 * Runs the parts of a level that quests switch on: they can draw the path line to themselves, turn
 * placed characters into fighters and replace lost people or vehicles. `Refill` compares the
 * object's id with those of the current tasks.
 */
#include "quests/levels/LevelItems.h"

#include "npc/BaseNPC.h"
#include "npc/combat/SmartHumanoidController.h"
#include "player/path/PlayerPath.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

void LeadPathTo(SceneObject& destination) {
    PlayerPath::SetDestination(destination);
    Log::Info("Called---pos updatesss");
}

}  // namespace

void LevelsItem::OnSwitchedOn() {
    if (UpdateArrowPos) LeadPathTo(Object());
}

void PlacedInScene::OnCreate() {
    const Ref<BaseNPC> npc = Object().Find<BaseNPC>();
    if (!npc) return;
    npc->QuietControllerType = NPCControllerType::Simple;
    // The cast is empty if the character gets another kind of controller, and he then keeps its
    // usual behaviour.
    const auto fighter = npc->ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>();
    if (fighter) fighter->IsFCKingManiac = true;
}

void PlacedInScene::OnSwitchedOn() {
    if (updateArrowPos) LeadPathTo(Object());
}

void Reinforcements::OnStart() {
    CallRepeating("Refill", 1, 1, &Reinforcements::Refill);
}

void Reinforcements::Refill() {
    // A `LevelsItem` must sit on the same object, as its id is read without a test.
    const int id = Object().Find<LevelsItem>()->id;
    const bool isNeeded = std::ranges::any_of(GameEventManager::Instance()->ActiveQwests, [&](const Qwest* qwest) {
        // Only the current task's ids count, not those that the quest itself lists.
        return std::ranges::count(qwest->GetCurrentTask()->LevelItemsId, id) > 0;
    });
    for (const auto& respawner : Object().FindAllBelow<ControlableObjectRespawner>(Search::IncludeOff)) {
        // Switching off first makes the next line a real change for a respawner that was already
        // on. One whose object still exists stays off, so nothing is spawned twice.
        respawner->SetEnabled(false);
        respawner->SetEnabled(isNeeded && !respawner->GetControlledObject());  // it spawns as it is switched on
    }
}

}  // namespace game
