#pragma once

namespace game {

enum class WeaponArchetype { Ranged, Grenade, Melee };

/// The number is the animator's "RangedWeaponType".
enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

/// The number is the animator's "MeleeWeaponType".
enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

}  // namespace game
