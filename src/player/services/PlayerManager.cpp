/*
 * Keeps track of who the hero is: the scene's default hero with his links and ragdoll, and a
 * present hero who may be a copied character. Setup caches the default set once. A swap then runs
 * in a fixed order: free the hero from vehicle or ragdoll, remove him, take the new one's links,
 * and install him in the managers, UI and camera. Going back follows the same path but reuses the
 * kept default hero and ragdoll. The sight and target queries read the present links.
 */
#include "player/services/PlayerManager.h"

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/modes/CameraMode.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerSetuper.h"
#include "player/strikes/SuperKick.h"
#include "quests/GameEventManager.h"
#include "shop/equipment/StuffHelper.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/robots/Transformer.h"
#include "weapons/feedback/WeaponManager.h"

namespace game {

void PlayerManager::OnCreate() {
    instance = this;
    SetDefualtPlayer();
}

void PlayerManager::SetDefualtPlayer() {
    // A second call changes nothing, so GetDefaultHelper may trigger the setup ahead of OnCreate.
    if (defaultHelper) return;
    defaultHelper = SceneObject::FindInScene<game::Player>()->Object().Find<PlayerSetuperHelper>();
    TakeLinks(*defaultHelper);
    DefaulPlayer = Player;
    DefaultWeaponController = WeaponController;
    DefaulAnimationController = AnimationController;
    // Copies the ragdoll named by Player, so the links have to be taken first.
    defaultRagdollInstance = PlayerRagdoll();
    DefaultStuffHelper = CurrentStuffHelper;
    DefaultRagdollStuffHelper = defaultRagdollInstance->Find<StuffHelper>();
    if (DefaultRagdollStuffHelper) DefaultRagdollStuffHelper->DefaultClotheses = DefaultStuffHelper->DefaultClotheses;
    if (isMainMenu) return;

    defaultHelper->Initializer->Initialaize();
    // Kept because a swap overwrites ActivateModeOnStart; ResetPlayer hands this one back.
    defaulCameraMode = CameraManager::Instance()->ActivateModeOnStart;
}

void PlayerManager::TakeLinks(const PlayerSetuperHelper& helper) {
    Player = helper.PlayerScript;
    WeaponController = helper.WeaponController;
    AnimationController = helper.AnimationController;
    CurrentStuffHelper = helper.Object().FindBelow<StuffHelper>();
}

Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    SetDefualtPlayer();
    return defaultHelper;
}

Ref<SceneObject> PlayerManager::PlayerRagdoll() {
    // One copy serves until RemoveHero clears the reference; the next call then copies the ragdoll
    // of whoever Player is by that time.
    if (!playerRagdollInstance) {
        playerRagdollInstance = Player->Ragdoll.Copy();
        playerRagdollInstance->SetOn(false);
    }
    return playerRagdollInstance;
}

void PlayerManager::SwitchPlayer(const Template& newPlayerPrefab) {
    BringHeroToHisFeet();
    const SceneObject& previous = Player->Object();
    RemoveHero();
    PlayerSetuperHelper& helper =
        *newPlayerPrefab.Copy(previous.Position(), previous.Rotation()).Find<PlayerSetuperHelper>();
    TakeLinks(helper);
    PlayerRagdoll();

    const CameraManager& camera = *CameraManager::Instance();
    // If the start mode already has the type the hero wants, that very mode object stays;
    // otherwise one is looked up by type.
    const bool keepsMode = camera.ActivateModeOnStart->Type() == helper.CameraModeType;
    Install(helper, keepsMode ? camera.ActivateModeOnStart : camera.GetCameraModeByType(helper.CameraModeType),
            helper.CollisionConfigName);
}

void PlayerManager::ResetPlayer() {
    // With the default hero in place there is nothing to undo, and going on would put him away and
    // install him again.
    if (IsOriginalPlayer()) return;
    BringHeroToHisFeet();
    SceneObject& original = defaultHelper->Object();
    original.SetPose(Player->Object().Position(), LookRotation(Player->Object().Forward()));
    RemoveHero();
    original.SetOn(true);
    TakeLinks(*defaultHelper);
    // Puts the kept ragdoll back, so PlayerRagdoll makes no second copy for him.
    playerRagdollInstance = defaultRagdollInstance;
    Install(*defaultHelper, defaulCameraMode, "Default");
}

// Has to run while Player is still the leaving hero, since the vehicle exit and both ragdoll calls
// act on him.
void PlayerManager::BringHeroToHisFeet() {
    if (Transformer::IsInCarForm(Player->Object())) Player->Object().Find<Transformer>()->ResetToRobotForm();
    if (const auto interactions = PlayerInteractionsManager::Instance(); interactions->inVehicle)
        interactions->InstantExitVehicle(false);
    Player->ResetRagdoll();
    Player->ClearCurrentRagdoll();  // one that cannot get up has no wake-up to end it, and would still count as his
}

/// The default hero and his ragdoll are only put away.
void PlayerManager::RemoveHero() {
    Player->Object().SetOn(false);
    if (!PlayerIsDefault()) {
        WeaponManager::Instance()->ResetShootSFX();
        Player->Object().Destroy();
        if (playerRagdollInstance) playerRagdollInstance->Destroy();
    }
    playerRagdollInstance = nullptr;
}

// Expects the present links to be the new hero's already. The start mode and collision settings
// are stored before the camera mode is reset.
void PlayerManager::Install(PlayerSetuperHelper& helper, Ref<CameraMode> cameraMode, std::string_view collisionConfig) {
    PlayerSetuper::SetUpManagers(helper);
    PlayerSetuper::SetUpUI(helper, *defaultHelper);
    helper.Initializer->Initialaize();

    CameraManager::Instance()->ActivateModeOnStart = cameraMode;
    CameraCollision::Instance()->SetCollisionConfig(collisionConfig);
    CameraManager::Instance()->ResetCameraMode();
    if (const auto quests = GameEventManager::Instance()) quests->RefreshQwestArrow();
    if (const auto kick = SuperKick::Of(*DefaulPlayer)) kick->Reset();
}

Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle) return interactions->LastDrivableVehicle->CurrentDriver;
    if (const Ref<HitEntity> ragdoll = Player->RagdollEntity()) return ragdoll;
    return Player;
}

bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    return Player->WeaponIsRecharging();
}

bool PlayerManager::OnPlayerSignline(const SceneObject& target) const {
    return !Physics::Linecast(Player->Object().Position(), target.Position(), PlayerSignlineMask, Triggers::Ignore);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const Vec3 from = Player->ShootPoint();
    const Vec3 way = target.ShootPoint() - from;
    // The ray stops at the nearer of target and limit. With a target 30 away and a limit of 20, a
    // wall at 25 goes unnoticed and the answer is true, so this is no range check.
    return !Physics::Raycast(from, way, std::min(Length(way), maxDistance), PlayerSignlineMask, Triggers::Ignore);
}

}  // namespace game
