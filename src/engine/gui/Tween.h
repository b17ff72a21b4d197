#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    OutBack,   ///< overshoots a little
    PingPong,  ///< there and back without end
};

float Eased(Ease ease, float t);

struct TweenOptions {
    float Duration = 0.35f;  ///< seconds
    engine::Ease Ease = engine::Ease::Linear;
    float Delay = 0;
    bool RealTime = false;  ///< goes on during a pause
    std::function<void()> OnStart, OnFinish;
};

/// Gradual changes, from the value at the call. A tween ends with its object, and replaces one of its own kind there.
namespace Tween {

/// Hands `apply` the eased progress in each frame.
void Run(SceneObject& object, std::string_view kind, TweenOptions options, std::function<void(float)> apply);
/// In world space.
void Move(SceneObject& object, Vec3 position, TweenOptions options);
void Rotate(SceneObject& object, Quat rotation, TweenOptions options);

/// For the engine.
void Update();

}  // namespace Tween
}  // namespace engine
