#pragma once

#include "content/weapons/Weapons.h"
#include "engine/render/LineRenderer.h"

namespace game::content {

Color FlashColor(ShotSFXType type);

/// Shows each shot of an energy gun as a beam that thins away.
class ShotBeam : public Component {
public:
    ShotBeam(RangedWeapon& source, LineRenderer& beam);

private:
    void OnSwitchedOn() override;
    void OnLateFrame() override;
    void Show();

    Ref<RangedWeapon> gun;
    Ref<LineRenderer> line;
    float fullWidth;
    float shotTime = -Infinity;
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
