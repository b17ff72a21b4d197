#include "shop/abilities/GameItemAbility.h"

#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerManager.h"
#include "player/strikes/SuperKick.h"

namespace game {
namespace {

AnimationController& Motor() {
    return *PlayerManager::Instance()->AnimationController;
}

Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

void ShowButtons(const std::vector<Ref<SceneObject>>& buttons, bool on) {
    for (const Ref<SceneObject>& button : buttons) button->SetOn(on);
}

}  // namespace

void GameItemFly::Switch(bool on) {
    if (ExplosionInvulnerInFly) {
        Motor().SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        Motor().SetCollisionInvulStatus(on);
    } else {
        Motor().UseSuperFly = on;
        ShowButtons(Motor().FlyInputs, on);
    }
    if (on) return;
    Motor().Reset();
    Hero().ResetMoveState();
}

void GameItemRope::Switch(bool on) {
    if (UseInFly) {
        Motor().UseRopeWhileFlying = on;
    } else {
        Motor().useRope = on;
        ShowButtons(Motor().ShootRopeButtons, on);
    }
}

void GameItemSuperKick::Switch(bool on) {
    if (const Ref<SuperKick> kick = SuperKick::Of(Hero())) kick->SetEnabled(on);
    KickButton->SetOn(on);
}

void GameItemSuperLanding::Switch(bool on) {
    if (SuperLandingExplosion) {
        Hero().UseSuperLandingExplosion = on;
    } else {
        Motor().useSuperheroLandings = on;
        Hero().UpdateOnFallImpact();
    }
}

void GameItemWallClimb::Switch(bool on) {
    Motor().EnableClimbWalls = on;
    if (!on) Motor().Reset();
}

}  // namespace game
