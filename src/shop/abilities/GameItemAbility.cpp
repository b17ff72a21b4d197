/*
 * Turns each super power on or off by writing flags on the present hero and his motor and showing
 * or hiding the matching buttons. Enable and Disable both end in a Switch, whose item flags choose
 * between the base power and an upgrade. The items keep no record of being on: that state sits on
 * the hero, so a hero who is swapped in needs his slotted abilities enabled again.
 */
#include "shop/abilities/GameItemAbility.h"

#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerManager.h"
#include "player/services/PlayerSetuper.h"
#include "player/strikes/SuperKick.h"

namespace game {
namespace {

AnimationController& Motor() {
    return *PlayerManager::Instance()->AnimationController;
}

Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

/// Whether the present hero has the power without the item in a slot.
bool HasOfHisOwn(bool PlayerSetuperHelper::*power) {
    const Ref<PlayerSetuperHelper> helper = Hero().Object().Find<PlayerSetuperHelper>();
    return helper && (*helper).*power;
}

void ShowButtons(const std::vector<Ref<SceneObject>>& buttons, bool on) {
    for (const Ref<SceneObject>& button : buttons) button->SetOn(on);
}

}  // namespace

void GameItemFly::Switch(bool on) {
    // With both flags set, only the explosion one takes effect.
    if (ExplosionInvulnerInFly) {
        Motor().SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        Motor().SetCollisionInvulStatus(on);
    } else {
        Motor().UseSuperFly = on;
        ShowButtons(Motor().FlyInputs, on);
    }
    // Taking out an upgrade passes the resets below as well, not only taking out the flight
    // itself.
    if (on) return;
    Motor().Reset();
    Hero().ResetMoveState();
}

void GameItemRope::Switch(bool on) {
    if (UseInFly) {
        Motor().UseRopeWhileFlying = on;
    } else {
        // Out of its slot, a rope of his own stays with him; so does his own climbing, below.
        const bool has = on || HasOfHisOwn(&PlayerSetuperHelper::Rope);
        Motor().useRope = has;
        ShowButtons(Motor().ShootRopeButtons, has);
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
    const bool has = on || HasOfHisOwn(&PlayerSetuperHelper::ClimbWalls);
    Motor().EnableClimbWalls = has;
    // A hero who climbs without the item loses nothing here, so his motor is left as it is.
    if (!has) Motor().Reset();
}

}  // namespace game
