#pragma once

#include "core/Game.h"

namespace game::content {

/// The scene "TestYard": every service of the engine at work in one picture. No menu leads to it.
void BuildTestYard();

namespace TestYard {
void AddWalker(Vec3 from, Vec3 to);
/// Returns its hips.
Ref<SceneObject> AddRagdoll(Vec3 place);
SceneObject& AddCirclingCar(Vec3 place);
void AddGadgets(SceneObject& car);
/// The first camera must be the one that is on.
void AddScreen(Ref<SceneObject> ragdollHips, std::vector<Ref<SceneObject>> cameras);
}  // namespace TestYard

}  // namespace game::content
