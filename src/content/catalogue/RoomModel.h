#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"

/// The shop's room: four sets side by side along x, each seen from -z.
namespace game::content::Room {

inline constexpr float GarageX = -15, WardrobeX = 0, WeaponryX = 11, CounterX = 21;
/// The tops of what things stand on.
inline constexpr float PodiumHeight = 0.16f, PedestalHeight = 1;

engine::MeshPtr Model();
engine::MeshPtr Crate();
/// Every `PreviewAnimType`, chosen by "AnimationType".
engine::AnimatorController DummyAnimator();

}  // namespace game::content::Room
