// Weapons and ammunition.

#include "content/catalogue/Catalogue.h"
#include "content/weapons/Weapons.h"
#include "core/util/EnumNames.h"
#include "engine/render/Renderer.h"
#include "shop/items/GameItems.h"
#include "shop/preview/PreviewParts.h"

namespace game::content {
namespace {

using Name = WeaponNameList;
using Pose = PreviewAnimType;

// Title and picture have no column here: AddWeapons reads both from the weapon's template, so a
// row holds just what the shop adds to it.
struct WeaponRow {
    Name Weapon;
    Price Cost;
    // Becomes PreviewAnimation, for which StanceOf in DummyPoses.cpp has a stance. Several weapons
    // may share one.
    Pose Held;
    const char* Description;
};

// The cost is a bare number because AddAmmunition wraps it in Coins(), which leaves the hero's
// level at 1 and the VIP rank at 0.
struct AmmoRow {
    AmmoTypes Type;
    const char* Title;
    // Used twice, as the stack size and in the description, so the two cannot drift apart.
    int Rounds;
    int Cost;
};

// clang-format off
constexpr WeaponRow Melee[] = {
    {Name::Baton,        Coins(150),     Pose::Melee,    "Short, quick and hard to argue with."},
    {Name::SmallKnife,   Coins(250),     Pose::Knife,    "Fits any pocket. Fast cuts at arm's length."},
    {Name::Bat,          Coins(400),     Pose::BaseBoll, "Seasoned ash with a wide, satisfying swing."},
    {Name::GolfClub,     Coins(700, 2),  Pose::BaseBoll, "Good for the short game and the long grudge."},
    {Name::Crowbar,      Coins(1000, 2), Pose::Melee,    "Opens crates, doors and negotiations."},
    {Name::Knife,        Coins(1600, 3), Pose::Knife,    "The weight of a club at the speed of a blade."},
    {Name::Axe,          Coins(3200, 5), Pose::AXE,      "Slow to lift. One blow is usually enough."},
    {Name::PlasmaBlades, Gems(120, 8),   Pose::Knife,    "Edges of pure heat. Nothing in the city is sharper."},
};

// After the amount come the hero's level and the VIP rank: Gems(250, 10, 2) is 250 gems from level
// 10 with rank 2. GunsThatTake walks this table too, so the order of the rows is also the order of
// the names in an ammunition's description.
constexpr WeaponRow Guns[] = {
    {Name::Glock,        Coins(600),         Pose::Pistol,  "Light, steady and cheap to feed."},
    {Name::ShortShotgun, Coins(1400, 2),     Pose::Shotgun, "Two barrels and no patience. Get close."},
    {Name::Uzi,          Coins(1800, 2),     Pose::Pistol,  "Empties its magazine in one angry buzz."},
    {Name::Magnum,       Coins(2400, 3),     Pose::Pistol,  "Six heavy rounds that go where you point them."},
    {Name::Shotgun,      Coins(3000, 3),     Pose::Shotgun, "Clears a doorway with every pull of the slide."},
    {Name::Ak74,         Coins(4500, 4),     Pose::Rifle,   "Rough, loud and never lets you down."},
    {Name::DesertEagle,  Coins(5200, 5),     Pose::Pistol,  "A revolver's punch with a pistol's pace."},
    {Name::M4A1,         Coins(7000, 6),     Pose::Rifle,   "Tight groups at any range."},
    {Name::SPAS,         Coins(9000, 7),     Pose::Shotgun, "Eight shells, as fast as you can ask for them."},
    {Name::Launcher,     Coins(12000, 8),    Pose::Shotgun, "Drops grenades over walls and under cars."},
    {Name::PKM,          Coins(16000, 9),    Pose::Rifle,   "A hundred rounds before you need to think again."},
    {Name::RPG,          Coins(22000, 10),   Pose::RPG,     "One rocket, one less vehicle."},
    {Name::Minigun,      Coins(35000, 12),   Pose::Minigun, "Takes a moment to spin up, then takes the street apart."},
    {Name::Blaster,      Gems(60, 3),        Pose::Pistol,  "Runs on your own stamina, so it never needs ammunition."},
    {Name::Lasergun,     Gems(150, 6),       Pose::Rifle,   "A beam with no drop and hardly any kick."},
    {Name::Railgun,      Gems(250, 10, 2),   Pose::Rifle,   "Goes through armour as if it were a rumour."},
    {Name::FLASH,        Gems(350, 14, 3),   Pose::RPG,     "Four incendiary rockets. Stand well back."},
};

// One row for each type, since the item's id is made from the type alone. AddPacks looks up mm9
// and NATO556mm by id, and FindItem throws if their rows are gone.
constexpr AmmoRow Ammunition[] = {
    {AmmoTypes::mm9,          "9 mm rounds",    90,  40},
    {AmmoTypes::Magnum357,    ".357 rounds",    36,  60},
    {AmmoTypes::cal12,        "Shotgun shells", 24,  70},
    {AmmoTypes::mm762,        "7.62 mm rounds", 120, 120},
    {AmmoTypes::NATO556mm,    "5.56 mm rounds", 150, 140},
    {AmmoTypes::Grenade,      "Grenades",       12,  300},
    {AmmoTypes::Rocket,       "Rockets",        5,   400},
    {AmmoTypes::HomingRocket, "Fire rockets",   8,   500},
    {AmmoTypes::Battery,      "Batteries",      120, 180},
    {AmmoTypes::HVBattery,    "Rail cells",     12,  260},
};
// clang-format on

Template HeldModel(Name name) {
    // The name is captured by value, so the builder does not depend on this call still being
    // active.
    return {"Preview" + EnumName(name), [name](SceneObject& model) {
                AddMesh(model, WeaponMesh(name));
                const Ref<SceneObject> support = WeaponTemplate(name).Object().FindChild("LeftHandPoint");
                // Without a LeftHandPoint on the weapon, the preview is left with its mesh and no
                // target for the left hand.
                if (!support) return;
                // The inverse stands on the right, so that a grip rotation multiplied after it
                // cancels out and Euler(-15, 35, 0) remains.
                const Quat cupped = Euler(-15, 35, 0) * Inverse(Skeleton::GripRotation());
                model.AddChild("LeftHand", support->LocalPosition(), cupped).Add<PreviewHandTarget>();
            }};
}

void AddWeapons(SceneObject& category, std::span<const WeaponRow> rows) {
    for (const WeaponRow& row : rows) {
        // Name, picture and the item's weapon come from this one template, so the shop shows what
        // it sells.
        const TemplateOf<Weapon> weapon = WeaponTemplate(row.Weapon);
        auto& item =
            AddItem<GameItemWeapon>(category, ItemsTypes::Weapon,
                                    {ItemId::Of(row.Weapon), weapon->Name, row.Cost, row.Description}, weapon->image);
        item.Weapon = weapon;
        item.PreviewVariables.PreviewModel = HeldModel(row.Weapon);
        item.PreviewVariables.PreviewAnimation = row.Held;
    }
}

// Compares the AmmoType of each gun's template with the type asked for. The comma goes in front of
// a name unless it is the first, so none trails at the end. The result is empty if no gun matches.
std::string GunsThatTake(AmmoTypes type) {
    std::string names;
    for (const WeaponRow& row : Guns) {
        const Weapon& gun = *WeaponTemplate(row.Weapon);
        if (gun.AmmoType == type) names += (names.empty() ? "" : ", ") + gun.Name;
    }
    return names;
}

void AddAmmunition(SceneObject& category) {
    for (const AmmoRow& row : Ammunition) {
        const std::string description = fmt::format("A box of {}.\nFor: {}.", row.Rounds, GunsThatTake(row.Type));
        auto& item =
            AddItem<GameItemAmmo>(category, ItemsTypes::PatronContainer,
                                  {ItemId::Of(row.Type), row.Title, Coins(row.Cost), description}, AmmoIcon(row.Type));
        item.AmmoType = row.Type;
        item.ShopVariables.InstantEquip = true;
        item.ShopVariables.MaxAmount = 0;
        item.ShopVariables.PerStackAmount = row.Rounds;
        // Turned by -70 degrees on the counter, where OnCounter's default is no turn.
        item.PreviewVariables = OnCounter(EnumName(row.Type), AmmoMesh(row.Type), -70);
        // Takes the template that OnCounter has just made, so it must stay below the line that
        // fills PreviewVariables.
        item.ammoPrefab = item.PreviewVariables.PreviewModel;
    }
}

}  // namespace

// Has to run before AddBonuses, whose packs look up the bat, the Glock, the M4A1 and two kinds of
// ammunition.
void AddArms(SceneObject& catalogue) {
    AddWeapons(AddCategory(catalogue, ItemId::MeleeCategory, ItemsTypes::Weapon, "Melee", "dagger"), Melee);
    AddWeapons(AddCategory(catalogue, ItemId::GunsCategory, ItemsTypes::Weapon, "Guns", "pistol"), Guns);
    AddAmmunition(AddCategory(catalogue, ItemId::AmmoCategory, ItemsTypes::PatronContainer, "Ammo", "ammo"));
}

}  // namespace game::content
