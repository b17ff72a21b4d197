/*
 * Builds weapons from two constant tables, one row per weapon. BuildWeapon finds the row for a
 * name and hands it to BuildGun or BuildMelee, which add the mesh, the weapon component and its
 * child objects to the given scene object. The hero's weapons are these builds plus an icon and
 * perhaps a point for the left hand, wrapped in a template; other characters get the same builds
 * passed through Weakened. Fists have no mesh and are put straight onto the limbs. ArmHero makes
 * the slots first and then fills the front one with the fists.
 */
#include "content/weapons/Weapons.h"

#include "content/effects/Effects.h"
#include "content/figures/clips/MeleeClips.h"
#include "content/sounds/SoundObjects.h"
#include "content/weapons/Explosions.h"
#include "content/weapons/ShotEffects.h"
#include "content/weapons/WeaponModels.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Collider.h"
#include "weapons/holder/ShootinIKHandler.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/melee/MeleeWeapon.h"
#include "weapons/ranged/RangeWeaponProjectile.h"
#include "weapons/ranged/SpecialGuns.h"

namespace game::content {
namespace {

using Name = WeaponNameList;
using Family = WeaponTypes;
using Hold = RangedWeaponType;
using Ammo = AmmoTypes;

// Style does more than name a pose: AddMeleeWeapon uses it to choose the attack moves and the
// reach, so two weapons of one style swing alike and differ in damage, delay and sounds.
struct MeleeRow {
    Name Id;
    const char* Title;
    MeleeWeaponType Style;
    float Damage;
    float Delay;
    Sfx Swing;
    Sfx Hit;
};

// SetUpGun copies these values onto the component. What a row can't express, such as a projectile,
// a beam or spinning barrels, is in AddMechanism, so a new gun needs a row here and, unless it
// fires plain bullets, a case there.
struct GunRow {
    Name Id;
    const char* Title;
    Family Kind;
    Hold Pose;
    Ammo Rounds;
    float Damage;  ///< of a bullet or pellet, or of a direct hit
    float Delay;
    int Capacity;
    float Reload;
    float Scatter;
    float Kick;
    Sfx Shot;
};

// clang-format off
constexpr MeleeRow MeleeRows[] = {
    {Name::Fists,        "Fists",         MeleeWeaponType::Hand,       22,  0.36f, Sfx::Swing,      Sfx::Punch},
    {Name::Baton,        "Baton",         MeleeWeaponType::Knife,      30,  0.48f, Sfx::Swing,      Sfx::BluntHit},
    {Name::Bat,          "Slugger",       MeleeWeaponType::DoubleHand, 45,  0.7f,  Sfx::Swing,      Sfx::BluntHit},
    {Name::SmallKnife,   "Pocket knife",  MeleeWeaponType::Knife,      34,  0.48f, Sfx::BladeSwing, Sfx::BladeHit},
    {Name::Crowbar,      "Crowbar",       MeleeWeaponType::DoubleHand, 55,  0.7f,  Sfx::Swing,      Sfx::MetalHit},
    {Name::GolfClub,     "Nine iron",     MeleeWeaponType::DoubleHand, 50,  0.7f,  Sfx::Swing,      Sfx::MetalHit},
    {Name::Knife,        "Hunting knife", MeleeWeaponType::Knife,      50,  0.48f, Sfx::BladeSwing, Sfx::BladeHit},
    {Name::Axe,          "Fire axe",      MeleeWeaponType::BattleAxe,  100, 0.88f, Sfx::BladeSwing, Sfx::BladeHit},
    {Name::PlasmaBlades, "Plasma blades", MeleeWeaponType::Knife,      120, 0.48f, Sfx::LaserShot,  Sfx::BladeHit},
};

// RowOf takes the first row with a matching Id, so a name must stand in only one row of one table.
// A second row would never be reached, and BuildWeapon looks here before it looks among the melee
// rows.
constexpr GunRow GunRows[] = {
    //                                                                                  damage delay  holds reload scatter kick
    {Name::Glock,        "Sidearm",     Family::Pistol,  Hold::Pistol,         Ammo::mm9,          24,  0.22f, 15,  1.1f, 1,    0.5f,  Sfx::PistolShot},
    {Name::Magnum,       "Six-shooter", Family::Pistol,  Hold::Revolver,       Ammo::Magnum357,    65,  0.55f, 6,   1.6f, 0.5f, 1.6f,  Sfx::RevolverShot},
    {Name::DesertEagle,  "Hand cannon", Family::Pistol,  Hold::Pistol,         Ammo::Magnum357,    55,  0.36f, 8,   1.2f, 0.8f, 1.3f,  Sfx::RevolverShot},
    {Name::Uzi,          "Hornet",      Family::SMG,     Hold::Pistol,         Ammo::mm9,          14,  0.08f, 32,  1.2f, 3,    0.2f,  Sfx::SmgShot},
    {Name::Ak74,         "Workhorse",   Family::Rifle,   Hold::AssaultRifle,   Ammo::mm762,        28,  0.12f, 30,  1.5f, 2,    0.35f, Sfx::RifleShot},
    {Name::M4A1,         "Ranger",      Family::Rifle,   Hold::AssaultRifle,   Ammo::NATO556mm,    26,  0.1f,  30,  1.3f, 1.2f, 0.25f, Sfx::RifleShot},
    {Name::PKM,          "Thresher",    Family::Heavy,   Hold::AssaultRifle,   Ammo::mm762,        34,  0.1f,  100, 2.6f, 2.6f, 0.4f,  Sfx::MinigunShot},
    {Name::Shotgun,      "Pump gun",    Family::Shotgun, Hold::Shotgun,        Ammo::cal12,        16,  0.85f, 6,   1.9f, 5,    2,     Sfx::ShotgunShot},
    {Name::ShortShotgun, "Sawn-off",    Family::Shotgun, Hold::Shotgun,        Ammo::cal12,        19,  0.4f,  2,   1.2f, 9,    2.4f,  Sfx::ShotgunShot},
    {Name::SPAS,         "Breacher",    Family::Shotgun, Hold::Shotgun,        Ammo::cal12,        15,  0.38f, 8,   1.9f, 5,    1.6f,  Sfx::ShotgunShot},
    {Name::Launcher,     "Lobber",      Family::Heavy,   Hold::Launcher,       Ammo::Grenade,      100, 0.8f,  6,   2.4f, 0,    1.8f,  Sfx::GrenadeLaunch},
    {Name::Blaster,      "Zapper",      Family::Pistol,  Hold::Pistol,         Ammo::None,         38,  0.24f, 1,   1,    0,    0.4f,  Sfx::EnergyShot},
    {Name::Lasergun,     "Prism",       Family::Rifle,   Hold::Lasergun,       Ammo::Battery,      42,  0.14f, 40,  1.4f, 0.3f, 0.15f, Sfx::LaserShot},
    {Name::Railgun,      "Longshot",    Family::Rifle,   Hold::SemiRiffle,     Ammo::HVBattery,    280, 1.1f,  4,   2,    0,    2.5f,  Sfx::SniperShot},
    {Name::FLASH,        "Firestorm",   Family::Heavy,   Hold::RocketLauncher, Ammo::HomingRocket, 120, 0.7f,  4,   2.8f, 0.6f, 1.5f,  Sfx::RocketLaunch},
    {Name::RPG,          "Bunker buster", Family::Heavy, Hold::RocketLauncher, Ammo::Rocket,       250, 0.6f,  1,   1.6f, 0,    2.5f,  Sfx::RocketLaunch},
    {Name::Minigun,      "Cyclone",     Family::Heavy,   Hold::Minigun,        Ammo::NATO556mm,    27,  0.05f, 200, 3,    3,    0.15f, Sfx::MinigunShot},
};
// clang-format on

template <class Row, size_t Count>
const Row* RowOf(const Row (&rows)[Count], Name name) {
    // A linear search is enough for tables this short. The result points into a constant table, so
    // it stays valid for the whole run. Null means that the name isn't in this table; BuildWeapon
    // relies on that to try the next one, while callers that dereference at once must pass a name
    // that has a row.
    const Row* row = std::ranges::find(rows, name, &Row::Id);
    return row == std::end(rows) ? nullptr : row;
}

// Melee

MeleeDamageTrigger& AddStriker(SceneObject& holder, Vec3 position, float radius) {
    // The striker is a child of its own, so its layer differs from that of the weapon or limb that
    // carries it. This layer notices people and vehicles.
    SceneObject& striker = holder.AddChild("Striker", position).SetLayer(Layer::TrafficSensor);
    // It starts disabled, so a limb or blade that merely brushes past somebody reports no contact
    // until the collider is switched on.
    striker.Add<SphereCollider>(radius).SetTrigger().SetEnabled(false);
    return striker.Add<MeleeDamageTrigger>();
}

using Strikers = std::map<HumanBone, Ref<MeleeDamageTrigger>>;

/// It gets every blow of its style for which it has a striker.
MeleeWeapon& AddMeleeWeapon(SceneObject& object, const MeleeRow& row, const Strikers& strikers) {
    MeleeWeapon& weapon = object.Add<MeleeWeapon>();
    // Fists alone are typed None, though their damage, moves and sounds are set up like those of
    // the other melee weapons.
    weapon.Type = row.Id == Name::Fists ? Family::None : Family::Melee;
    weapon.WeaponNameInList = row.Id;
    weapon.Name = row.Title;
    weapon.MeleeType = row.Style;
    weapon.Damage = row.Damage;
    weapon.WeaponDamageType = DamageType::MeleeHit;
    weapon.AttackDelay = row.Delay;
    // Bare hands reach 1.2, anything held reaches 1.5, whatever the length of its model.
    weapon.AttackDistance = row.Style == MeleeWeaponType::Hand ? 1.2f : 1.5f;
    weapon.SoundAttack = Clip(row.Swing);
    weapon.SoundHit = Clip(row.Hit);
    for (const Clips::MeleeMove& move : Clips::MeleeMoves()) {
        // A move needs both the right style and a striker on the bone it hits with. Someone whose
        // fists have strikers on the hands only therefore gets no kicks, and a held weapon, whose
        // one striker counts as the right hand, gets only right-handed moves. If nothing matches,
        // the list stays empty.
        if (move.Weapon != row.Style || !strikers.contains(move.Striker)) continue;
        weapon.MeleeAnimations.push_back({move.State, strikers.at(move.Striker), move.Clip.Length});
    }
    return weapon;
}

// The weapon component sits on a new child of the parent, but its strikers hang on the limbs
// themselves and move with them. Each limb in the map is dereferenced, so none may be empty.
MeleeWeapon& AddFists(SceneObject& parent, const std::map<HumanBone, Ref<SceneObject>>& limbs) {
    constexpr float Radius = 0.42f;  // generous: a blow that looks close should land
    Strikers strikers;
    for (const auto& [bone, limb] : limbs) strikers[bone] = AddStriker(*limb, {}, Radius);
    return AddMeleeWeapon(parent.AddChild("Fists"), *RowOf(MeleeRows, Name::Fists), strikers);
}

MeleeWeapon& BuildMelee(SceneObject& object, const MeleeRow& row) {
    const MeshPtr mesh = WeaponMesh(row.Id);
    AddMesh(object, mesh);
    // The grip is at the model's origin and the blade runs along +y, so the highest y is the
    // length from the hand to the tip.
    const float length = mesh->LocalBounds().Max.y;
    // The sphere covers the weapon from the hand to beyond its tip. With a length of 1 the centre
    // is at 0.6 and the radius 0.65, so it spans -0.05 to 1.25. The fixed 0.35 keeps short knives
    // usable: at 0.25 the radius is still 0.425.
    MeleeDamageTrigger& striker = AddStriker(object, {0, length * 0.6f, 0}, 0.35f + length * 0.3f);

    const Color streak = row.Id == Name::PlasmaBlades ? Palette::Pink : Palette::White;
    TrailRenderer& trail = Effects::Trail(object, streak.WithAlpha(0.55f), length * 0.35f, 0.14f);
    trail.Object().SetLocalPosition({0, length * 0.8f, 0});
    trail.Spacing = 0.05f;
    // The collider is looked up on the striker's object, since it was added there and not to the
    // weapon's own object.
    object.Add<SwingTrail>(trail, *striker.Object().Find<Collider>());
    return AddMeleeWeapon(object, row, {{HumanBone::RightHand, striker}});
}

// Guns

RangedWeapon& AddLauncher(SceneObject& object, Missile missile, float speed, float curve = 0) {
    // Projectile guns share this one class and differ in template, speed and curve. Only the
    // grenade passes a curve; the rockets keep the default of 0.
    auto& launcher = object.Add<RangeWeaponProjectile>();
    launcher.Projectile = ProjectileTemplate(missile);
    launcher.ProjectileSpeedRate = speed;
    launcher.CurveRate = curve;
    launcher.WeaponDamageType = DamageType::Explosion;
    return launcher;
}

RangedWeapon& AddMinigun(SceneObject& object) {
    auto& minigun = object.Add<MinigunRangedWeapon>();
    // The barrels are a separate object so that they can turn while the body, which BuildGun has
    // already drawn, stays still.
    minigun.RotatedObject = object.AddChild("Barrels", {0, MinigunAxisHeight, 0});
    AddMesh(*minigun.RotatedObject, MinigunBarrelsMesh());
    // A quarter turn about x lays this object's own y axis along the barrels, which run along +z.
    minigun.RotationAxisY = object.AddChild("Axis", {}, Euler(90, 0, 0));
    minigun.RotateToShooting = 22;
    minigun.CrankingCounter = 40;
    minigun.Tracer = BulletTracer();
    return minigun;
}

// Takes a gun that already exists and returns the same one, so calls can be nested. SetUpGun
// writes none of the fields set here, which is why BuildGun can call it after this and
// AddHeatVision before.
RangedWeapon& WithBeam(RangedWeapon& gun, ShotSFXType flash, float width, float piercing) {
    gun.ShotSfx = flash;
    gun.WeaponDamageType = DamageType::Energy;
    gun.DefenceIgnorence = piercing;
    AddLaserTracer(gun, width);
    return gun;
}

RangedWeapon& AddBlaster(SceneObject& object) {
    auto& blaster = object.Add<EnergyAmmoRangedWeapon>();
    // The blaster's row has no ammunition type; its shots are priced in energy here, with the same
    // amount in both fields.
    blaster.EnergyCost = blaster.EnergyPerShot = 2.5f;
    return WithBeam(blaster, ShotSFXType::Laser, 0.09f, 0.1f);
}

/// The component of the right class, with what only that gun has.
RangedWeapon& AddMechanism(SceneObject& object, Name name) {
    switch (name) {
        case Name::Launcher: return AddLauncher(object, Missile::Grenade, 32, 0.09f);
        case Name::RPG: return AddLauncher(object, Missile::Rocket, 48);
        case Name::FLASH: return AddLauncher(object, Missile::Incendiary, 42);
        case Name::Minigun: return AddMinigun(object);
        case Name::Blaster: return AddBlaster(object);
        case Name::Lasergun: return WithBeam(object.Add<RangedWeapon>(), ShotSFXType::Laser, 0.1f, 0.25f);
        case Name::Railgun: return WithBeam(object.Add<RangedWeapon>(), ShotSFXType::AlternativeLaser, 0.26f, 0.8f);
        default: break;
    }
    // Names without a case, such as the pistols, rifles and shotguns, get the plain class and the
    // shared bullet tracer. What sets them apart comes from their rows alone.
    RangedWeapon& gun = object.Add<RangedWeapon>();
    gun.Tracer = BulletTracer();
    return gun;
}

/// The middle of a model's foremost points.
Vec3 TipOf(const Mesh& mesh) {
    Bounds tip;
    for (const Vertex& vertex : mesh.Vertices) {
        // Points within 5 mm of the front count as foremost: if the model ends at z = 0.5, those
        // beyond 0.495. Taking the centre of their box puts the result on the axis of a round
        // barrel instead of on its rim, and between two barrels that end level.
        if (vertex.Position.z > mesh.LocalBounds().Max.z - 0.005f) tip.Include(vertex.Position);
    }
    return tip.Center();
}

/// Where the left wrist is, from the grip; the pistols are held as their clips hold them.
std::optional<Vec3> SupportPoint(Hold pose) {
    if (pose == Hold::Pistol || pose == Hold::Revolver) return {};
    if (pose == Hold::Minigun) return Vec3(-0.05f, 0.14f, 0.2f);
    // A rocket launcher is held closer to the grip, at 0.15 instead of 0.23 along the barrel.
    return Vec3(-0.05f, -0.01f, pose == Hold::RocketLauncher ? 0.15f : 0.23f);
}

// Works on any ranged component, whatever its class, so AddHeatVision can use it for eyes. It
// overwrites damage, delay and scatter with the row's values, so Weakened must come after it.
RangedWeapon& SetUpGun(RangedWeapon& gun, const GunRow& row) {
    gun.WeaponNameInList = row.Id;
    gun.Name = row.Title;
    gun.Type = row.Kind;
    gun.RangedWeaponType = row.Pose;
    gun.AmmoType = row.Rounds;
    gun.Damage = row.Damage;
    gun.AttackDelay = row.Delay;
    // The range follows the pose, not the family: 45 for guns held as shotguns, 250 for the rest.
    gun.AttackDistance = row.Pose == Hold::Shotgun ? 45 : 250;
    gun.AmmoCartridgeCapacity = row.Capacity;
    gun.CheckAmmountCounter = 1;
    gun.RechargeDelay = row.Reload;
    gun.ScatterAngle = row.Scatter;
    gun.FireKickPower = row.Kick;
    gun.ShootAlarmRange = 25;
    gun.AimOffset = {0.17f, 0.03f};  // turns the gun out from behind his shoulder
    gun.SoundAttack = Clip(row.Shot);
    gun.SoundHit = Clip(Sfx::BulletHit);
    gun.RechargeSound = Clip(Sfx::Reload);
    return gun;
}

RangedWeapon& BuildGun(SceneObject& object, const GunRow& row) {
    AddMesh(object, WeaponBodyMesh(row.Id));
    // The component has to exist before the muzzle and the row's values can be set on it.
    RangedWeapon& gun = AddMechanism(object, row.Id);
    // The tip is measured on the whole model, not on the body mesh drawn above, because the
    // minigun's barrels hang on a child of their own.
    gun.Muzzle = object.AddChild("Muzzle", TipOf(*WeaponMesh(row.Id)));
    return SetUpGun(gun, row);
}

// The object is still untouched when an unknown name throws, but a child that the caller made for
// the weapon remains.
Weapon& BuildWeapon(SceneObject& object, Name name) {
    if (const GunRow* gun = RowOf(GunRows, name)) return BuildGun(object, *gun);
    if (const MeleeRow* melee = RowOf(MeleeRows, name)) return BuildMelee(object, *melee);
    throw std::invalid_argument("There is no weapon " + EnumName(name));
}

void BuildHeroWeapon(SceneObject& object, Name name) {
    BuildWeapon(object, name).image = WeaponIcon(name);
    const GunRow* gun = RowOf(GunRows, name);
    // Melee weapons have no gun row and pistols yield no point, so both go without the child; the
    // longer guns get one for the left hand.
    if (const auto support = gun ? SupportPoint(gun->Pose) : std::nullopt) {
        object.AddChild("LeftHandPoint", *support).Add<IKPointOnGun>();
    }
}

/// For other hands than the hero's.
Weapon& Weakened(Weapon& weapon) {
    // An Ak74 falls from 28 to 4.2 damage, its delay doubles from 0.12 to 0.24 and its scatter
    // rises from 2 to 4.5. The Minigun's doubled delay would be 0.1, so the floor of 0.16 applies.
    // The Sawn-off keeps its scatter of 9, which is already above the minimum. An Axe deals 25
    // instead of 100.
    constexpr float BlowShare = 0.25f, ShotShare = 0.15f, SlowestBurst = 0.16f, Hesitation = 2, LeastScatter = 4.5f;
    // This multiplies what is already there, so it must run once per weapon, after the row's
    // damage has been set.
    weapon.Damage *= weapon.Archetype == WeaponArchetype::Melee ? BlowShare : ShotShare;
    weapon.AttackDelay = std::max(weapon.AttackDelay * Hesitation, SlowestBurst);
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) {
        gun->IsFiniteAmmo = false;
        gun->AmmoOutOfCartridgeCount = gun->AmmoCartridgeCapacity;  // or he would think it empty while it is put away
        gun->ScatterAngle = std::max(gun->ScatterAngle, LeastScatter);
    }
    return weapon;
}

void AddShootingIk(SceneObject& hero, const Figure& figure) {
    ShootinIKHandler& ik = hero.Add<ShootinIKHandler>();
    // The inverse cancels GripRotation: whatever is turned by that rotation on this target ends up
    // turned by just (-15, 35, 0) from the right grip.
    const Quat cupped = Euler(-15, 35, 0) * Inverse(Skeleton::GripRotation());
    ik.leftIKHandTarget = figure.RightGrip->AddChild("LeftHandTarget", {}, cupped);
    // The hint belongs to the hero's top object and not to the gun, so aiming doesn't drag the
    // elbow about.
    ik.leftIKHandHint = hero.AddChild("LeftElbowHint", {-0.3f, 0.6f, 0.3f});
    ik.ikWeightElbow = 0.2f;  // it acts only in the steps that fire, so more would make the elbow twitch
}

}  // namespace

