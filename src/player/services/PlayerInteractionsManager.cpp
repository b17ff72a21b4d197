/*
 * Looks the hero up through PlayerManager on each call, so a switch of character is followed
 * without any notice. The position and driving queries combine that lookup with
 * LastDrivableVehicle. A teleport runs as a routine that polls until he is free, then moves him.
 */
#include "player/services/PlayerInteractionsManager.h"

#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "quests/GameEventManager.h"
#include "vehicles/DrivableVehicle.h"
#include "world/metro/Metro.h"

namespace game {

void PlayerInteractionsManager::OnCreate() {
    if (!instance) instance = this;
}

Ref<Player> PlayerInteractionsManager::Player() const {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->Player : nullptr;
}

Ref<AnimationController> PlayerInteractionsManager::animationController() const {
    return PlayerManager::Instance()->AnimationController;
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Object().Position();
    const Ref<SceneObject> hips = Player()->GetRagdollHips();
    return hips ? hips->Position() : Player()->Object().Position();
}

// LastDrivableVehicle may be merely offered or just left, so the reference alone proves nothing:
// its controller must be set too.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    return MetroManager::InstanceExists() && MetroManager::Instance().InMetro;
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    const auto quests = GameEventManager::Instance();
    if (quests && quests->MassacreTaskActive) return false;
    return !PlayerManager::Instance()->WeaponIsRecharging();
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const SceneObject& target) {
    return TeleportPlayerToPosition(target.Position(), target.Rotation());
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    // Otherwise an earlier teleport that still waits would move him as well, perhaps after this
    // one.
    StopRoutine(m_TeleportCoroutine);
    m_TeleportCoroutine = StartRoutine(Teleport(position, rotation));
    return true;
}

/// The hero of the moment: a character switched in while it waits is the one who goes.
Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    constexpr float RetrySeconds = 0.25f;
    // Checked every quarter second: if he is free after 0.6 seconds, he goes at about 0.75.
    while (inVehicle || PlayerManager::Instance()->IsGettingInOrOut() || Player()->CurrentRagdoll()) {
        co_await Seconds(RetrySeconds);
    }
    SceneObject& hero = Player()->Object();
    // A WaterSensor that goes off with him clears its trigger count, so water he leaves behind is
    // not still counted at the destination.
    hero.SetOn(false);
    hero.SetPose(position, rotation);
    hero.SetOn(true);
    Player()->CheckReloadOnWakeUp();  // switching him off ended a reload under way
}

}  // namespace game
