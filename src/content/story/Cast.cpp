/*
 * Paints the speakers' portraits out of flat shapes on a square of 100 by 100 units, with y
 * growing downwards. Portrait finds a name's row in a fixed table and hands it to PaintFace, which
 * lays backdrop, clothes, hair, skin, eyes and mouth over one another and leaves the headwear to
 * PaintHeadwear, last, so that it covers what lies beneath. An ink stays in use until the next is
 * chosen.
 */
#include "content/story/Cast.h"

#include "content/Palette.h"
#include "content/screens/IconPainter.h"
#include "content/screens/Icons.h"
#include "content/screens/Theme.h"

namespace game::content::Cast {
namespace {

using namespace Palette;

enum class Headwear { Visor, NurseCap, Goggles, PeakedCap, Bun, TopHat, None };

struct Face {
    std::string_view Name;
    Color Backdrop, Skin, Hair, Clothes;
    Headwear Top;
    float Smile;  ///< below 0, a frown
};

// The last row is the stranger, whom Portrait falls back on, so a new speaker's row goes above it.
constexpr Face Faces[] = {
    {Wren, Orange, Skins[1], White, Teal, Headwear::Visor, 4},
    {Odile, Rose, Skins[3], Hairs[0], White, Headwear::NurseCap, 3},
    {Bex, Ochre, Skins[0], Hairs[2], Denim, Headwear::Goggles, 5},
    {Holloway, PowderBlue, Skins[4], Hairs[4], Navy, Headwear::PeakedCap, 0},
    {Tamsin, Sage, Skins[2], Hairs[4], DarkLeaf, Headwear::Bun, 3},
    {Doldrum, Violet, Skins[0], Hairs[4], Black, Headwear::TopHat, -3},
    {"", Slate, Skins[2], Hairs[1], Grey, Headwear::None, 0},
};

void PaintHeadwear(IconPainter& p, const Face& face) {
    switch (face.Top) {
        case Headwear::Visor:
            // Four tufts that fan out from x = 48: the one at 35 has its tip at 29.8 and the one
            // at 65 at 71.8.
            for (const float x : {35.f, 45.f, 55.f, 65.f})
                p.Ink(face.Hair).Polygon({{x - 7, 32}, {x + (x - 48) * 0.4f, 11}, {x + 7, 32}}, 1);
            p.Ink(Black).Box({29, 41}, {71, 53}, 3);
            p.Ink(Yellow).Polygon({{35, 44}, {47, 46}, {46, 50}, {37, 50}}, 0.5f);
            p.Polygon({{65, 44}, {53, 46}, {54, 50}, {63, 50}}, 0.5f);
            break;
        case Headwear::NurseCap:
            p.Ink(White).Polygon({{33, 15}, {67, 15}, {64, 29}, {36, 29}}, 2);
            p.Ink(Teal).Line({{45, 22}, {55, 22}}, 3).Line({{50, 17}, {50, 27}}, 3);
            break;
        case Headwear::Goggles:
            p.Ink(Leather).Line({{30, 31}, {70, 31}}, 5).Disc({42, 29}, 7.5f).Disc({58, 29}, 7.5f);
            p.Ink(Cyan).Disc({42, 29}, 5).Disc({58, 29}, 5);
            break;
        case Headwear::PeakedCap:
            p.Ink(Navy).Polygon({{26, 20}, {50, 14}, {74, 20}, {69, 33}, {31, 33}}, 2);
            p.Ink(Black).Line({{31, 35}, {69, 35}}, 5).Ink(Gold).Star({50, 24}, 5, 5, 2.4f);
            p.Ink(face.Hair).Line({{42, 58}, {50, 56}, {58, 58}}, 4.5f);
            break;
        case Headwear::Bun:
            p.Ink(face.Hair).Disc({50, 17}, 9).Ink(Iron).Ring({42, 47}, 6, 1.5f).Ring({58, 47}, 6, 1.5f);
            break;
        case Headwear::TopHat:
            p.Ink(Black).Box({34, 5}, {66, 33}, 2).Line({{24, 34}, {76, 34}}, 5).Ink(Red).Box({34, 26}, {66, 31});
            p.Ink(Gold).Ring({58, 47}, 6, 1.6f).Line({{63, 51}, {66, 72}}, 1);
            break;
        case Headwear::None: break;
    }
}

void PaintFace(IconPainter& p, const Face& face) {
    p.Ink(face.Backdrop).Box({0, 0}, {100, 100});
    p.Ink(face.Clothes).Ellipse({50, 104}, {38, 29});
    p.Ink(face.Hair).Ellipse({50, 41}, {23, 21});
    p.Ink(face.Skin).Line({{50, 64}, {50, 77}}, 15).Ellipse({50, 50}, {19, 21}).Disc({30, 51}, 4).Disc({70, 51}, 4);
    p.Ink(Theme::Ink).Disc({42, 47}, 2.3f).Disc({58, 47}, 2.3f);
    // Only the two middle points move: a Smile of 5 lowers them from 61 to 64, which curves the
    // mouth up at its ends, and -3 raises them to 59.2.
    p.Line({{43, 61}, {47, 61 + face.Smile * 0.6f}, {53, 61 + face.Smile * 0.6f}, {57, 61}}, 2);
    PaintHeadwear(p, face);
}

}  // namespace

TexturePtr Portrait(std::string_view name) {
    // The search stops short of the last row and returns that end when nothing matches, so the
    // result can be dereferenced for any name.
    const Face& face = *std::ranges::find(std::begin(Faces), std::end(Faces) - 1, name, &Face::Name);
    return PaintIcon(
        "Portrait " + std::string(face.Name), [&](IconPainter& painter) { PaintFace(painter, face); }, 256);
}

}  // namespace game::content::Cast
