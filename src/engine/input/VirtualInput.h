#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Devices.h"

namespace engine {

enum class MouseMotion { None, X, Y, Wheel };

/// Lets keys or the mouse stand in for the on-screen control of a name. A name may have several bindings. Mouse buttons
/// and the X and Y motions count only while the cursor is locked, and a mouse button only for a press that began so:
/// one that began on the free cursor belongs to the screen until it goes up, and so does the second press of a
/// double-click whose first did. So does the second press of a key tapped twice whose first clicked a button.
struct KeyBinding {
    std::string_view Name;
    Key Positive = Key::None;  ///< also presses the button of that name
    Key Negative = Key::None;
    MouseMotion Motion = MouseMotion::None;  ///< X and Y as a share of the longer screen side per frame
    float Scale = 1;                         ///< of the motion
    bool NeedsControl = true;                ///< works only while a control of that name is registered
    bool NeedsLock = true;                   ///< false lets a free mouse count, unless a developer panel has it
    /// A screen's key (a panel's, a dialog's). While a control of its name is on, the key counts for no other name; a
    /// key that clicked a screen's button is the screen's until it goes up, and so is the second press of a quick
    /// double tap on it, which only these count.
    bool ForScreens = false;
};

/// How the keys that stand in for a control move its axis: out to full over `RiseSeconds`, back to 0 over
/// `FallSeconds`, and from one end to the other by way of 0, as a hand turns a wheel. 0 is at once.
struct KeyTravel {
    float RiseSeconds = 0;
    float FallSeconds = 0;

    bool IsInstant() const { return RiseSeconds <= 0 && FallSeconds <= 0; }
};

/// An on-screen control's hold on a named axis or button, from `Register` until `Unregister` or its own end. Where
/// several share a name, the latest whose value is not zero counts, and the keys travel as the latest asks.
class VirtualControl {
public:
    VirtualControl() = default;
    VirtualControl(const VirtualControl&) = delete;
    ~VirtualControl() { Unregister(); }

    /// Starts at 0.
    void Register(std::string_view controlName, KeyTravel keys = {});
    void Unregister();
    /// Does nothing while not registered.
    void Set(float newValue) { value = name.empty() ? 0 : newValue; }
    float Value() const { return value; }
    const KeyTravel& Keys() const { return keys; }

private:
    std::string name;
    float value = 0;
    KeyTravel keys;
};

/// Named axes and buttons. An unknown name reads as 0, or as not pressed.
namespace VirtualInput {

/// The bindings must outlive the run.
void SetBindings(std::span<const KeyBinding> bindings);

/// The on-screen value where it is not zero, else that of the bound keys or mouse. Keys travel as the control asks,
/// in real time, so a pause lets them go back to 0; in a frame they count where they stood on the whole over its time.
float Axis(std::string_view name);
float OnScreenAxis(std::string_view name);
bool HasControl(std::string_view name);

/// However short a press, it is held until a physics step has run in a later frame (one frame during a pause).
bool Button(std::string_view name);
/// In the frame of the press; inside physics steps, in the first step after it.
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);
void Press(std::string_view name);
void Release(std::string_view name);
/// The keys of that name that are down have done their work (they clicked its button): until they go up, they count
/// for no name, also for one whose control appears meanwhile. Where the name is a screen's (`KeyBinding::ForScreens`),
/// a second press of the key within a double-click of letting it go counts only for the screens' names.
void SpendKeys(std::string_view name);

/// For the engine: after the pointer events, and after each physics step.
void BeginFrame();
void EndStep();

}  // namespace VirtualInput
}  // namespace engine
