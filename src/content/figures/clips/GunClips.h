#pragma once

#include "engine/animation/Motion.h"

/// Upper-body motions that pick their pose by the parameter "RangedWeaponType". A gun's grip is in the right fist; the
/// left hand supports a long gun about 0.3 m further along the barrel.
namespace game::content::Clips {

using engine::Motion;

Motion CarryGun();
Motion AimGun();
/// One shot's recoil, 1 s long, so that "ShootSpeed" fits it to the gun's rate.
Motion FireGun();
Motion ReloadGun();

}  // namespace game::content::Clips