const std::vector<WeaponNameList>& OwnableWeapons() {
    // Built on the first call and kept, so the returned reference stays valid and later calls cost
    // nothing.
    static const std::vector<Name> names = [] {
        std::vector<Name> all = EnumValues<Name>();
        // This depends on the order of the enum: Fists and whatever precedes them are left out. A
        // name added after them becomes ownable and needs a row in one of the tables, or building
        // it throws.
        std::erase_if(all, [](Name name) { return name <= Name::Fists; });
        return all;
    }();
    return names;
}

TemplateOf<Weapon> WeaponTemplate(WeaponNameList name) {
    // The name is captured by value, so the builder doesn't depend on this call's parameter still
    // existing when it runs.
    return Template(EnumName(name), [name](SceneObject& object) { BuildHeroWeapon(object, name); });
}

Weapon& AddNpcWeapon(SceneObject& rightHand, WeaponNameList name, Ref<SceneObject> leftHand) {
    if (name != Name::Fists) return Weakened(BuildWeapon(rightHand.AddChild(EnumName(name)), name));
    // Fists skip BuildWeapon, which would look for a mesh and a single striker. With strikers on
    // two hands and none on the feet, moves that hit with a foot are filtered out.
    return Weakened(AddFists(rightHand, {{HumanBone::RightHand, rightHand}, {HumanBone::LeftHand, leftHand}}));
}

