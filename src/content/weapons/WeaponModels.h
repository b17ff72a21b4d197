#pragma once

#include <map>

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

/// What is made once for each key, and shared from then on.
template <class Key, class Make>
auto MadeOnce(Key key, Make make) {
    static std::map<Key, decltype(make())> made;
    auto& value = made[key];
    if (!value) value = make();
    return value;
}

}  // namespace game::content
