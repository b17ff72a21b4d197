#pragma once

#include "content/figures/Figure.h"
#include "shop/equipment/StuffHelper.h"

namespace game::content {

/// Gives the helper a dressable figure's renderers, and a placeholder on its bones for each accessory slot. A
/// placeholder is at its bone's joint and is not turned.
void AddDressingPoints(StuffHelper& helper, const Figure& figure);

}  // namespace game::content
