/*
 * Changes objects gradually over time. `Run` adds a tween to a shared list, with `Move` and
 * `Rotate` as ready-made cases that remember the starting value, and `Update` advances the list by
 * one frame's time. A tween is ended by emptying its `Object`; the next `Update` sweeps it out.
 */
#include "engine/gui/Tween.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct RunningTween {
    Ref<SceneObject> Object;  ///< empty once it is over
    std::string Kind;
    TweenOptions Options;
    std::function<void(float)> Apply;
    float Elapsed = 0;

    void Advance() {
        const float delta = Options.RealTime ? Time::RealDelta() : Time::Delta();
        Elapsed += delta;
        if (delta == 0 || Elapsed < Options.Delay) return;
        if (Options.OnStart) std::exchange(Options.OnStart, {})();
        // With a delay of 0.5 and a duration of 2, an elapsed time of 1.5 gives 0.5. No duration
        // means finished at once.
        const float progress = Options.Duration > 0 ? (Elapsed - Options.Delay) / Options.Duration : 1;
        const bool finished = progress >= 1 && Options.Ease != Ease::PingPong;
        // Before the callbacks, so that the tween is over even if one of them throws.
        if (finished) Object = {};
        Apply(Eased(Options.Ease, progress));
        if (finished && Options.OnFinish) Options.OnFinish();
    }
};

PerRun<std::vector<std::shared_ptr<RunningTween>>> tweens;

}  // namespace

float Eased(Ease ease, float t) {
    // Must come before the clamp, since its progress runs on past 1.
    if (ease == Ease::PingPong) return SmoothStep(0, 1, PingPong(t, 1));
    constexpr float Overshoot = 1.7f;
    t = Clamp01(t);
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - Square(1 - t);
        case Ease::InOut: return SmoothStep(0, 1, t);
        // Runs from 0 to 1 and passes 1 on the way: at 0.5 it is 1 + 0.25 * 0.35 = 1.0875.
        case Ease::OutBack: return 1 + Square(t - 1) * ((Overshoot + 1) * (t - 1) + Overshoot);
        default: return t;
    }
}

void Tween::Run(SceneObject& object, std::string_view kind, TweenOptions options, std::function<void(float)> apply) {
    for (const auto& tween : *tweens) {
        // The replaced tween stops where it is, and its `OnFinish` is not called.
        if (tween->Object == &object && tween->Kind == kind) tween->Object = {};
    }
    tweens->push_back(
        std::make_shared<RunningTween>(RunningTween{object, std::string(kind), std::move(options), std::move(apply)}));
}

void Tween::Move(SceneObject& object, Vec3 position, TweenOptions options) {
    Run(object, "Move", std::move(options),
        [&object, from = object.Position(), position](float t) { object.SetPosition(glm::mix(from, position, t)); });
}

void Tween::Rotate(SceneObject& object, Quat rotation, TweenOptions options) {
    Run(object, "Rotate", std::move(options),
        [&object, from = object.Rotation(), rotation](float t) { object.SetRotation(Slerp(from, rotation, t)); });
}

void Tween::Update() {
    std::erase_if(*tweens, [](const auto& tween) { return !tween->Object; });
    // Walks a copy, because a callback may call `Run` and so grow the list. Tweens added that way
    // first advance in the next `Update`.
    for (const auto& tween : std::vector(*tweens)) {
        if (tween->Object) Callbacks::Guarded("a tween", [&] { tween->Advance(); });
    }
}

}  // namespace engine
