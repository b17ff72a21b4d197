#pragma once

#include "content/figures/Look.h"

/// The place and the cast of the camera kit's demonstrations.
namespace game::content {

/// A village square on a small island, with its sun and its navigation mesh.
void BuildVillage();
/// Where the undead climb out.
inline constexpr Vec3 VillagePond{0, 0, 20};

Template DummyTemplate(std::string name, const Look& look);
/// An armed `Human` who goes where the player points.
Template SurvivorTemplate();
Template ZombieTemplate();
Template WormTemplate();

}  // namespace game::content
