/*
 * Turns touches on buttons into named virtual input, and named input into clicks. ButtonHandler
 * and LookControlsSwitcher press names and use a `held` flag to release them once, even if they
 * are switched off under the finger. InputButton works the other way: on each frame it looks for a
 * press of its name and clicks the Button beside it, unless one later in the shared `shown` list
 * takes the key. CameraSwitch steps through a list of objects.
 */
#include "ui/controls/ControlButtons.h"

#include <algorithm>

#include "engine/gui/Gui.h"
#include "engine/gui/Widgets.h"
#include "ui/controls/Controls.h"
#include "ui/controls/TouchPad.h"
#include "ui/panels/BackButton.h"

namespace game {

void ButtonHandler::OnPointerDown(const PointerPtr&) {
    held = true;
    SetDownState(Name);
}

void ButtonHandler::LetGo() {
    if (std::exchange(held, false)) SetUpState(Name);
}

void ButtonHandler::OnSwitchedOff() {
    // A button hidden under a finger may get no pointer-up, so its press is ended here, while the
    // name is still registered.
    LetGo();
    control.Unregister();
}

void InputButton::OnSwitchedOn() {
    control.Register(InputButtonName);
    shown->push_back(this);
}

void InputButton::OnSwitchedOff() {
    control.Unregister();
    std::erase(*shown, Ref<InputButton>(this));
}

void InputButton::ShowBehindOthers(SceneObject& button) {
    // Has to be read before SetOn, which would make a new offer look like an old one.
    const bool wasShowing = button.IsOnInHierarchy();
    button.SetOn(true);
    const Ref<InputButton> input = button.Find<InputButton>();
    if (wasShowing || !input) return;
    // Off in the hierarchy it is not listed, and comes on with its panel in the panel's order.
    const auto self = std::ranges::find(*shown, input);
    // Moves the button to the front and keeps the order of the others: A, B, C becomes C, A, B. At
    // the front it gives way to the rest that share its key.
    if (self != shown->end()) std::rotate(shown->begin(), self, std::next(self));
}

// For the key hint, a later button with the same key is enough. For a press, that button must also
// be pressed and reachable; a covered one would not click, and the press would be lost.
bool InputButton::GivesWayToALaterOne(bool pressed) {
    const auto self = std::ranges::find(*shown, Ref<InputButton>(this));
    if (self == shown->end()) return false;
    return std::any_of(std::next(self), shown->end(), [&](const Ref<InputButton>& later) {
        if (later->SharedKey() != SharedKey()) return false;
        return !pressed || (Controls::GetButtonDown(later->InputButtonName) && Gui::IsReachable(later->Object()));
    });
}

void InputButton::OnFrame() {
    if (KeyHint) KeyHint->SetOn(!GivesWayToALaterOne(false));
    if (!Controls::GetButtonDown(InputButtonName) || !Gui::IsReachable(Object()) || GivesWayToALaterOne(true)) return;
    // Claimed last, so that a button that is covered or gives way does not use up the press.
    if (!BackButton::ClaimKeyPress()) return;
    // What the key clicked may hide this button and bring back the hero's, such as a jump under a dialog's Space.
    VirtualInput::SpendKeys(InputButtonName);
    Object().Find<Button>()->Click();
}

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad) TouchPad = Object().Parent()->FindBelow<game::TouchPad>();
    if (!JoyPad) JoyPad = Object().Find<game::JoyPad>();
    if (!ButtonHandler) ButtonHandler = Object().Find<game::ButtonHandler>();
    // The other methods use all three without a check, so the component disables itself if one is
    // missing.
    if (TouchPad && JoyPad && ButtonHandler) return;
    Log::Error("Can't find `{}`", !TouchPad ? "TouchPad" : !JoyPad ? "JoyPad" : "ButtonHandler");
    SetEnabled(false);
}

void LookControlsSwitcher::OnPointerDown(const PointerPtr& pointer) {
    held = true;
    // The finger must not turn the view and aim at once. As the press landed on this button and
    // not on the stick, the pointer is handed on to the stick, which is enabled first.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pointer);
    for (const std::string& name : InputButtons) ButtonHandler->SetDownState(name);
}

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    // Pointer-up, switching off and a change of focus all lead here; without a press before them
    // they leave the pads alone.
    if (!std::exchange(held, false)) return;
    JoyPad->SetEnabled(false);
    JoyPad->ResetJoyPad();
    TouchPad->SetEnabled(true);
    for (const std::string& name : InputButtons) ButtonHandler->SetUpState(name);
}

void CameraSwitch::NextCamera() {
    if (objects.empty()) return;
    // Wraps around: with three objects, index 2 is followed by (2 + 1) % 3 = 0. The check above
    // keeps an empty list from dividing by zero.
    currentActiveObject = (currentActiveObject + 1) % objects.size();
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetOn(i == currentActiveObject);
    ShowName();
}

void CameraSwitch::ShowName() {
    if (!objects.empty()) text->SetText(objects[currentActiveObject]->Name);
}

}  // namespace game
