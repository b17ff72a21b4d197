#pragma once

#include "core/Game.h"

namespace game::kit {

enum class TouchStatus { Invalid, Start, Stationary, Moving, End };

/// The record of one finger. Positions are pixels from the bottom left.
class SimTouch {
public:
    static constexpr float MoveThreshold = 0.5f;  ///< pixels

    int FingerId = 0;
    TouchStatus Status = TouchStatus::Invalid;
    Vec2 Position;
    Vec2 StartPosition;
    Vec2 DeltaPosition;   ///< since the last move that counted
    float PressTime = 0;  ///< seconds

    bool IsValid() const { return Status != TouchStatus::Invalid; }
    void ScanInput();

private:
    Vec2 lastPosition;
};

/// Record i follows the finger whose identifier is i.
class TouchProcessor {
public:
    explicit TouchProcessor(int numberOfTouches);

    const std::vector<SimTouch>& GetTouches() const { return touches; }
    const SimTouch& GetTouch(int index) const { return touches.at(index); }
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    int GetActiveTouchCount() const;
    void ScanInput();

private:
    std::vector<SimTouch> touches;
};

}  // namespace game::kit
