/*
 * Paints the tiles for walls and floors into one texture and lays them on meshes. The tiles stand
 * in a single column in the order of `Tile`, so a tile can repeat sideways, while above and below
 * it lies another. Four functions paint them through a `TilePainter`, later strokes covering
 * earlier ones, with alpha 0 marking glass. `AddTiles` picks a tile by its height in the column,
 * and walls and floors are built from it with one row of tiles to a quad.
 */
#include "content/city/model/Facades.h"

namespace game::content {
namespace {

using namespace Palette;

constexpr int TilePixels = 128;
// Counts on Planks being the last tile: one added after it would fall outside the texture.
constexpr int TileCount = int(Tile::Planks) + 1;

constexpr Color Tone(float brightness) {
    return {brightness, brightness, brightness};
}
constexpr Color WallTone = Tone(0.92f);  ///< leaves room for lighter trim

constexpr Color ShopInterior = Lerp(Leather, Ochre, 0.3f);

/// Paints one tile, in pixels from its bottom left corner. Panes have alpha 0.
class TilePainter {
public:
    // Tile 2 begins at pixel 2 * 128 * 128 = 32768. The painter keeps a bare pointer, so the
    // vector must already hold every tile and must not grow while it paints.
    TilePainter(std::vector<Rgba>& texture, Tile tile)
        : pixels(&texture[size_t(tile) * TilePixels * TilePixels]), dice(int(tile) + 1) {}

    // Right and top are exclusive. Rows are cut off at the tile's edges, since another tile lies
    // beyond them, but columns wrap round so that a pattern runs on where the tile repeats: from
    // -5 to 5 colours columns 123 to 127 and 0 to 4.
    void Fill(int left, int bottom, int right, int top, Color color) {
        for (int y = std::max(bottom, 0); y < std::min(top, TilePixels); ++y) {
            for (int x = left; x < right; ++x) pixels[y * TilePixels + (x + TilePixels) % TilePixels] = Pack(color);
        }
    }
    void Band(int bottom, int top, Color color) { Fill(0, bottom, TilePixels, top, color); }
    void Ground(Color color) { Band(0, TilePixels, color); }

    /// Staggered rows of bricks, slabs, boards or roof tiles, each in a slightly different shade.
    void Courses(int width, int height, Color color, Color joint, float unevenness) {
        Ground(joint);
        for (int y = 0; y < TilePixels; y += height) {
            // Odd rows start half a width to the left: bricks of 16 start at -8, and the half cut
            // off by the left edge comes back at the right. The width must divide 128 and the
            // number of rows must be even, or the bond breaks where tiles meet.
            for (int x = y / height % 2 * -width / 2, end = x + TilePixels; x < end; x += width) {
                Fill(x + 1, y + 1, x + width, y + height, color.Shaded(1 + dice.Between(-unevenness, unevenness)));
            }
        }
    }

    /// Glass that pales upwards, with a streak of light across it and the lintel's shadow on it.
    void Pane(int left, int bottom, int right, int top, Color glass, float streak = 0.13f) {
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                // The slant is constant along lines that climb two pixels for each one to the
                // right. At half height it is twice the distance from the left edge, so the
                // streaks cover columns 12 to 22 and 28 to 30 there.
                const int slant = (x - left) * 2 - (y - bottom) + (top - bottom) / 2;
                const bool shines = (slant > 22 && slant < 46) || (slant > 54 && slant < 62);
                Color color = Lerp(glass, PowderBlue,
                                   0.25f * InverseLerp(float(bottom), float(top), float(y)) + (shines ? streak : 0));
                if (y >= top - 4 || x < left + 2) color = color.Shaded(0.65f);
                Fill(x, y, x + 1, y + 1, color.WithAlpha(0));
            }
        }
    }

    /// A framed window in the middle of the tile, with a sill.
    void Window(int halfWidth, int bottom, int top, Color frame, int columns, int transom) {
        const int left = 64 - halfWidth;
        const int right = 64 + halfWidth;
        // Goes before the glass, which leaves 3 pixels of frame at the sides and the top and 2
        // below.
        Fill(left - 3, bottom - 2, right + 3, top + 3, frame);
        Pane(left, bottom, right, top, DarkGlass);
        // With a half width of 30 and 3 columns, the glass starts at 34 and the bars stand at 54
        // and 74. A single column has none.
        for (int bar = 1; bar < columns; ++bar) {
            const int x = left + 2 * halfWidth * bar / columns;
            Fill(x - 1, bottom, x + 1, top, frame);
        }
        Fill(left, transom - 1, right, transom + 1, frame);
        Fill(left - 6, bottom - 6, right + 6, bottom - 2, frame);
        Darken(left - 5, bottom - 9, right + 5, bottom - 6, 0.72f);
    }

