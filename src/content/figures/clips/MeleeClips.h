#pragma once

#include "content/figures/clips/Stance.h"
#include "player/body/AttackState.h"

namespace game::content::Clips {

/// One blow. It winds up for the first fifth of its time, strikes at about two fifths, and recovers.
struct MeleeMove {
    MeleeAttackState State;
    MeleeWeaponType Weapon;
    HumanBone Striker;   ///< the hand or foot that lands it, or holds what does
    AnimationClip Clip;  ///< also names its state; its length is the attack's `AnimationLength`
};

/// Every blow but the ground smash.
const std::vector<MeleeMove>& MeleeMoves();
/// Both fists into the ground; raises the event "Smash".
AnimationClip GroundSmash();
/// Ready to strike with this kind of weapon.
Stance GuardWith(MeleeWeaponType weapon);

}  // namespace game::content::Clips
