#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}

namespace game {
class MiniMap;
}

/// What gives the city its life. All but the music belong to the game scene, after its camera and its screens.
namespace game::content {

/// For the menu and the game: the first one made plays on through the run.
void BuildMusic();
/// The ambient zones, and the radio with its display.
void BuildCitySounds();

/// The sun and its day, the clouds, the view under water, and the sights that move or shine.
void BuildSky(Camera& gameCamera);

/// The stations with their cutscenes, and the two panels that they need.
void BuildMetro(MiniMap& map);

}  // namespace game::content
