#pragma once

// What every file of the game's rules starts from.

#include "core/Layers.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

/// The body of a scene manager's `Instance()`: the registered one, else the one found in the scene, else empty.
template <class T>
Ref<T> FindInstance(Ref<T>& instance) {
    if (!instance) instance = SceneObject::FindInScene<T>();
    return instance;
}

/// The same for a manager that must exist: without one it throws `message`.
template <class T>
T& RequireInstance(Ref<T>& instance, const char* message) {
    if (!FindInstance(instance)) throw std::runtime_error(message);
    return *instance;
}

}  // namespace game
