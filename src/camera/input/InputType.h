#pragma once

namespace game {

/// The slots of the input hub. A slot holds a bool unless it says otherwise.
enum class InputType {
    Pan,     ///< Vec2
    Zoom,    ///< float
    Rotate,  ///< Vec2: the turn of this frame, not a rate
    Move,    ///< Vec2
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,  ///< Vec3: a world point
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast,  ///< never written, and not the last
    Laser,
    Flame,
    Webthrow,
    Ballonthrow,
    Bubblethrow,
};

inline constexpr int InputTypeCount = static_cast<int>(InputType::Bubblethrow) + 1;

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

enum class InputGroup {
    CameraMove,  ///< `Pan` to `Aim`
    Character,   ///< `Fire` and all after it
    All,
    None,
};

}  // namespace game
