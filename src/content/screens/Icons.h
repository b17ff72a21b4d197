#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game::content {

class IconPainter;

/// A picture of the common set, painted on first use; an unknown name throws. All but "coin" and "gem" are white.
///   general:  play pause close check back next up down plus minus gear home cart map pin star lock trophy gift clock
///             info warning video music speaker power list flag person shirt upgrade dot pointer
///   values:   heart bolt coin gem shield skull ammo
///   actions:  fist kick jump crouch sprint walk aim crosshair rope fly land dagger transform laser flame net balloon
///             bubble pistol rocket enter exit radio steering turn-left turn-right
///   vehicles: car motorbike bicycle tank helicopter mech boat metro skateboard
TexturePtr Icon(std::string_view name);

/// A picture of your own, painted once per run and remembered under `name`.
TexturePtr PaintIcon(const std::string& name, const std::function<void(IconPainter&)>& paint, int pixels = 128);

}  // namespace game::content
