#pragma once

#include "content/figures/animators/Animators.h"
#include "content/people/People.h"
#include "content/sounds/Sounds.h"
#include "weapons/WeaponNameList.h"

// What the builders of this folder share.
namespace game::content {

/// One kind of person.
struct CastRow {
    const char* Name;
    game::Faction Faction;
    ActionType Temper;
    float Health;
    float Experience;
    content::Bearing Bearing;
    Speaker Voice;
    std::vector<WeaponNameList> MeleeWeapons;  ///< his look picks one of each
    std::vector<WeaponNameList> Guns;
    float Scale = 1;
};

const CastRow& RowOf(Role role);

/// What people stand on, and cannot see through.
constexpr LayerMask Footing = Layer::Scenery | MaskOf({Layer::BigDynamic});

/// The simple controller, or the pedestrian one.
Template QuietController(Bearing bearing, NPCControllerType type);
Template RiderController(HumanoidBehaiviour ride);
Template FighterController(Bearing bearing);
/// `gun` may be `None`.
Template WeaponCase(WeaponNameList melee, WeaponNameList gun, bool shootsFromEyes);

/// For the names of objects. Only the drivable vehicle is called a "Bicycle", so that a search by name finds it.
std::string RideName(HumanoidBehaiviour ride);
/// A board, a scooter or a bicycle, whose origin is where its rider's model has its own.
MeshPtr RideMesh(HumanoidBehaiviour ride);
/// The same, left lying about.
Template LooseRide(HumanoidBehaiviour ride);
/// Where the right hand holds a ride that has a handlebar.
Vec3 HandleOf(HumanoidBehaiviour ride);

/// Makes `object` what a `PersonTemplate` is, for a template that adds to it.
HumanoidNPC& BuildPerson(SceneObject& object, Role role, int look, Armament armament);

}  // namespace game::content
