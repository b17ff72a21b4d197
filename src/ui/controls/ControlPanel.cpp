/*
 * Switches on-screen controls on and off as their panels open and close. BoardedControlPanel fixes
 * the steps for vehicles and leaves the choice of sticks and buttons to EnableControls of each
 * kind, while SubPanelsController swaps its children by index. The tank, mech and helicopter
 * panels are looked up on demand and remembered.
 */
#include "ui/controls/ControlPanel.h"

#include "ui/controls/ControlButtons.h"
#include "ui/controls/Joystick.h"
#include "ui/controls/TouchPad.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

// CallLater and CancelCall must use the same name, or closing would not stop the delayed call.
constexpr std::string_view ShowGetOutButton = "DefferedGetOutButtonActivate";

/// A panel is off until it is first opened, and a vehicle may ask for it before that.
template <class Panel>
Ref<Panel> FindPanel(Ref<Panel>& instance) {
    // The result is stored in the caller's static reference, so the scene is searched again only
    // while that is empty.
    if (!instance) instance = SceneObject::FindInScene<Panel>(Search::IncludeOff);
    return instance;
}

}  // namespace

Ref<PanelAnimator> ControlPanel::GetPanelAnimator() const {
    return Object().Find<PanelAnimator>();
}

void ThumbControls::EnableThumbs(bool enabled) {
    // Off in both cases: the right thumb starts by looking around, and aiming begins with the
    // attack button.
    AimJoystick->SetEnabled(false);
    RotatePad->SetEnabled(enabled);
    MoveJoystick->SetEnabled(enabled);
}

void SubPanelsController::OnOpen(int index) {
    // The current index and ones out of range are ignored: with three panels, -1 and 3 do nothing.
    // Index 0 counts as open from the start.
    if (index == currentPanelIndex || index < 0 || index >= std::ssize(ControlPanels)) return;
    SceneObject& closing = *ControlPanels[currentPanelIndex];
    closing.SetOn(false);
    if (const auto panel = closing.Find<ControlPanel>()) panel->OnClose();

    SceneObject& opening = *ControlPanels[index];
    opening.SetOn(true);
    if (const auto panel = opening.Find<ControlPanel>()) panel->OnOpen();
    currentPanelIndex = index;
}

void CarControlPanel::EnableSticks(bool enabled) {
    // Sticks in parts that are hidden at the moment are set too.
    for (const auto& stick : Object().FindAllBelow<Joystick>(Search::IncludeOff)) stick->SetEnabled(enabled);
    for (const auto& pad : Object().FindAllBelow<JoyPad>(Search::IncludeOff)) pad->SetEnabled(enabled);
}

void BoardedControlPanel::OnOpen() {
    EnableControls(true);
    GetOutButton->SetOn(false);
    // The delay gives the climbing-in time to end; for the helicopter it is 5 seconds by default.
    CallLater(ShowGetOutButton, GetInAnimationLength, [this] { GetOutButton->SetOn(true); });
}

void BoardedControlPanel::OnClose() {
    EnableControls(false);
    // If the panel closes before the delay is over, the pending call would show the button again
    // afterwards.
    CancelCall(ShowGetOutButton);
    GetOutButton->SetOn(false);
}

void BikeControlPanel::EnableControls(bool enabled) {
    for (const auto& stick : Joysticks) stick->SetEnabled(enabled);
    ButtonManager->SetEnabled(enabled);
}

TankControlPanel& TankControlPanel::Instance() {
    FindPanel(instance);
    return RequireInstance(instance, "TankControlPanel is not initialized");
}

MechControlPanel& MechControlPanel::Instance() {
    FindPanel(instance);
    return RequireInstance(instance, "MechControlPanel is not initialized");
}

void MechControlPanel::OnClose() {
    BoardedControlPanel::OnClose();
    // These buttons come on by request and not with OnOpen, so they are hidden here to be off at
    // the next opening.
    ShowRotationButtons(false);
}

void MechControlPanel::ShowRotationButtons(bool show) {
    RotateRight->SetOn(show);
    RotateLeft->SetOn(show);
}

Ref<HelicopterControlPanel> HelicopterControlPanel::Instance() {
    return FindPanel(instance);
}

}  // namespace game
