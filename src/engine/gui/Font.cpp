/*
 * Turns UTF-8 text into letters, and letters into distance-field glyphs packed in one texture. A
 * glyph is painted when it is first asked for and then comes from a map, while advances are read
 * from the font and leave the sheet alone. The map and the pixels belong together, so a full sheet
 * drops both.
 */
#include "engine/gui/Font.h"

#include <stb_truetype.h>

#include <bit>
#include <fstream>
#include <map>

#include "engine/render/Texture.h"

namespace engine::Font {
namespace {

constexpr const char* Folder = "/usr/share/fonts/truetype/open-sans/";
constexpr const char* Files[] = {"OpenSans-Semibold.ttf", "OpenSans-Bold.ttf", "OpenSans-ExtraBoldItalic.ttf"};
constexpr float SheetFontSize = 48;
constexpr int Margin = 7;  ///< pixels of distance field around a glyph
constexpr int SheetSize = 1024;
// The text mesh scales its edges by `DistanceRange`, so the header has to follow a change of
// either constant.
static_assert(DistanceRange == Margin / SheetFontSize);

// `Info` points into `Bytes`, so the bytes must stay in place for as long as the font is used.
struct FontFile {
    std::string Bytes;
    stbtt_fontinfo Info{};

    void Load(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        Bytes.assign(std::istreambuf_iterator<char>(file), {});
        if (Bytes.empty() || !stbtt_InitFont(&Info, reinterpret_cast<const unsigned char*>(Bytes.data()), 0)) {
            Bytes.clear();
            throw std::runtime_error("The font " + path + " cannot be read: install the package fonts-open-sans");
        }
    }
};

const stbtt_fontinfo& InfoOf(Typeface face) {
    static FontFile fonts[std::size(Files)];
    const int index = static_cast<int>(face);
    if (fonts[index].Bytes.empty()) fonts[index].Load(std::string(Folder) + Files[index]);
    return fonts[index].Info;
}

/// Glyphs are packed in shelves. A full sheet starts afresh, and fills again with what is still in use.
struct GlyphSheet {
    Texture Picture{SheetSize, SheetSize, Rgba{255, 255, 255, 0}};
    std::map<std::pair<Typeface, char32_t>, Glyph> Glyphs;
    glm::ivec2 Pen;
    int ShelfHeight = 0;

    GlyphSheet() { Picture.Mipmaps = false; }

    glm::ivec2 Reserve(glm::ivec2 size) {
        // Starts a shelf above the tallest glyph of this one: with the pen at (1000, 0), a shelf
        // 50 high and a glyph 40 wide, 1040 passes 1024 and the pen goes to (0, 50).
        if (Pen.x + size.x > SheetSize) Pen = {0, Pen.y + std::exchange(ShelfHeight, 0)};
        if (Pen.y + size.y > SheetSize) *this = {};
        ShelfHeight = std::max(ShelfHeight, size.y);
        return std::exchange(Pen, Pen + glm::ivec2(size.x, 0));
    }

    Glyph Paint(const stbtt_fontinfo& info, char32_t letter) {
        glm::ivec2 size, offset;
        unsigned char* field =
            stbtt_GetCodepointSDF(&info, stbtt_ScaleForMappingEmToPixels(&info, SheetFontSize), letter, Margin, 128,
                                  128.f / Margin, &size.x, &size.y, &offset.x, &offset.y);
        // A letter without an outline, such as a space, has no field. Its empty glyph is
        // remembered too.
        if (!field) return {};
        const glm::ivec2 corner = Reserve(size);
        std::vector<Rgba>& pixels = Picture.Edit();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                pixels[(corner.y + y) * SheetSize + corner.x + x].a = field[(size.y - 1 - y) * size.x + x];
            }
        }
        stbtt_FreeSDF(field, nullptr);
        // `offset.y` counts downwards from the baseline: at -40 with 47 rows, the box runs from -7
        // to 40 before the division.
        return {Rect::FromSize(Vec2(offset.x, -offset.y - size.y) / SheetFontSize, Vec2(size) / SheetFontSize),
                Rect::FromSize(Vec2(corner) / float{SheetSize}, Vec2(size) / float{SheetSize})};
    }
};

GlyphSheet& TheSheet() {
    static GlyphSheet sheet;
    return sheet;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    constexpr char32_t Replacement = 0xfffd;
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char first = text[i++];
        const int length = std::countl_one(first);
        // The leading ones of the first byte give the length, and the bits after them start the
        // letter: C3 A9 has length 2, and 3 << 6 | 0x29 is E9.
        char32_t letter = first & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            letter = letter << 6 | (text[i++] & 0x3f);
        letters += missing > 0 || length == 1 || length > 4 ? Replacement : letter;
    }
    return letters;
}

float Advance(Typeface face, char32_t letter) {
    const stbtt_fontinfo& info = InfoOf(face);
    int advance = 0;
    stbtt_GetCodepointHMetrics(&info, letter, &advance, nullptr);
    return advance * stbtt_ScaleForMappingEmToPixels(&info, 1);
}

Glyph GlyphOf(Typeface face, char32_t letter) {
    GlyphSheet& sheet = TheSheet();
    if (const auto known = sheet.Glyphs.find({face, letter}); known != sheet.Glyphs.end()) return known->second;
    // Painted before the map is touched, since a full sheet replaces the map as well.
    const Glyph glyph = sheet.Paint(InfoOf(face), letter);
    return sheet.Glyphs[{face, letter}] = glyph;
}

const Texture& Sheet() {
    return TheSheet().Picture;
}

}  // namespace engine::Font
