#pragma once

#include "weapons/explosions/Explosion.h"
#include "weapons/projectiles/Projectile.h"

namespace game::content {

enum class Blast {
    Grenade,
    Rocket,
    Shell,    ///< a tank's
    Vehicle,  ///< a wreck going up
    Smash,    ///< fists into the ground: dust and no fire
    Landing,  ///< the same, wider
};

TemplateOf<Explosion> ExplosionTemplate(Blast blast);

enum class Missile {
    Grenade,       ///< falls in an arc
    Rocket,        ///< flies straight
    Incendiary,    ///< the same, and leaves the ground burning
    Shell,         ///< a tank's
    HomingRocket,  ///< a `HomingProjectile`
};

TemplateOf<Projectile> ProjectileTemplate(Missile missile);

}  // namespace game::content