    // Scales the pixels already there, so it has to come after the wall it shades. It neither
    // wraps nor cuts off as `Fill` does: the rectangle must lie inside the tile.
    void Darken(int left, int bottom, int right, int top, float factor) {
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x)
                pixels[y * TilePixels + x] = Pack(Unpack(pixels[y * TilePixels + x]).Shaded(factor));
        }
    }

    void Ribs() {
        Ground(WallTone);
        for (int x = 0; x < TilePixels; x += 16) {
            Fill(x, 0, x + 4, TilePixels, Tone(0.74f));
            Fill(x + 10, 0, x + 13, TilePixels, Tone(1));
        }
    }

    /// The frame and the glass that shop windows and doors share.
    void ShopFrame(int sill) {
        Ground(WallTone);
        Fill(8, 5, 120, sill - 4, Tone(0.72f));
        Pane(5, sill, 123, 98, ShopInterior);
        for (int x = 5; x < 123; x += 40) Pane(x, 102, x + 38, 122, DarkGlass, 0);
    }

    /// Something seen dimly through a pane.
    void Behind(int left, int bottom, int right, int top, Color color) {
        // Alpha 0 keeps it part of the glass. It must be painted after the pane, which would cover
        // it.
        Fill(left, bottom, right, top, Lerp(ShopInterior, color, 0.85f).WithAlpha(0));
    }

    void Goods() {
        for (int shelf : {24, 46, 68}) {
            Behind(10, shelf, 118, shelf + 2, Cream);
            // Steps are at least 11 and goods at most 10 wide, so neighbours do not touch. They
            // reach at most 16 above their shelf, short of the next one 22 higher.
            for (int x = 13; x < 108; x += dice.Roll(11, 16)) {
                Behind(x, shelf + 2, x + dice.Roll(6, 10), shelf + dice.Roll(8, 16),
                       dice.Pick(std::array{Ochre, Rose, Sage, Cream, Terracotta, Teal}));
            }
        }
    }

private:
    Rgba* pixels;
    Dice dice;
};

void PaintMasonry(std::vector<Rgba>& texture) {
    TilePainter red(texture, Tile::RedBrick);
    red.Courses(16, 8, Brick, Lerp(Brick, Limestone, 0.25f), 0.06f);
    red.Fill(36, 105, 92, 114, Limestone);
    red.Window(22, 34, 102, White, 2, 74);

    TilePainter brown(texture, Tile::BrownBrick);
    brown.Courses(16, 8, DarkBrick, DarkBrick.Shaded(0.85f), 0.08f);
    brown.Band(20, 26, Sandstone);
    brown.Fill(28, 103, 100, 110, Sandstone);
    brown.Fill(58, 103, 70, 115, Limestone);
    brown.Window(30, 32, 100, Cream, 3, 82);

    TilePainter shutters(texture, Tile::Shutters);
    shutters.Ground(WallTone);
    shutters.Window(18, 32, 102, Tone(1), 2, 80);
    for (int left : {24, 86}) {
        // The window's frame spans 43 to 85, so shutters at 24 to 42 and 86 to 104 leave a pixel
        // of wall on either side.
        shutters.Fill(left, 31, left + 18, 104, Lerp(Verdigris, PowderBlue, 0.2f));
        for (int y = 35; y < 100; y += 6) shutters.Darken(left + 2, y, left + 16, y + 2, 0.75f);
    }

    TilePainter plaster(texture, Tile::Plaster);
    plaster.Ground(WallTone);
    plaster.Band(2, 5, Tone(0.78f));
    plaster.Band(5, 11, Tone(1));
    plaster.Window(24, 34, 98, Tone(1), 2, 80);
    plaster.Fill(33, 106, 95, 111, Tone(1));
    plaster.Darken(35, 103, 93, 106, 0.75f);

    TilePainter piers(texture, Tile::StonePiers);
    piers.Ground(WallTone);
    for (int left : {18, 68}) {
        piers.Fill(left, 0, left + 42, TilePixels, Tone(0.6f));
        piers.Fill(left + 5, 8, left + 37, 24, Tone(0.72f));
        piers.Pane(left + 2, 34, left + 40, 120, Lerp(DarkGlass, Glass, 0.4f));
    }
    // Wraps round the edge, so that repeated tiles share a pier 10 wide, half of it from each.
    piers.Fill(-5, 0, 5, TilePixels, Tone(1));

    TilePainter siding(texture, Tile::Siding);
    siding.Courses(128, 8, WallTone, Tone(0.76f), 0.015f);
    siding.Window(22, 44, 100, Tone(1), 2, 72);
}

