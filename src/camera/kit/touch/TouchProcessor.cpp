#include "camera/kit/touch/TouchProcessor.h"

#include "engine/input/Devices.h"

namespace game::kit {

void SimTouch::ScanInput() {
    const auto touch = std::ranges::find(Touches::All(), FingerId, &Touch::Id);
    if (touch == Touches::All().end()) {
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
    if (Status == TouchStatus::Moving) lastPosition = Position;
}

TouchProcessor::TouchProcessor(int numberOfTouches) : touches(numberOfTouches) {
    for (int i = 0; i < numberOfTouches; ++i) touches[i].FingerId = i;
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::IsValid));
}

void TouchProcessor::ScanInput() {
    for (SimTouch& touch : touches) touch.ScanInput();
}

}  // namespace game::kit
