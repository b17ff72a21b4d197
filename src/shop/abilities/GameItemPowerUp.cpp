/*
 * Counts running power-ups down on the physics step and keeps the time left and the cool-down's
 * start in the profile, under keys made from the item's ID. Activate adds a power-up to the shared
 * list of running ones; Deactivate, which the step calls when the time is gone, removes it and
 * starts the cool-down. The player changer wraps a swap of the hero around these two. Activate
 * checks neither time nor room, so CanBeEquiped has to be asked first.
 */
#include "shop/abilities/GameItemPowerUp.h"

#include "core/profile/BaseProfile.h"
#include "core/profile/TimeManager.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/powers/Vaulting.h"
#include "player/services/PlayerManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/equipment/StuffManager.h"

namespace game {
namespace {

std::string DurationKey(int id) {
    return fmt::format("duration{}", id);
}

std::string CooldownKey(int id) {
    return fmt::format("cdStart{}", id);
}

}  // namespace

void GameItemPowerUp::OnCreate() {
    ShopManager::Instance()->ShopOpeningEvent.Add(this, &GameItemPowerUp::Pause);
    ShopManager::Instance()->ShopCloseningEvent.Add(this, &GameItemPowerUp::Continue);
}

void GameItemPowerUp::OnPhysicsStep() {
    if (!isActive || Paused) return;
    remainingUpdateCD -= Time::Delta();
    // Time is taken off in whole steps of 3 seconds, so a run ends on a step: 10 seconds go 7, 4,
    // 1, -2 and last about 12.
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        RemainingDuration -= updateCD;
        StoreDuration();
    }
    if (RemainingDuration <= 0) Deactivate();
}

void GameItemPowerUp::Activate() {
    // The exchange makes a second call do nothing, so the list holds a power-up once.
    if (!std::exchange(isActive, true)) StuffManager::ActivePowerUps->push_back(this);
}

void GameItemPowerUp::Deactivate() {
    if (!std::exchange(isActive, false)) return;
    StartCooldownAt(TimeManager::Now());
    StoreDuration();
    std::erase(*StuffManager::ActivePowerUps, Ref<GameItemPowerUp>(this));
}

void GameItemPowerUp::UpdateItem() {
    if (!ShopManager::Instance()->BoughtAlredy(this)) return;
    // A cool-down starts when a run ends, so one that starts further ahead than a cool-down lasts no clock explains.
    cdStartTime =
        TimeManager::ResolveMoment(CooldownKey(ID), Cooldawn * TimeManager::TicksPerSecond, TimeManager::Now());
    // Each change of the duration is stored at once, so reading it back during a run loses
    // nothing.
    RemainingDuration = BaseProfile::ResolveValue(DurationKey(ID), 0);
    RemainingCooldawn = IsCoolingDown() ? TimeManager::RemainingCooldawn(cdStartTime, Cooldawn) : 0;
    // One stopped early with 36 of 60 seconds left keeps those 36 through the cool-down, and is
    // full again at the first update after it.
    if (!isActive && !IsCoolingDown()) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // Puts the start one whole cool-down into the past, so that a new purchase can be used at
    // once.
    StartCooldownAt(TimeManager::Now() - Cooldawn * TimeManager::TicksPerSecond);
    ResetDuration();
}

void GameItemPowerUp::ResetDuration() {
    RemainingDuration = FullDuration();
    StoreDuration();
}

int GameItemPowerUp::FullDuration() const {
    // Uses the amount owned at the moment of the call, so a purchase must be recorded before the
    // refill: two of 60 seconds give 120.
    return Duration * ShopManager::Instance()->AmountOwned(*this);
}

bool GameItemPowerUp::IsCoolingDown() const {
    return TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::StoreDuration() const {
    BaseProfile::StoreValue(RemainingDuration, DurationKey(ID));
}

void GameItemPowerUp::StartCooldownAt(std::int64_t fileTime) {
    cdStartTime = fileTime;
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    BaseProfile::StoreValue(cdStartTime, CooldownKey(ID));
}

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (!GameItemPowerUp::CanBeEquiped()) return false;
    // Once it runs, neither the room nor the hero's state matters any more.
    return isActive || (ModelFits() && !PlayerManager::Instance()->Player->IsDead());
}

bool GameItemPlayerChanger::ModelFits() const {
    const SceneObject& hero = PlayerManager::Instance()->Player->Object();
    const Ref<Vaulting> vault = hero.Find<Vaulting>();
    // The hero's obstacles but for the ground: a ray 5 cm up would meet every kerb and ramp beside him.
    const LayerMask obstacles = (vault ? vault->ObstaclesLayerMask : Layer::Scenery) & ~MaskOf({Layer::Terrain});
    const Vec3 centre = hero.Position() + Vec3(0, 0.05f, 0);
    const auto blocked = [obstacles](Vec3 from, Vec3 direction, float length) {
        return static_cast<bool>(Physics::Raycast(from, direction, length, obstacles, Triggers::Ignore));
    };
    return !blocked(centre - hero.Right(), hero.Right(), ModelSizeVector.x) &&
           !blocked(centre, hero.Up(), ModelSizeVector.y) &&
           !blocked(centre - hero.Forward(), hero.Forward(), ModelSizeVector.z);
}

void GameItemPlayerChanger::Activate() {
    if (isActive) return;
    // Walks a copy, since Deactivate erases from the list. This comes before its own activation,
    // or it would find itself there and stop.
    for (const Ref<GameItemPowerUp>& other : std::vector(*StuffManager::ActivePowerUps)) {
        if (other.As<GameItemPlayerChanger>()) other->Deactivate();
    }
    GameItemPowerUp::Activate();
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    if (!isActive) return;
    GameItemPowerUp::Deactivate();
    // The hero must be back before the calls below, because the abilities act on whichever hero is
    // present.
    PlayerManager::Instance()->ResetPlayer();
    // He comes back with the buttons of his template, and has missed whatever was equipped meanwhile.
    PlayerAbilityManager::EnableEbilities();
    StuffManager::UpdateHeroStats();
}

}  // namespace game
