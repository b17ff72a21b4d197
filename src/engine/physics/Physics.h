#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace engine {

struct RaycastHit {
    Ref<engine::Collider> Collider;
    Ref<SceneObject> Object;  ///< the collider's own, which may be a child of its body's
    Ref<engine::Body> Body;   ///< empty for scenery
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< that the ray, or the sphere's centre, went
};

enum class Triggers { Hit, Ignore };

/// Queries see every change at once, also while the game is paused, and may be made from any callback.
namespace Physics {

/// All but layer 2, which is for what rays should not see unless they ask for it.
inline constexpr LayerMask DefaultMask = ~MaskOf({2});

// A ray or a sphere ignores a collider that it starts in, and finds nothing along a zero direction.
// Directions may have any length. Lists of hits are sorted, nearest first.

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                  LayerMask mask = DefaultMask, Triggers triggers = Triggers::Hit);
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                   LayerMask mask = DefaultMask, Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = DefaultMask, Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask mask = DefaultMask, Triggers triggers = Triggers::Hit);
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      LayerMask mask = DefaultMask, Triggers triggers = Triggers::Hit);

// Overlaps are exact, and list the colliders in order of creation.

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = AllLayers,
                                         Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {}, LayerMask mask = AllLayers,
                                      Triggers triggers = Triggers::Hit);
/// `a` and `b` are the centres of the caps.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = AllLayers,
                                          Triggers triggers = Triggers::Hit);

/// The layer matrix decides which colliders collide, which a trigger notices and which a wheel rolls on. All layers
/// meet at first. Set it up before the scene is built.
void SetLayersMeet(int a, int b, bool meet);
bool LayersMeet(int a, int b);

/// Real seconds spent simulating in this run, without the callbacks.
double SecondsSimulating();

/// For the engine: simulates one step, then sends its contact and trigger events.
void Simulate();

}  // namespace Physics
}  // namespace engine
