#pragma once

#include "core/Game.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Pointer.h"
#include "engine/input/VirtualInput.h"

namespace game {

class JoyPad;
class TouchPad;

/// Holds the named button while its element is pressed. The key bound to that name works while it is active.
class ButtonHandler : public Component, public PressHandler {
public:
    std::string Name;

    void SetDownState(std::string_view name) { VirtualInput::Press(name); }
    void SetUpState(std::string_view name) { VirtualInput::Release(name); }
    void OnPointerDown(const PointerPtr&) override;
    void OnPointerUp(const PointerPtr&) override { LetGo(); }

private:
    void OnSwitchedOn() override { control.Register(Name); }
    void OnSwitchedOff() override;
    void LetGo();

    VirtualControl control;
    bool held = false;
};

/// An axis that buttons set, such as gas and brake.
class ControlButtonManager : public Component {
public:
    std::string AxisName = "Vertical";

    void SetAxis(float value) { axis.Set(value); }

private:
    void OnSwitchedOn() override { axis.Register(AxisName); }
    void OnSwitchedOff() override { axis.Unregister(); }

    VirtualControl axis;
};

/// Clicks the button beside it when the named button, or its key, is pressed; but not through a panel that covers it.
class InputButton : public Component {
public:
    std::string InputButtonName;

private:
    void OnSwitchedOn() override { control.Register(InputButtonName); }
    void OnSwitchedOff() override { control.Unregister(); }
    void OnFrame() override;

    VirtualControl control;
};

class ButtonOnDown : public Component, public PressHandler {
public:
    Event<> OnDownEvents;

    void OnPointerDown(const PointerPtr&) override { OnDownEvents(); }
};

class ButtonOnUp : public Component, public PressHandler {
public:
    Event<> OnUpEvents;

    void OnPointerUp(const PointerPtr&) override { OnUpEvents(); }
};

/// On the attack button: while a finger holds it the hero aims and fires, and that same finger steers the aim.
class LookControlsSwitcher : public Component, public PressHandler {
public:
    Ref<game::TouchPad> TouchPad;            ///< if empty: one below the parent
    Ref<game::JoyPad> JoyPad;                ///< if empty: the one beside it
    Ref<game::ButtonHandler> ButtonHandler;  ///< likewise
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    void OnPointerDown(const PointerPtr& pointer) override;
    void OnPointerUp(const PointerPtr&) override { ResertLookControlsSwitcher(); }
    void ResertLookControlsSwitcher();

private:
    void OnCreate() override;
    void OnSwitchedOff() override { ResertLookControlsSwitcher(); }
    void OnAppFocus(bool) override { ResertLookControlsSwitcher(); }

    bool held = false;
};

/// A developer's button that shows one of several cameras in turn.
class CameraSwitch : public Component {
public:
    std::vector<Ref<SceneObject>> objects;
    Ref<Text> text;

    void NextCamera();

private:
    void OnSwitchedOn() override { ShowName(); }
    void ShowName();

    std::size_t currentActiveObject = 0;
};

}  // namespace game
