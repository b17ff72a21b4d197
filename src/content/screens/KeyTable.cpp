#include "content/screens/KeyTable.h"

#include "content/screens/Ui.h"
#include "engine/input/VirtualInput.h"
#include "ui/controls/ControlButtons.h"
#include "ui/controls/MouseCapture.h"

namespace game::content {
namespace {

/// A panel's or a dialog's key: the second of two quick presses whose first clicked a button goes to them, and not to
/// play, so that Space tapped twice on the ">" that ends a dialog does not make him jump.
constexpr KeyBinding ForScreens(std::string_view name, Key key) {
    return {.Name = name, .Positive = key, .ForScreens = true};
}

/// A key works only while a control of its name is on, so one key serves several names. The first row of a name gives
/// its hint. "Reset" heals the hero and must stay without a key.
constexpr KeyBinding Bindings[] = {
    // Moving and looking
    {"Horizontal", Key::D, Key::A},
    {"Horizontal", Key::Right, Key::Left},
    {"Vertical", Key::W, Key::S},
    {"Vertical", Key::Up, Key::Down},
    {.Name = "Horizontal_R", .Motion = MouseMotion::X},
    {.Name = "Vertical_R", .Motion = MouseMotion::Y},
    {.Name = "Mouse X", .Motion = MouseMotion::X, .NeedsControl = false},
    {.Name = "Mouse Y", .Motion = MouseMotion::Y, .NeedsControl = false},
    // On foot
    {"Fire", Key::MouseLeft},
    {"Aim", Key::MouseRight},
    {"Jump", Key::Space},
    {"Crouch", Key::LeftCtrl},
    {"Sprint", Key::LeftShift},
    {"Walk", Key::LeftAlt},
    {"GetIn", Key::F},
    {"ShootRope", Key::E},
    {"SuperKick", Key::Q},
    {"Fly", Key::G},
    {"TakeDown", Key::V},
    {"Action", Key::T},
    {"Laser", Key::Digit1},
    {"Flame", Key::Digit2},
    {"Webthrow", Key::Digit3},
    {"Ballonthrow", Key::Digit4},
    {"Bubblethrow", Key::Digit5},
    // The hero's two melee inputs, which no on-screen control carries.
    {.Name = "Jab", .Positive = Key::Z, .NeedsControl = false},
    {.Name = "Cross", .Positive = Key::X, .NeedsControl = false},
    // In a vehicle
    {"GetOut", Key::F},
    {"Fire2", Key::MouseRight},
    {"Vertical_Heli", Key::Space, Key::LeftCtrl},
    {"Lean", Key::E, Key::Q},
    {"TurnRight", Key::E},
    {"TurnLeft", Key::Q},
    {"Radio", Key::N},
    // Panels
    ForScreens("Weapons", Key::Tab),
    ForScreens("BuyAmmo",
               Key::Y),  // not R: a player who takes R for a reload (the gun reloads by itself) would pay for it
    ForScreens("Map", Key::M),
    ForScreens("Shop", Key::B),
    ForScreens("Upgrades", Key::U),
    ForScreens("Missions", Key::J),
    ForScreens("Continue", Key::Space),
    ForScreens("Continue", Key::Return),
    ForScreens("Collect", Key::Return),  // not Space, or hurrying through a dialog would skip the reward after it
    ForScreens("Pause", Key::Escape),
    {.Name = "MapZoom", .Motion = MouseMotion::Wheel, .Scale = -6, .NeedsControl = false},
};

constexpr std::pair<Key, std::string_view> ShortNames[] = {
    {Key::MouseLeft, "LMB"}, {Key::MouseRight, "RMB"}, {Key::LeftShift, "Shift"}, {Key::LeftCtrl, "Ctrl"},
    {Key::LeftAlt, "Alt"},   {Key::Escape, "Esc"},     {Key::Return, "Enter"},
};

}  // namespace

void SetUpKeys() {
    VirtualInput::SetBindings(Bindings);
}

std::string_view KeyLabel(std::string_view name, float direction) {
    const auto binding = std::ranges::find(Bindings, name, &KeyBinding::Name);
    if (binding == std::end(Bindings)) throw std::invalid_argument(fmt::format("No key is bound to \"{}\"", name));
    const Key key = direction < 0 ? binding->Negative : binding->Positive;
    for (const auto& [shortened, label] : ShortNames) {
        if (shortened == key) return label;
    }
    return Keys::Name(key);
}

SceneObject& AddKeyHint(SceneObject& element, std::string_view name, float direction) {
    const std::string_view label = KeyLabel(name, direction);
    const Vec2 size(22 + 12.f * label.size(), 32);
    SceneObject& cap =
        Ui::Box(element, "KeyHint", Ui::Around(Anchor::Bottom, {0, -2}, size), Theme::Lettering, 8).Object();
    Ui::Label(cap, std::string(label), Ui::Fill(2), Ui::Heading.OfSize(22).In(Theme::Ink));
    cap.Add<DeviceFade>(0.f, 1.f);
    return cap;
}

void BindKey(Button& button, std::string_view name) {
    InputButton& input = button.Object().Add<InputButton>();
    input.InputButtonName = name;
    input.KeyName = KeyLabel(name);
    input.KeyHint = AddKeyHint(button.Object(), name);
}

}  // namespace game::content
