/*
 * Turns an Escape press into a click on one button, guarded by a claim that is shared across
 * callers.
 */
#include "ui/panels/BackButton.h"

#include "engine/gui/Widgets.h"
#include "engine/input/Devices.h"

namespace game {

bool BackButton::ClaimKeyPress() {
    static PerRun<int> claimedFrame{-1};
    return std::exchange(*claimedFrame, Time::FrameCount()) != Time::FrameCount();
}

void BackButton::OnFrame() {
    if (!BackButtonsActive || !Keys::WentDown(Key::Escape) || buttons->back() != this) return;
    // Looking for the button first keeps a missing one from using up the claim.
    if (const auto button = Object().Find<Button>(); button && ClaimKeyPress()) button->Clicked();
}

}  // namespace game