void PaintGlazing(std::vector<Rgba>& texture) {
    TilePainter blue(texture, Tile::BlueGlass);
    blue.Ground(Steel);
    for (int left : {2, 65}) {
        blue.Pane(left, 30, left + 61, 126, Glass, 0.06f);
        blue.Fill(left, 1, left + 61, 28, Glass.Shaded(0.8f));
    }

    TilePainter teal(texture, Tile::TealRibbon);
    teal.Ground(WallTone);
    teal.Pane(0, 32, 128, 124, TealGlass, 0.06f);
    for (int x : {0, 64}) teal.Fill(x - 1, 32, x + 1, 124, Iron);

    TilePainter dark(texture, Tile::DarkGrid);
    dark.Ground(Iron);
    dark.Pane(9, 22, 119, 124, Lerp(DarkGlass, Glass, 0.45f), 0.08f);
    dark.Fill(63, 22, 65, 124, Iron);
    dark.Fill(-5, 0, 5, TilePixels, WallTone);

    TilePainter band(texture, Tile::OfficeBand);
    band.Ground(WallTone);
    band.Band(38, 42, Tone(0.7f));
    for (int left : {12, 65}) band.Pane(left, 42, left + 51, 108, Lerp(DarkGlass, Glass, 0.7f));

    TilePainter lobby(texture, Tile::Lobby);
    lobby.Courses(64, 16, WallTone, Tone(0.78f), 0.02f);
    lobby.Fill(15, 3, 113, 111, Iron);
    for (int left : {17, 65}) {
        lobby.Pane(left, 6, left + 46, 76, Lerp(DarkGlass, Glass, 0.5f));
        lobby.Pane(left, 79, left + 46, 109, DarkGlass, 0);
    }
}

void PaintShopFronts(std::vector<Rgba>& texture) {
    TilePainter shop(texture, Tile::ShopWindow);
    shop.ShopFrame(22);
    shop.Goods();

    TilePainter cafe(texture, Tile::CafeWindow);
    cafe.ShopFrame(28);
    for (int x : {34, 94}) {
        cafe.Behind(x - 1, 82, x + 1, 96, Grey);
        cafe.Behind(x - 7, 75, x + 7, 82, Yellow);
        cafe.Behind(x - 16, 38, x + 16, 41, Cream);
        cafe.Behind(x - 2, 28, x + 2, 38, Cream);
        cafe.Behind(x + 4, 41, x + 9, 47, Rose);
    }
    cafe.Fill(62, 28, 66, 98, WallTone);

    TilePainter door(texture, Tile::ShopDoor);
    door.ShopFrame(22);
    // Covers the middle of the shop front and leaves strips of its window, from 5 to 28 and from
    // 100 to 123, beside the door.
    door.Fill(28, 0, 100, 98, WallTone);
    door.Fill(33, 0, 95, 92, Tone(0.55f));
    for (int left : {37, 66}) door.Pane(left, 12, left + 25, 87, ShopInterior);
    for (int left : {58, 67}) door.Fill(left, 36, left + 3, 52, Tone(1));
}

