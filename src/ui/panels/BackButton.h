#pragma once

#include "core/Game.h"

namespace game {

/// Lets Escape click the button beside it, if of all the back buttons that are on it was switched on last.
class BackButton : public Component {
public:
    static inline PerRun<bool> BackButtonsActive{true};

    static void ChangeBackButtonsStatus(bool status) { BackButtonsActive = status; }
    /// True for the first caller in a frame. Whatever turns a key into a click asks this, so that one press cannot
    /// close two panels, or open one and close it again.
    static bool ClaimKeyPress();

private:
    void OnSwitchedOn() override { buttons->push_back(this); }
    void OnSwitchedOff() override { std::erase(*buttons, Ref<BackButton>(this)); }
    void OnFrame() override;

    static inline PerRun<std::vector<Ref<BackButton>>> buttons;
};

}  // namespace game
