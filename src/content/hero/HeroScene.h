#pragma once

namespace game::content {

/// Stands the hero outside the hospital, and adds the object "PlayerServices" with his managers. After the city and the
/// camera rig.
void BuildHero();
/// Gives him and his managers their bars, buttons and crosshair, and adds the death screen. After the game's screens.
void BuildHeroScreens();

}  // namespace game::content
