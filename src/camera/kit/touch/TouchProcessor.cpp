/*
 * Turns screen touches, or the mouse standing in for them, into one status record per finger. The
 * processor picks the source at each scan and lets its records update themselves from it, so the
 * records are as fresh as the last scan. Both sources give a press the same life: Start, then
 * Stationary or Moving, then End, and Invalid one scan later.
 */
#include "camera/kit/touch/TouchProcessor.h"

#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/input/Devices.h"

namespace game::kit {
namespace {

constexpr Key SimulationKey = Key::LeftAlt;

}  // namespace

void SimTouch::ScanInput() {
    const auto touch = std::ranges::find(Touches::All(), FingerId, &Touch::Id);
    if (touch == Touches::All().end()) {
        // A finger that vanishes without a final phase still reports End for one scan, so that a
        // reader can see the release.
        Status = IsValid() && Status != TouchStatus::End ? TouchStatus::End : TouchStatus::Invalid;
        return;
    }

    Position = touch->Position;
    if (touch->Phase == TouchPhase::Began) {
        StartPosition = lastPosition = Position;
        PressTime = 0;
    }
    DeltaPosition = Position - lastPosition;
    if (touch->Phase != TouchPhase::Held) {
        Status = touch->Phase == TouchPhase::Began ? TouchStatus::Start : TouchStatus::End;
        return;
    }
    PressTime += Time::Delta();
    Status = Length(DeltaPosition) > MoveThreshold ? TouchStatus::Moving : TouchStatus::Stationary;
    // The reference point moves on just for moves that count, so slow drift adds up: at 0.3 pixels
    // a frame the first frame is Stationary, the second measures 0.6 and is Moving.
    if (Status == TouchStatus::Moving) lastPosition = Position;
}

MouseStatus SimTouch::GetMouseStatus() const {
    const bool isDown = lastMouseStatus == MouseStatus::StartDown || lastMouseStatus == MouseStatus::Down;
    if (isDown) return Keys::IsHeld(Key::MouseLeft) ? MouseStatus::Down : MouseStatus::Up;
    // A click on a developer's panel is no touch.
    return Keys::WentDown(Key::MouseLeft) && !DevPanel::HasMouse() ? MouseStatus::StartDown : MouseStatus::None;
}

void SimTouch::UpdateTouchSim() {
    // The second finger follows the mouse for the frame in which it comes down, and then stays there.
    const bool stays = FingerId != 0 && lastMouseStatus == MouseStatus::Down;
    MouseStatus status = MouseStatus::None;
    if (FingerId == 0) {
        status = GetMouseStatus();
    } else if (Keys::IsHeld(SimulationKey)) {
        // Once planted, the second finger ignores the mouse button; letting go of the key leaves
        // None, which ends it below.
        status = stays ? MouseStatus::Down : GetMouseStatus();
    }
    Position = stays ? lastPosition : Mouse::Position();
    DeltaPosition = Position - lastPosition;
    lastMouseStatus = status;

    switch (status) {
        case MouseStatus::StartDown:
            Status = TouchStatus::Start;
            StartPosition = lastPosition = Position;
            DeltaPosition = {};
            PressTime = 0;
            break;
        case MouseStatus::Down:
            PressTime += Time::Delta();
            Status = Length(DeltaPosition) > MoveThreshold ? TouchStatus::Moving : TouchStatus::Stationary;
            if (Status == TouchStatus::Moving) lastPosition = Position;
            break;
        case MouseStatus::Up: Status = TouchStatus::End; break;
        case MouseStatus::None:
            Status = IsValid() && Status != TouchStatus::End ? TouchStatus::End : TouchStatus::Invalid;
            break;
    }
}

TouchProcessor::TouchProcessor(int numberOfTouches) : touches(numberOfTouches) {
    for (int i = 0; i < numberOfTouches; ++i) touches[i].FingerId = i;
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::IsValid));
}

void TouchProcessor::ScanInput() {
    // Once false this stays false, so the first real touch retires the mouse for the life of the
    // processor.
    fromMouse = fromMouse && Touches::All().empty() && !App::Options().MouseIsFinger;
    for (SimTouch& touch : touches) fromMouse ? touch.UpdateTouchSim() : touch.ScanInput();
}

}  // namespace game::kit
