#pragma once

#include "core/Game.h"

namespace game {

/// Switches an object on shortly after being switched on itself, and off with itself.
class LazyLoad : public Component {
public:
    Ref<SceneObject> GO;
    float TimeDelay = 0.3f;  ///< seconds

    void LazyEnable() { GO->SetOn(true); }

private:
    void OnCreate() override { GO->SetOn(false); }
    void OnSwitchedOn() override { CallLater("LazyEnable", TimeDelay, &LazyLoad::LazyEnable); }
    void OnSwitchedOff() override {
        CancelCall("LazyEnable");
        if (GO) GO->SetOn(false);
    }
};

}  // namespace game
