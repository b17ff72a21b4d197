#include "quests/levels/LevelItems.h"

#include "npc/BaseNPC.h"
#include "npc/combat/SmartHumanoidController.h"
#include "player/path/PlayerPath.h"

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
    const auto fighter = npc->ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>();
    if (fighter) fighter->IsFCKingManiac = true;
}

void PlacedInScene::OnSwitchedOn() {
    if (updateArrowPos) LeadPathTo(Object());
}

}  // namespace game
