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
/// One key may be offered by several buttons at once (a car's door and a board at his feet, or the board's way off):
/// the one shown last takes it, as the newest offer is the nearest thing to do, and only that one shows the key.
class InputButton : public Component {
public:
    std::string InputButtonName;
    std::string KeyName;       ///< buttons of one key compete for it, whatever their names; none: the name stands in
    Ref<SceneObject> KeyHint;  ///< optional: hidden while a later button takes the key

    /// Shows the button behind the offers of its key that are showing, as one that comes back by itself after a wait
    /// is no new offer: the door of the car he has just got out of, a few seconds later, leaves the key with the
    /// metro's entrance he got out at. One that is showing already keeps its place.
    static void ShowBehindOthers(SceneObject& button);

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;
    const std::string& SharedKey() const { return KeyName.empty() ? InputButtonName : KeyName; }
    /// Whether a button of the same key that was shown after this one takes it. `pressed`: only one that this press
    /// clicks, if it can reach it.
    bool GivesWayToALaterOne(bool pressed);

    VirtualControl control;
    static inline PerRun<std::vector<Ref<InputButton>>> shown;  ///< in the order in which they were switched on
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
