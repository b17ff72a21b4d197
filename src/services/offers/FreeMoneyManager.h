#pragma once

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"

namespace engine {
class Button;
}

namespace game {

/// A button that asks for free money or gems, shown while offers are available.
class FreeMoneyManager : public Component {
public:
    bool ByGems = false;
    Ref<SceneObject> MoneyButton;

    virtual void ButtonClick();

protected:
    virtual void SlowUpdate();

private:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
};

/// Can leave the button visible but not clickable, and takes it away for a moment after each click.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    bool HideOnDeactivate = false;

    void ButtonClick() override;

private:
    void OnCreate() override;
    void SlowUpdate() override;
    void SetAvailable(bool available);

    Ref<Button> button;
};

}  // namespace game
