/*
 * Carries a trip from one station to another. A hero low enough in a station's trigger starts the
 * entry cutscene, after which the map panel opens. TakeTheSubway then brings him out at the chosen
 * station, or ExitMetro at the one he entered, and the exit cutscene ends the trip. InMetro spans
 * all of this and bars a second start.
 */
#include "world/metro/Metro.h"

#include "engine/physics/Physics.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/hud/UIGame.h"
#include "ui/map/MiniMap.h"
#include "vehicles/DrivableVehicle.h"
#include "world/metro/MetroPanel.h"

namespace game {
namespace {

constexpr float MetroHight = -2;  ///< metres; the hero is inside below this
constexpr float DistanceToDisableButton = 7;
constexpr int MaxCopStarsToLostAttention = 2;

// Also the forced callback of both cutscenes: if one is broken off, InMetro must not stay set, or
// GetInMetro would refuse every later trip.
void EndTrip() {
    MetroManager::Instance().InMetro = false;
}

}  // namespace

void Metro::OnStart() {
    if (!MetroMark) MetroMark = Object().FindBelow<MetroMarkForMiniMap>();
    MetroManager::Instance().RegisterMetro(this);
}

void Metro::OnTriggerEnter(Collider& other) {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<Player> hero = interactions.Player();
    if (!other.Object().IsUnder(hero->Object()) || hero->IsFlying() || interactions.inVehicle) return;
    // Measured from the station's own height: with the station at 10, a hero at 7.5 is inside and
    // one at 8 is not.
    if (hero->Object().Position().y - Object().Position().y >= MetroHight) return;
    MetroManager::Instance().CurrentMetro = this;
    MetroManager::Instance().GetInMetro();
}

void Metro::EnterInMetro(CutsceneManager::Callback callback) {
    MetroManager::Instance().CurrentMetro = this;
    MainEnterCutsceneManager->Init(std::move(callback), EndTrip);
}

void Metro::ExitFromMetro() {
    MetroManager& manager = MetroManager::Instance();
    // Set before the cutscene starts, since its walking step clears vehicles from the
    // CurrentMetro's DeathBox.
    manager.CurrentMetro = this;
    manager.TerminusMetro = {};
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*EnterPoint);
    if (ArrivalEffect) ArrivalEffect->SetOn(true);
    MainExitCutsceneManager->Init(EndTrip, EndTrip);
}

void Metro::RemoveObstructive() {
    std::vector<Ref<DrivableVehicle>> vehicles;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(Object().TransformPoint(DeathBox.Center()), DeathBox.Extents(), Object().Rotation(),
                             AllLayers, Triggers::Ignore)) {
        const Ref<DrivableVehicle> vehicle = collider->Object().FindAbove<DrivableVehicle>();
        // A vehicle with several colliders turns up several times, but must be destroyed once.
        if (vehicle && std::ranges::count(vehicles, vehicle) == 0) vehicles.push_back(vehicle);
    }
    for (const Ref<DrivableVehicle>& vehicle : vehicles) vehicle->DestroyVehicle();
}

void MetroManager::RegisterMetro(Ref<Metro> m) {
    if (std::ranges::count(Metros, m) == 0) Metros.push_back(m);
}

void MetroManager::GetInMetro() {
    // A hero brought out at a station may touch its trigger while the exit cutscene plays; InMetro
    // is still set then, so he is not taken in again.
    if (InMetro || !CurrentMetro) return;
    InMetro = true;
    CurrentMetro->EnterInMetro([this] { OnEntered(); });
}

void MetroManager::OnEntered() {
    ChangePoliceRelationOnEnter();
    MiniMap::Instance()->ChangeMapSize(true);
    MetroPanel->Open();
}

void MetroManager::ChangePoliceRelationOnEnter() {
    FactionsManager& factions = FactionsManager::Instance();
    if (factions.Stars() < 1 || factions.Stars() > MaxCopStarsToLostAttention) return;
    // Two reductions of OneStarWeight are made for one star as for two. With three or more the
    // police are left as they were.
    for (int star = 0; star < MaxCopStarsToLostAttention; ++star)
        factions.ChangePlayerRelations(Faction::Police, PlayerRelations::OneStarWeight);
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    // The map panel paused the game, and the exit cutscene runs on game time.
    UIGame::Instance->Resume();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (CurrentMetro) CurrentMetro->ExitFromMetro();
}

void MetroManager::HideDistantButton() {
    if (!CurrentMetro) return;
    const PlayerInteractionsManager& hero = *PlayerInteractionsManager::Instance();
    if (Distance(hero.GetPlayerPosition(), CurrentMetro->Object().Position()) > DistanceToDisableButton)
        hero.GetInMetroButton->SetOn(false);
}

}  // namespace game
