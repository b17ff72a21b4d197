#pragma once

#include "engine/render/Mesh.h"
#include "shop/pickups/PickUp.h"

namespace game::content {

/// Gives a pick-up its trigger, its halo and its turning model, which is about half a metre across and centred on the
/// origin. The object's own place is on the ground.
void AddPickupLook(PickUp& pickup, MeshPtr model, Color halo);

namespace Pickups {

TemplateOf<PickUp> Money();
TemplateOf<PickUp> Energy();
TemplateOf<PickUp> Health(HealthPackType size);
TemplateOf<PickUp> Bullets(AmmoTypes type);

}  // namespace Pickups

/// The manager of what the fallen drop.
void BuildPickupManager();
/// Supplies in the streets and on the roofs, and the three collectible sets with their manager.
void PlacePickups();

}  // namespace game::content
