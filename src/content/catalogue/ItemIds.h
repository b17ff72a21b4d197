#pragma once

#include "vehicles/VehicleType.h"
#include "weapons/WeaponKinds.h"
#include "weapons/WeaponNameList.h"

/// The identities of the catalogue's items. Profiles hold these numbers: never change or reuse one.
namespace game::content::ItemId {

constexpr int Of(WeaponNameList weapon) {
    return 100 + static_cast<int>(weapon);
}
constexpr int Of(AmmoTypes ammunition) {
    return 200 + static_cast<int>(ammunition);
}
constexpr int Of(VehicleList model) {
    return 300 + static_cast<int>(model);
}
constexpr int Vip(int level) {
    return 700 + level;
}
constexpr int WeaponSlot(int slotIndex) {
    return 720 + slotIndex;
}
/// What the hero wears in a body slot when he wears nothing from the shop.
constexpr int OwnClothes(int bodySlot) {
    return 50 + bodySlot;
}

// clang-format off
enum : int {
    MeleeCategory = 1, GunsCategory, AmmoCategory, OutfitsCategory, AccessoriesCategory, PowersCategory, VehiclesCategory,
    BonusesCategory, BankCategory,

    Tracksuit = 400, Courier, Mechanic, BlackTie, Commando, Nightwatch, Wildfire, Glacier, Gilded,
    BallCap = 430, Beanie, Fedora, RanchHat, CombatHelmet, Mohawk,
    Shades = 450, Goggles, Respirator, Headphones, Horns, Crown, Halo, Wristwatch, PowerCuff, Knuckles, Claws, WingedHeels,
    LeftAnkleWing = 490, RightAnkleWing, RopeLauncher,

    WallClimb = 500, Rope, SuperKick, Flight, SuperLanding, Shockwave, SkyHook, CrashGuard, BlastGuard,
    Bulwark = 600, Zephyr, Derecho,
    StarterPack = 650, SoldierPack, HeroPack,
    SmallExperience = 750, LargeExperience,
    Wallet = 800, CoinStack, Briefcase, GoldBars,
};
// clang-format on

}  // namespace game::content::ItemId
