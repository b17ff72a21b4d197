/*
 * Gives a character its behaviour through a borrowed controller. Init takes the quiet one from the
 * pool, an alarm by a non-friend swaps in the Smart one through TurnOn, and DeInit hands back
 * whichever is held. Each swap goes through ChangeController, which keeps the controller, its type
 * and the cached rider in step. Smashes and posing act only through the controller held at that
 * moment.
 */
#include "npc/BaseNPC.h"

#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "core/util/EnumNames.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/sensors/WaterSensor.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

// Position and rotation may come from different objects, which lets both feet share one rotation.
void Reach(HumanIk& ik, IkGoal goal, const SceneObject& place, const SceneObject& facing) {
    ik.SetPosition(goal, place.Position());
    ik.SetRotation(goal, facing.Rotation());
}

}  // namespace

void BaseNPC::OnCreate() {
    if (!WaterSensor) WaterSensor = Object().FindBelow<game::WaterSensor>();
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::SlowUpdate() {
    // The tick that uses up the grace does not check yet; the character's place is first looked at
    // on the tick after it.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
    } else if (!SectorManager::Instance().IsInActiveSector(Object().Position()) ||
               PlayerInteractionsManager::Instance()->IsPlayerInMetro()) {
        PoolManager::Instance().ReturnToPool(this);
    }
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType type) {
    if (type == currentControllerType) return currentNpcController;
    // The old controller goes back before the new one is looked up, so a throw below leaves the
    // character with no controller and type None.
    DeInitCurrentController();
    const auto link = std::ranges::find(Controllers, type, &NPCControllerLink::ControllerType);
    if (link == Controllers.end() || !link->Controller) {
        throw std::runtime_error(
            fmt::format("Controller type '{}' for NPC '{}' not assigned!", EnumName(type), Object().Name));
    }
    InitController(link->Controller);
    // Set only after the controller's own Init, during which CurrentControllerType() still says
    // None.
    currentControllerType = type;
    return currentNpcController;
}

void BaseNPC::InitController(const TemplateOf<BaseControllerNPC>& controller) {
    currentNpcController = PoolManager::Instance().GetFromPool(controller, Object().Position(), Object().Rotation());
    currentRider = currentNpcController.As<PedestrianHumanoidController>();
    currentNpcController->Object().SetParent(Object());
    currentNpcController->Init(*this);
}

void BaseNPC::DeInitCurrentController() {
    if (!currentNpcController) return;
    currentNpcController->DeInit();
    currentRider = nullptr;
    PoolManager::Instance().ReturnToPool(std::exchange(currentNpcController, {}));
    // With the old type left in place, ChangeController would take a request for it as already met
    // and return an empty reference.
    currentControllerType = NPCControllerType::None;
}

void BaseNPC::OnAlarm(Ref<HitEntity> disturber) {
    if (disturber && !FactionsManager::Instance().AreFriendly(disturber->Faction, StatusNpc->Faction))
        TurnOn(disturber);
}

void BaseNPC::TurnOn(Ref<HitEntity> enemy) {
    // A fighter that is already running is kept, so a second enemy is added to its targets instead
    // of starting the fight afresh.
    if (const auto fighter = ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>()) {
        fighter->AddPersonalTarget(enemy);
        fighter->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(PhraseType type) {
    if (NPCPhrases) NPCPhrases->TalkPhraseOfType(type);
}

void HumanoidNPC::OnAnimationEvent(std::string_view name) {
    if (name == "Smash") Smash();
}

void HumanoidNPC::Smash() {
    // An event that arrives after the combat controller was given back does nothing.
    if (const auto fighter = CurrentController().As<SmartHumanoidController>())
        fighter->AnimationController->Smash(StatusNpc, {Object()});
}

void HumanoidNPC::SetCapsuleCenter(float height) {
    // Replaces the whole centre, so x and z become 0 and repeated calls do not add up.
    RootModel->Find<CapsuleCollider>()->SetCenter({0, height, 0});
}

void HumanoidNPC::OnAnimatorIK() {
    const Ref<PedestrianHumanoidController> rider = CurrentRider();
    if (!rider || !rider->isIK) return;
    HumanIk& ik = NPCAnimator->Ik();
    // Targets come in pairs: a left hand calls for a right one, and a left foot for a right one
    // and `footRotation`.
    if (rider->leftHand) {
        Reach(ik, IkGoal::LeftHand, *rider->leftHand, *rider->leftHand);
        Reach(ik, IkGoal::RightHand, *rider->rightHand, *rider->rightHand);
    }
    if (rider->leftFoot) {
        Reach(ik, IkGoal::LeftFoot, *rider->leftFoot, *rider->footRotation);
        Reach(ik, IkGoal::RightFoot, *rider->rightFoot, *rider->footRotation);
    }
}

void AiEnemyInfo::OnSwitchedOn() {
    if (!Model || Model->IsOnInHierarchy()) return;
    Model->SetOn(true);
    Log::Info("ASADADASA");
}

}  // namespace game
