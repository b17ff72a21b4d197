/*
 * Builds flat lettering, and boards that carry it, out of quads. A table gives each character as
 * strokes on a grid 4 wide and 6 high. AddSignBoard adds the board, sets the letters' paint and
 * calls AddLettering, which fits the text to the space and passes each glyph it finds to AddGlyph,
 * which adds one quad per stroke segment. Paint is state held by the mesh, so it has to be set
 * before the letters are added.
 */
#include "content/city/model/Lettering.h"

namespace game::content {
namespace {

constexpr float GlyphWidth = 4;
constexpr float GlyphHeight = 6;
constexpr float Advance = 6;
constexpr float StrokeWidth = 1.05f;

/// Each word is one stroke: a run of points, each a digit across (0 to 4) and a digit up (0 to 6).
const std::map<char, std::string_view> Glyphs{
    {'A', "002640 1232"},
    {'B', "00063645443303 3342413000"},
    {'C', "461605011040"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "4616050110404323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "46160504133342413000"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610243046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'1', "152620 1030"},
    {'2', "05163645440040"},
    {'4', "30360242"},
    {'7', "064610"},
    {'+', "0343 2125"},
    {'-', "1333"},
};

/// `place` turns a point of the glyph's grid into one of the mesh.
void AddGlyph(MeshBuilder& mesh, std::string_view strokes, const std::function<Vec3(Vec2)>& place) {
    const auto pointAt = [&](size_t at) { return Vec2(strokes[at] - '0', strokes[at + 1] - '0'); };
    for (size_t at = 0; at + 3 < strokes.size();) {
        // A space after a point ends the stroke. In "0006 4046" the pass at 0 joins 00 to 06, the
        // pass at 2 meets the space and jumps to 5, and that pass joins 40 to 46.
        if (strokes[at + 2] == ' ') {
            at += 3;
            continue;
        }
        const Vec2 along = Normalized(pointAt(at + 2) - pointAt(at)) * (StrokeWidth / 2);
        const Vec2 left(-along.y, along.x);
        // Slanting strokes overshoot less, or their corners would stick out of the letter.
        const Vec2 overshoot = along * (along.x == 0 || along.y == 0 ? 1.0f : 0.3f);
        const Vec2 from = pointAt(at) - overshoot;
        const Vec2 to = pointAt(at + 2) + overshoot;
        mesh.Quad(place(from - left), place(from + left), place(to + left), place(to - left));
        at += 2;
    }
}

}  // namespace

void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, float maxWidth) {
    const float width = Advance * float(text.size() - 1) + GlyphWidth;
    // Strokes stick out by half their width on each side, hence the added StrokeWidth. Twelve
    // characters are 70 wide, so a height of 1.24 and a maxWidth of 13.68 give min(0.176, 0.193) =
    // 0.176.
    const float scale = std::min(height / (GlyphHeight + StrokeWidth), maxWidth / (width + StrokeWidth));
    for (size_t i = 0; i < text.size(); ++i) {
        const auto glyph = Glyphs.find(char(std::toupper(static_cast<unsigned char>(text[i]))));
        // A character without a glyph, such as a space, still takes up its Advance and so leaves a
        // gap.
        if (glyph == Glyphs.end()) continue;
        // The x falls as the text runs on, because a reader on the +z side has -x on the right.
        // For two letters width is 10: the first spans 5 to 1, the second -1 to -5.
        AddGlyph(mesh, glyph->second, [&](Vec2 point) {
            return centre + Vec3(width / 2 - Advance * float(i) - point.x, point.y - GlyphHeight / 2, 0) * scale;
        });
    }
}

void AddSignBoard(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, Color board, Color letters) {
    mesh.Paint(board).Box(centre, {size, SignBoardThickness});
    mesh.Paint(letters).Glow(letters.Shaded(0.7f));
    AddLettering(mesh, text, centre + Vec3(0, 0, SignBoardThickness / 2 + 0.04f), size.y * 0.62f, size.x * 0.9f);
}

}  // namespace game::content