Weapon& AddHeatVision(SceneObject& rightHand, WeaponNameList like) {
    SceneObject& object = rightHand.AddChild("HeatVision");
    const auto addEye = [&](std::string name, float side) -> SceneObject& {
        SceneObject& muzzle = object.AddChild(std::move(name));
        // The side only mirrors x: 1 puts the eye at 0.055 and -1 at -0.055, with the same height
        // and depth.
        muzzle.Add<EyeMuzzle>().Offset = {side * 0.055f, 0.13f, 0.13f};
        return muzzle;
    };
    FireEyes& eyes = object.Add<FireEyes>();
    eyes.Muzzle = addEye("Muzzle", 1);
    eyes.SecondMuzzle = addEye("SecondMuzzle", -1);
    // The pose is replaced after SetUpGun, which has just written that of the imitated gun. The
    // name must belong to a gun, since the row is dereferenced unchecked.
    SetUpGun(eyes, *RowOf(GunRows, like)).RangedWeaponType = Hold::FireEyes;
    // Weakening comes last so that it scales the copied damage: eyes like a Lasergun deal 42 *
    // 0.15 = 6.3.
    return Weakened(WithBeam(eyes, ShotSFXType::Laser, 0.12f, 0.25f));
}

WeaponController& ArmHero(SceneObject& hero, const Figure& figure) {
    using enum HumanBone;
    using enum WeaponSlotTypes;

    WeaponController& holder = hero.Add<WeaponController>();
    holder.AudioSource = AddGameSound(hero.AddChild("WeaponSound"), 0.8f);
    // None comes first because the fists are put into the front slot below. Universal stands twice
    // to give two such slots.
    for (const WeaponSlotTypes type : {None, Melee, Additional, Main, Heavy, Universal, Universal}) {
        holder.WeaponSet.Slots.push_back({.WeaponSlotType = type, .Placeholder = figure.RightGrip});
    }
    MeleeWeapon& fists = AddFists(*figure.RightGrip, {{RightHand, figure.RightGrip},
                                                      {LeftHand, figure.LeftGrip},
                                                      {RightFoot, figure.Bones[RightFoot]},
                                                      {LeftFoot, figure.Bones[LeftFoot]}});
    fists.image = WeaponIcon(Name::Fists);
    // Needs the loop above to have run, since front() of an empty list is undefined.
    holder.WeaponSet.Slots.front().WeaponInstance = fists;
    AddShootingIk(hero, figure);
    AddHeroGlows(hero, figure);
    return holder;
}

}  // namespace game::content