void PaintSheeting(std::vector<Rgba>& texture) {
    TilePainter(texture, Tile::Corrugated).Ribs();

    TilePainter clerestory(texture, Tile::Clerestory);
    clerestory.Ribs();
    clerestory.Fill(10, 50, 118, 98, Tone(0.5f));
    for (int left = 13; left < 115; left += 26) clerestory.Pane(left, 53, left + 24, 95, Glass.Shaded(0.8f), 0);

    TilePainter factory(texture, Tile::FactoryWindow);
    factory.Courses(64, 32, WallTone, Tone(0.7f), 0.04f);
    factory.Fill(20, 28, 108, 106, Tone(0.45f));
    // Three columns 28 apart and three rows 25 apart, each pane 2 pixels short of the next so that
    // the dark ground shows as bars.
    for (int left = 23; left < 105; left += 28) {
        for (int bottom = 31; bottom < 103; bottom += 25)
            factory.Pane(left, bottom, left + 26, bottom + 23, TealGlass.Shaded(0.7f), 0);
    }

    TilePainter(texture, Tile::Paving).Courses(32, 32, Tone(0.96f), Tone(0.84f), 0.025f);
    TilePainter(texture, Tile::Shingles).Courses(16, 16, WallTone, Tone(0.68f), 0.06f);
    TilePainter(texture, Tile::Planks).Courses(128, 8, WallTone, Tone(0.6f), 0.07f);
}

}  // namespace

TexturePtr PaintFacadeTexture() {
    std::vector<Rgba> pixels(TileCount * TilePixels * TilePixels);
    PaintMasonry(pixels);
    PaintGlazing(pixels);
    PaintShopFronts(pixels);
    PaintSheeting(pixels);
    auto texture = std::make_shared<Texture>(TilePixels, TileCount * TilePixels, std::move(pixels));
    // `AddTiles` uses sideways coordinates far beyond 1 and relies on this.
    texture->Repeats = true;
    return texture;
}

void AddTiles(MeshBuilder& mesh, Tile tile, const std::array<Vec3, 4>& corners, float repeats, Dice& dice) {
    constexpr float Margin = 1.0f / TilePixels;  ///< keeps the next tile from bleeding in
    // Which windows are lit goes by the whole part of u, so each row starts somewhere else.
    const float first = float(dice.Roll(0, 200));
    // Tile 3 runs from 3 + 1/128 to 4 - 1/128, over the tile count. The start is a whole number so
    // that the quad still begins at the tile's left edge.
    const Vec2 from(first, (float(tile) + Margin) / TileCount);
    const Vec2 to(first + repeats, (float(tile) + 1 - Margin) / TileCount);
    // The plain slot is set again, or whatever the mesh gets next would be drawn with the facade
    // material.
    mesh.Slot(FacadeSlot).Quad(corners[0], corners[1], corners[2], corners[3], from, to).Slot(PlainSlot);
}

void AddWall(MeshBuilder& mesh, Tile tile, Vec3 foot, Vec2 size, int storeys, Dice& dice, float bayWidth) {
    const Vec3 left(size.x / 2, 0, 0);
    const Vec3 rise(0, size.y / float(storeys), 0);
    for (int storey = 0; storey < storeys; ++storey) {
        const Vec3 bottom = foot + rise * float(storey);
        const Vec3 top = foot + rise * float(storey + 1);
        // Each storey is a quad of its own, since the texture cannot repeat a tile upwards. A wall
        // of 13 with bays of 4 gives 3.25, so 3 tiles are stretched to fill it and no window is
        // cut at a corner; a very narrow wall still gets one.
        AddTiles(mesh, tile, {bottom + left, top + left, top - left, bottom - left},
                 std::max(1.0f, Round(size.x / bayWidth)), dice);
    }
}

void AddFloorTiles(CityDraft& city, Tile tile, const Plot& plot, float height, Color color) {
    constexpr float TileSize = 4;
    // Rows run along the longer side and are stacked across the shorter. A plot of 40 by 9 gets 2
    // rows 4.5 deep with 10 repeats each. Repeats are not rounded: a length of 42 gives 10.5 and
    // ends in half a tile.
    const Compass across = plot.Size().x > plot.Size().y ? Compass::North : Compass::East;
    const float width = plot.Length(Turned(across, 1));
    const int rows = std::max(1, RoundToInt(width / TileSize));
    const Vec3 step = Raised(Towards(across) * width / float(rows), 0);
    Vec3 left = Raised(plot.Corner(Turned(across, -1)), height);
    Vec3 right = Raised(plot.Corner(Turned(across, 2)), height);

    Dice dice;
    MeshBuilder& mesh = city.MeshAt(Stratum::Ground, plot.Centre()).Paint(color);
    for (int row = 0; row < rows; ++row, left += step, right += step) {
        AddTiles(mesh, tile, {left, left + step, right + step, right}, plot.Length(across) / TileSize, dice);
    }
}

}  // namespace game::content
