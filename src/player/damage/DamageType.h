#pragma once

namespace game {

enum class DamageType {
    Instant,  ///< a plain kill, flying too high, a burnt-out car
    MeleeHit,
    Bullet,
    Explosion,
    Water,
    Collision,  ///< vehicles, heavy objects, hard landings
    Energy,     ///< the laser and the flame
    Net,
    Ballon,
    Bubble,
    Flank,  ///< the stealth take-down
};

}  // namespace game
