#pragma once

#include "content/screens/Ui.h"

namespace engine {
class Camera;
}

namespace game {
class MiniMap;
}

namespace game::content {

/// Adds the map with its corner view, its panel and the landmarks' marks; the path line; and the screen marks, whose
/// `UIMarkManager` is on "Canvas" and knows the kinds "Kill", "Pickup", "Vehicle" and "Quest". Needs the game's
/// screens.
MiniMap& BuildMap(Camera& gameCamera);

struct MapSheet {
    Ui::Sheet Sheet;
    SceneObject& Side;  ///< a column beside the map
};
/// A panel with the full-screen view of the map, which can be dragged, pinched and tapped.
MapSheet AddMapSheet(MiniMap& map, std::string name, std::string title);
/// The size of a map view that shows the whole island to the water's edge, with its quay and pier, wherever in the
/// rectangle from `lowest` to `highest` (x and z) its middle is.
float MapSizeForTheIsland(Vec2 lowest, Vec2 highest);
/// A row of the column: a tinted badge and what it means.
void AddLegendLine(SceneObject& side, std::string_view icon, Color color, std::string meaning);
/// The same with a picture of its own.
void AddLegendLine(SceneObject& side, TexturePtr picture, Color color, std::string meaning);

}  // namespace game::content
