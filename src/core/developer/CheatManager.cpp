/*
 * Carries out developer cheats and tests on the running game. CheatPanel draws a window of buttons
 * while it is open; a press calls a CheatManager method through a table of member pointers, or a
 * test on TestsHelper or PlayerSwitchTest. The cheats hold no game state themselves but change
 * that of the managers for progress, player, quests and map.
 */
#include "core/developer/CheatManager.h"

#include "core/session/GameManager.h"
#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/input/Devices.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "player/body/Player.h"
#include "player/progress/LevelManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "services/offers/HelpfullAdsManager.h"
#include "ui/map/MiniMap.h"

namespace game {
namespace {

constexpr Key OpenKey = Key::F1;
constexpr Rect WindowArea{{460, 90}, {640, 450}};
constexpr float TeleportRayHeight = 1000;  ///< metres above the map's mark

// The panel draws its buttons in this order. A further cheat needs only a line here, as long as
// its method is public, returns nothing and takes no arguments.
constexpr std::pair<const char*, void (CheatManager::*)()> CheatButtons[] = {
    {"Add experience", &CheatManager::AddExperience},
    {"Add health", &CheatManager::AddHealth},
    {"Reset stamina", &CheatManager::ResetStamina},
    {"Add money", &CheatManager::AddMoney},
    {"Add gems", &CheatManager::AddGems},
    {"Get weapon", &CheatManager::GetWeapon},
    {"Complete task", &CheatManager::CompleteTask},
    {"Teleport to waypoint", &CheatManager::Teleport},
};

/// Asked for at each use, since he may have been swapped for another character.
Player& Hero() {
    return *PlayerInteractionsManager::Instance()->Player();
}

}  // namespace

void CheatManager::OnCreate() {
    cheatPanel->SetOn(App::IsDeveloper());
}

void CheatManager::AddExperience() {
    LevelManager::Instance->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    const auto health = static_cast<float>(healthForAdd);
    Hero().Health.Setup(health, health);
}

void CheatManager::ResetStamina() {
    Hero().stats.stamina.Setup();
}

void CheatManager::AddMoney() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, moneyForAdd);
    // The total is read back after the change, so the stored number is the new balance and not the
    // amount added.
    Prefs::SetInt("Money", PlayerInfoManager::Money());
}

void CheatManager::AddGems() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Gems, GemsForAdd);
}

void CheatManager::CompleteTask() {
    if (Qwest* quest = GameEventManager::Instance()->MarkedQwest) {
        // The quest jumps to the next task without the current one's goal having been met.
        quest->MoveToTask(quest->GetCurrentTask()->NextTask);
    } else if (GameManager::ShowDebugs) {
        Log::Info("no marked qwest");
    }
}

void CheatManager::Teleport() {
    // Starting far above the mark lets the ray come down from over the roofs, so that he doesn't
    // end up inside a building.
    const Vec3 above = MiniMap::Instance()->UserMark->Position() + Axis::Up * TeleportRayHeight;
    // Triggers are ignored, or water surfaces and sensors would stop the ray. If it finds nothing
    // below the mark, he stays where he is.
    const auto hit = Physics::Raycast(above, Axis::Down, Infinity, Layer::Tangible, Triggers::Ignore);
    const auto interactions = PlayerInteractionsManager::Instance();
    if (hit && interactions) interactions->TeleportPlayerToPosition(hit->Point);
}

void TestsHelper::OnStart() {
    // An entity assigned beforehand is kept; the hero only fills an empty field.
    if (!CurrentHitEntity) CurrentHitEntity = Hero();
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw std::runtime_error("Don't have hit entity for set damage");
    CurrentHitEntity->OnHit(DamageType::Instant, nullptr, dmg);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw std::runtime_error("Don't have hit entity for change on ragdoll");
    // The conversion gives an empty reference for an entity that isn't a Human, which is why there
    // is a second check.
    const Ref<Human> human = CurrentHitEntity.As<Human>();
    if (!human) throw std::runtime_error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
}

void CheatPanel::OnDeveloperPanel() {
    // Reacts to the press and not to the key being held, so one press flips the window once.
    if (Keys::WentDown(OpenKey)) isOpen = !isOpen;
    if (isOpen) DevPanel::Window("Cheats", WindowArea, [this] { DrawButtons(); });
}

void CheatPanel::DrawButtons() {
    for (const auto& [label, cheat] : CheatButtons) {
        if (DevPanel::Button(label)) ((*Cheats).*cheat)();
    }
    // A reference to the flag itself, so the button below changes it for the whole game. Its label
    // names what a press will do, not the present state.
    bool& showDebugs = *GameManager::ShowDebugs;
    if (DevPanel::Button(showDebugs ? "Hide debug log lines" : "Show debug log lines")) showDebugs = !showDebugs;
    DevPanel::Separator("Tests");
    if (DevPanel::Button("Damage")) Tests->SetDamage();
    if (DevPanel::Button("Ragdoll")) Tests->ChangeOnRagdoll();
    if (DevPanel::Button("Offer help at once")) Tests->HelpfulAds();
    if (DevPanel::Button("Another hero")) Switch->StartTest();
    if (DevPanel::Button("The usual hero")) Switch->StopTest();
}

}  // namespace game
