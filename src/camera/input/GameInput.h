#pragma once

#include <optional>

#include "camera/input/InputFilter.h"
#include "camera/input/InputManager.h"

namespace game {

/// An input preset: a component on the hub's object that turns the devices into slot values once a frame.
class GameInput : public Component {
public:
    virtual InputPreset PresetType() const = 0;
    /// Whether the hub clears its slots before each fill.
    virtual bool ResetInputArray() const { return true; }
    virtual void UpdateInput(InputManager::Inputs& inputs) = 0;

    /// The nearest solid point under a screen position.
    static std::optional<Vec3> FindWaypointPosition(Vec2 mousePos);

protected:
    /// Leaves a disabled slot alone.
    static void SetInput(InputManager::Inputs& inputs, InputType type, InputManager::InputValue value);

    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0;  ///< seconds since the last middle click
};

/// The game's preset: the named axes and buttons of the control panels.
class ThirdPersonInput : public GameInput {
public:
    static constexpr const char* HorizontalName = "Horizontal";
    static constexpr const char* VerticalName = "Vertical";
    static constexpr const char* HorizontalRName = "Horizontal_R";
    static constexpr const char* VerticalRName = "Vertical_R";
    static constexpr const char* MouseXName = "Mouse X";
    static constexpr const char* MouseYName = "Mouse Y";
    static constexpr const char* ResetName = "Reset";
    static constexpr const char* AimName = "Aim";
    static constexpr const char* FireName = "Fire";
    static constexpr const char* CrouchName = "Crouch";
    static constexpr const char* WalkName = "Walk";
    static constexpr const char* JumpName = "Jump";
    static constexpr const char* SprintName = "Sprint";
    static constexpr const char* JabName = "Jab";
    static constexpr const char* CrossName = "Cross";
    static constexpr const char* ShootRopeName = "ShootRope";
    static constexpr const char* FlyName = "Fly";
    static constexpr const char* ActionName = "Action";

    /// This frame's turn on the camera axes.
    static Vec2 CameraAxes();
    /// This frame's push on the movement axes, before the smoothing.
    static Vec2 MoveAxes();

    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputManager::Inputs& inputs) override;
};

/// A preset whose values other code pushes, even into disabled slots. They hold until they are overwritten.
class CustomInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Custom; }
    bool ResetInputArray() const override { return false; }
    void UpdateInput(InputManager::Inputs&) override {}

    void OnPan(Vec2 pos) { Push(InputType::Pan, pos); }
    void OnZoom(float delta) { Push(InputType::Zoom, delta); }
    void OnRotate(Vec2 rot) { Push(InputType::Rotate, rot); }
    void OnMove(Vec2 axis) { Push(InputType::Move, axis); }
    void OnAim(bool aim) { Push(InputType::Aim, aim); }
    void OnFire(bool fire) { Push(InputType::Fire, fire); }
    void OnCrouch(bool val) { Push(InputType::Crouch, val); }
    void OnWalk(bool val) { Push(InputType::Walk, val); }
    void OnSprint(bool val) { Push(InputType::Sprint, val); }
    void OnJump(bool val) { Push(InputType::Jump, val); }
    void OnDie(bool val) { Push(InputType::Die, val); }
    void OnLaser(bool val) { Push(InputType::Laser, val); }
    void OnFlame(bool val) { Push(InputType::Flame, val); }
    /// Takes the point under the pointer, if there is one.
    void OnWaypoint();

private:
    static void Push(InputType type, InputManager::InputValue value);
};

}  // namespace game
