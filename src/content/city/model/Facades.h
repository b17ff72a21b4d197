#pragma once

#include "content/city/model/CityDraft.h"
#include "engine/render/Texture.h"

namespace game::content {

/// The tiles of the city's one texture. Each is a bay wide and a storey high, and repeats sideways. The paint tints
/// all but the panes; the brick and glass tiles bring their own colours.
enum class Tile {
    RedBrick,
    BrownBrick,
    Shutters,
    Plaster,
    StonePiers,
    BlueGlass,
    TealRibbon,
    DarkGrid,
    OfficeBand,
    ShopWindow,
    CafeWindow,
    ShopDoor,
    Lobby,
    Siding,
    Corrugated,
    Clerestory,
    FactoryWindow,
    Paving,
    Shingles,
    Planks,
};

inline constexpr float BayWidth = 3.1f;  ///< metres, roughly

TexturePtr PaintFacadeTexture();

/// A quad, given from its bottom left corner clockwise, that shows the tile so many times side by side, in the current
/// paint. The paint's alpha is the share of windows that are lit at night.
void AddTiles(MeshBuilder& mesh, Tile tile, const std::array<Vec3, 4>& corners, float repeats, Dice& dice);

/// Storeys of a wall on the plane z = `foot.z`, seen from +z, with a whole number of bays.
void AddWall(MeshBuilder& mesh, Tile tile, Vec3 foot, Vec2 size, int storeys, Dice& dice, float bayWidth = BayWidth);

/// Level rows of a tile, each running along the plot's longer side.
void AddFloorTiles(CityDraft& city, Tile tile, const Plot& plot, float height, Color color);

}  // namespace game::content
