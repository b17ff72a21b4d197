#pragma once

namespace game::Modes {

/// The camera manager keeps at most one mode of each type.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig,
};

}  // namespace game::Modes
