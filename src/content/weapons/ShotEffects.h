#pragma once

#include "content/weapons/Weapons.h"
#include "engine/render/LineRenderer.h"

namespace game::content {

Color FlashColor(ShotSFXType type);

/// Draws each shot of an energy gun as a line in the colour of its `ShotSfx`.
void AddLaserTracer(RangedWeapon& gun, float width);

/// Keeps a muzzle on the face of whoever holds its weapon.
class EyeMuzzle : public Component {
public:
    Vec3 Offset;  ///< in the head's axes

private:
    void OnLateFrame() override;
};

/// Draws a streak behind a club or blade while it can hit.
class SwingTrail : public Component {
public:
    SwingTrail(TrailRenderer& streak, Collider& striker);

private:
    void OnFrame() override;

    Ref<TrailRenderer> trail;
    Ref<Collider> trigger;
};

/// Adds what shines on the hero: the rewards of his combos, and the sparks of his flight.
void AddHeroGlows(SceneObject& hero, const Figure& figure);

}  // namespace game::content
