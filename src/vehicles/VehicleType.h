#pragma once

namespace game {

/// The numbers reach the animators as "VehicleType".
enum class VehicleType {
    None = -1,
    Car,
    Any,
    Motorbike,
    Bicycle,
    Tank,
    Copter,
    Boat,
    Plane,
    Mech,
    SkateBoard,
    HoverBoard,
    Gyro
};

/// The models. The message feed shows these names.
// clang-format off
enum class VehicleList {
    None, F80Guard, Pregunta, Alpine, SteelSnake, ZBird, Arancione, SkyRay, Cervo, Bike,
    MamasCar, Jeep, Van, Universal, Ambulance, Police, Helicopter, MotoCrosser, ShadowFighter, RateSpacer,
    Avalanche, Longcarr, Hammster, Taxi, Bigfoot, Spider, Steam, Skull, NimbusOver9K, HoneyBadger,
};
// clang-format on

enum class VehicleDoor { LeftDoor, RightDoor };

}  // namespace game
