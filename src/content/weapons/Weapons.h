#pragma once

#include "content/figures/Figure.h"
#include "weapons/Weapon.h"

namespace game {
class MeleeWeapon;
class RangedWeapon;
class WeaponController;
}  // namespace game

namespace game::content {

/// Every weapon that can be owned, from `Baton` to `PlasmaBlades`.
const std::vector<WeaponNameList>& OwnableWeapons();
/// The hero's weapon of that name. Its original has the name, icon, damage, rate and type of ammunition.
TemplateOf<Weapon> WeaponTemplate(WeaponNameList name);
/// The bare model, for shelves and pick-ups: the grip is at the origin, a barrel runs along +z and a blade along +y.
MeshPtr WeaponMesh(WeaponNameList name);
std::shared_ptr<const Texture> WeaponIcon(WeaponNameList name);
/// A box of rounds about 0.4 m wide, standing on its origin.
MeshPtr AmmoMesh(AmmoTypes type);
std::shared_ptr<const Texture> AmmoIcon(AmmoTypes type);

/// Adds a weapon for another character below the object that goes into his right hand. It is slower and weaker than the
/// hero's, and a gun never runs out. `Fists` also need `leftHand`.
Weapon& AddNpcWeapon(SceneObject& rightHand, WeaponNameList name, Ref<SceneObject> leftHand = {});
/// The same for one who shoots from his eyes, as hard and as fast as he would with the gun `like`.
Weapon& AddHeatVision(SceneObject& rightHand, WeaponNameList like);

/// Gives the hero's top object his weapon holder with its slots, fists and shooting aids.
WeaponController& ArmHero(SceneObject& hero, const Figure& figure);

/// As the screens write it.
std::string SlotTitle(WeaponSlotTypes type);

/// The `Tracer` of any gun that leaves a trace.
Template BulletTracer();

/// Adds what the weapons of a scene share: flashes, hit effects, blasts, ammunition and combos. After the camera rig.
void AddWeaponServices();
/// Gives the hero a reserve for each ammunition item. After the shop.
void AddAmmoContainers();
/// Adds the weapon button, the panel of slots and the combo meter. After the hero and the game's screens.
void BuildWeaponScreens();

}  // namespace game::content
