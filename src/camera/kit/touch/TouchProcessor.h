#pragma once

#include "core/Game.h"

namespace game::kit {

enum class TouchStatus { Invalid, Start, Stationary, Moving, End };
enum class MouseStatus { StartDown, Down, Up, None };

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
    /// From a touch screen.
    void ScanInput();
    /// From the mouse, whose left button is the first finger. Left Alt, held as the button goes down, puts down the
    /// second finger as well, which then stays where it came down until the key is let go.
    void UpdateTouchSim();

private:
    MouseStatus GetMouseStatus() const;

    Vec2 lastPosition;
    MouseStatus lastMouseStatus = MouseStatus::None;
};

/// Record i follows the finger whose identifier is i. Until a finger is seen, and unless the mouse already acts as one,
/// the mouse stands in for the fingers, so that the controls can be tried without a touch screen.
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
    bool fromMouse = true;
};

}  // namespace game::kit
