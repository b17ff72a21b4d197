#pragma once

namespace game::content {

/// Each adds the object "Shop" with the catalogue and its managers, the panels "Canvas/Shop" and "Canvas/Upgrades", and
/// the buttons that open them. After the scene's screens, and in the game after the hero.
void BuildMenuShop();
void BuildGameShop();

/// The room behind the shop's screen, which the game adds to itself.
void BuildShopRoomScene();

}  // namespace game::content
