#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"

namespace game {

/// While it is on, the camera's picture is a pen drawing.
class PostEffectDrawingCrosshatch : public Component {
public:
    /// The width of every instance, from the start of the latest on.
    static inline PerRun<float> ChangeWidth;

    Ref<Camera> Target;
    float Width = 2;  ///< pixels

private:
    void OnStart() override { ChangeWidth = Width; }
    void OnFrame() override {
        constexpr float LongestTime = 100;
        timeX += Time::Delta();
        if (timeX > LongestTime) timeX = 0;
        Width = ChangeWidth;
        Target->Effect = Crosshatch{timeX, Width};
    }
    void OnSwitchedOff() override {
        if (Target) Target->Effect.reset();
    }

    float timeX = 1;
};

}  // namespace game
