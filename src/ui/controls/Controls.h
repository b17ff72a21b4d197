#pragma once

#include <string_view>

namespace game {

enum class VehicleType;

enum class ControlsType { None, Any, Character, OnFoot, OnFly, Car, Tank, Moto, Bike, Boat, Copter, Plane, Mech };

/// Where the hero and the vehicles read the player's axes and buttons by name, and choose the control panel.
class Controls {
public:
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// Kinds without a panel of their own change nothing.
    static void SetControlsByVehicle(VehicleType type);
    static void SetControlsByType(ControlsType type);
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace game
