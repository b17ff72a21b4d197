#pragma once

namespace game {

enum class WeaponArchetype { Ranged, Grenade, Melee };

/// The family, which decides the kind of slot.
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

/// The fists are in the first slot of type `None`.
enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
};

/// The kind of muzzle effect.
enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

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
