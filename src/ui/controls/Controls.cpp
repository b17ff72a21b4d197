/*
 * Forwards static calls and keeps no state of its own. The four reads go straight to the engine's
 * virtual input, while both ways of choosing a panel end in the scene's ControlsPanelManager,
 * which remembers what is open.
 */
#include "ui/controls/Controls.h"

#include "engine/input/VirtualInput.h"
#include "ui/controls/ControlsPanelManager.h"
#include "vehicles/VehicleType.h"

namespace game {

float Controls::GetAxis(std::string_view name) {
    return engine::VirtualInput::Axis(name);
}
bool Controls::GetButton(std::string_view name) {
    return engine::VirtualInput::Button(name);
}
bool Controls::GetButtonDown(std::string_view name) {
    return engine::VirtualInput::ButtonDown(name);
}
bool Controls::GetButtonUp(std::string_view name) {
    return engine::VirtualInput::ButtonUp(name);
}

void Controls::SetControlsByVehicle(VehicleType type) {
    // Motorbike maps to Moto and Bicycle to Bike, so the two enums can't be cast into each other.
    switch (type) {
        case VehicleType::Car: return SetControlsByType(ControlsType::Car);
        case VehicleType::Motorbike: return SetControlsByType(ControlsType::Moto);
        case VehicleType::Bicycle: return SetControlsByType(ControlsType::Bike);
        case VehicleType::Tank: return SetControlsByType(ControlsType::Tank);
        case VehicleType::Copter: return SetControlsByType(ControlsType::Copter);
        case VehicleType::Mech: return SetControlsByType(ControlsType::Mech);
        default: return;
    }
}

void Controls::SetControlsByType(ControlsType type) {
    // Needs a scene that holds the manager, since the reference is used without a test.
    ControlsPanelManager::Instance()->SwitchPanel(type);
}

void Controls::SetControlsSubPanel(ControlsType type, int index) {
    ControlsPanelManager::Instance()->SwitchSubPanel(type, index);
}

}  // namespace game
