#pragma once

#include "core/Game.h"

namespace game {

class AnimationController;
class CameraMode;
class HitEntity;
class Player;
class PlayerSetuperHelper;
class StuffHelper;
class WeaponController;

/// Owns the hero: sets the scene's default one up, and swaps him for another character and back.
class PlayerManager : public Component {
public:
    static Ref<PlayerManager> Instance() { return FindInstance(instance); }

    bool isMainMenu = false;           ///< the hero is only shown, and not initialised
    LayerMask PlayerSignlineMask = 0;  ///< what blocks the sight line to the hero
    float PlayerSignlineRadius = 0;

    // The present hero's.
    Ref<game::Player> Player;
    Ref<game::WeaponController> WeaponController;
    Ref<game::AnimationController> AnimationController;
    Ref<StuffHelper> CurrentStuffHelper;

    // The default hero's.
    Ref<game::Player> DefaulPlayer;
    Ref<game::WeaponController> DefaultWeaponController;
    Ref<game::AnimationController> DefaulAnimationController;
    Ref<StuffHelper> DefaultStuffHelper;
    Ref<StuffHelper> DefaultRagdollStuffHelper;

    void SwitchPlayer(const Template& newPlayerPrefab);
    void ResetPlayer();
    Ref<PlayerSetuperHelper> GetDefaultHelper();

    /// What enemies should hit: his driver status, else his ragdoll's status, else himself.
    Ref<HitEntity> PlayerAsTarget() const;
    /// Switched off until he falls.
    Ref<SceneObject> PlayerRagdoll();
    bool PlayerIsDefault() const { return Player == DefaulPlayer; }
    bool IsOriginalPlayer() const { return PlayerIsDefault(); }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;

    /// Whether nothing lies between the two positions.
    bool OnPlayerSignline(const SceneObject& target) const;
    /// The same between the two shoot points; what lies beyond `maxDistance` does not count.
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }

private:
    void OnCreate() override;
    void SetDefualtPlayer();
    /// Out of any vehicle, car form or ragdoll.
    void BringHeroToHisFeet();
    void RemoveHero();
    void TakeLinks(const PlayerSetuperHelper& helper);
    void Install(PlayerSetuperHelper& helper, Ref<CameraMode> cameraMode, std::string_view collisionConfig);

    static inline Ref<PlayerManager> instance;
    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<SceneObject> defaultRagdollInstance;
    Ref<SceneObject> playerRagdollInstance;
    Ref<CameraMode> defaulCameraMode;
};

/// A developer's way to try another character.
class PlayerSwitchTest : public Component {
public:
    Template NewPlayerPref;

    void StartTest() { PlayerManager::Instance()->SwitchPlayer(NewPlayerPref); }
    void StopTest() { PlayerManager::Instance()->ResetPlayer(); }
};

}  // namespace game
