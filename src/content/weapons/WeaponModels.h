#pragma once

#include "content/MadeOnce.h"
#include "content/weapons/Weapons.h"

namespace game::content {

/// Without the parts that move.
MeshPtr WeaponBodyMesh(WeaponNameList name);
/// The minigun's barrels, about +z at this height above the grip.
MeshPtr MinigunBarrelsMesh();
inline constexpr float MinigunAxisHeight = 0.02f;
/// Along +z.
MeshPtr RocketMesh(Color warhead);
MeshPtr GrenadeMesh();

}  // namespace game::content
