/*
 * Holds the cast as constant `Look` values, grouped by faction. Named colours and physiques feed
 * four builders, for looks that share an outfit; the other looks are written out field by field.
 * Each public function fills its static storage on the first call and returns a reference or span
 * to it from then on, so results stay valid after the call and a span's size follows the number of
 * rows. A field that a row leaves out keeps its default from `Look`, so changing a default there
 * changes rows here.
 */
#include "content/figures/Looks.h"

namespace game::content::Looks {
namespace {

using namespace Gear;
using enum HairStyle;
using namespace Palette;

// clang-format off
constexpr Color Fair = Skins[0] * Color{0.93f, 0.9f, 0.9f}, Tan = Skins[1], Bronze = Skins[2], Brown = Skins[3], Dark = Skins[4];
constexpr Color Raven = Hairs[0], Chestnut = Hairs[1], Ginger = Hairs[2], Blond = Hairs[3], Silver = Hairs[4];
// `Charcoal` is another name for `Iron`, so the two match wherever they meet. `Uniform` lies three
// tenths of the way from `Blue` to `PowderBlue`.
constexpr Color Charcoal = Iron, Uniform = Lerp(Blue, PowderBlue, 0.3f), Purple = Violet.Shaded(0.75f), Crimson = Red.Shaded(0.78f), Lime = LightLeaf.Shaded(1.1f);

//                          height chest  waist  hips   limbs
constexpr Physique Average {0.97f, 1,     1,     1,     1};
constexpr Physique Lean    {0.98f, 0.92f, 0.88f, 0.94f, 0.88f};
// Height scales breadth as well, since it applies to the whole figure: a waist of 1.42 at height
// 0.95 comes to about 1.35.
constexpr Physique Stout   {0.95f, 1.12f, 1.42f, 1.2f,  1.14f};
constexpr Physique Brawny  {1.01f, 1.18f, 1.04f, 1.04f, 1.22f};
constexpr Physique Athlete {1,     1.14f, 0.9f,  0.96f, 1.12f};
// The sixth value sets `Feminine`; the builds that stop at five values leave both flags false.
constexpr Physique Slender {0.92f, 0.82f, 0.76f, 1,     0.78f, true};
constexpr Physique Curvy   {0.9f,  0.94f, 1,     1.16f, 0.92f, true};
// The flags go by position, so `false` has to be written out to reach `Machine` in seventh place.
constexpr Physique Chassis {1,     1.4f,  1.15f, 1.15f, 1.45f,  false, true};

// The tie takes `Accent`, so it is navy like the cap and trousers. `Under` and `Gloves` are not
// set: the shirt colour stays white and the hands bare. The bits come to 1 + 16 + 8 + 2 = 27.
Look Officer(Physique build, Color skin, HairStyle hair, Color hairColor, Whiskers face, Eyewear eyes) {
    return {.Build = build, .Skin = skin, .Hair = hair, .HairColor = hairColor, .Face = face, .Eyes = eyes, .Hat = Headwear::PeakedCap, .HatColor = Navy,
            .Top = Uniform, .Neck = Neckline::Collar, .Arms = Sleeves::Short, .Bottom = Navy, .Shoes = Black, .Accent = Navy, .Wears = Belt | Pouches | Badge | Tie};
}

// `gear` adds to the common kit and cannot take from it: the kit is 32 + 8192 + 4096 = 12320, and
// `Backpack` makes it 12384. Pass 0 for the kit alone. Hair is not a parameter, so it stays
// cropped in the default colour.
Look Soldier(Color skin, Whiskers face, Eyewear eyes, unsigned gear) {
    return {.Build = Brawny, .Skin = skin, .Face = face, .Eyes = eyes, .Hat = Headwear::Helmet, .HatColor = Olive.Shaded(0.8f), .Top = Olive, .Under = Olive.Shaded(0.55f),
            .Bottom = Olive.Shaded(1.1f), .Shoes = Leather.Shaded(0.7f), .Accent = Olive.Shaded(0.7f), .Gloves = Black, .Wears = Vest | Boots | KneePads | gear};
}

// `coat` colours the hat as well as the coat. `Under` keeps its default white, against which the
// crimson tie shows. `skin` and `coat` are both colours, so swapping them still compiles.
Look Mobster(Physique build, Color skin, Color coat, Whiskers face, Eyewear eyes) {
    return {.Build = build, .Skin = skin, .HairColor = Raven, .Face = face, .Eyes = eyes, .Hat = Headwear::Fedora, .HatColor = coat, .Top = coat,
            .Neck = Neckline::Lapels, .Bottom = Black, .Shoes = Black, .Accent = Crimson, .Gloves = Black, .Wears = Tie | CoatTails};
}

// All four parameters are colours, so only their order tells them apart, and a mix-up compiles.
// `paint` covers both the body and the shoes, while `plates` goes to `Under`, which colours
// armour. Skin and gloves share `Charcoal`, whatever the paint.
Look Robot(Color paint, Color plates, Color accent, Color lamps) {
    return {.Build = Chassis, .Skin = Charcoal, .Top = paint, .Arms = Sleeves::None, .Under = plates, .Bottom = DarkGrey, .Shoes = paint, .Accent = accent,
            .Lamps = lamps, .Gloves = Charcoal, .Wears = Pauldrons | Gauntlets | KneePads | Boots | Wheels};
}

}  // namespace

// Fields must be named in the order in which `Look` declares them, here and in every row below, or
// the code does not compile. `Accent` gives the scarf its orange.
const Look& Hero() {
    static const Look look{.Build = Athlete, .Skin = Tan, .Hair = Windswept, .HairColor = White, .Eyes = Eyewear::Visor, .Top = Teal,
                           .Under = White, .Bottom = Navy, .Shoes = White, .Accent = Orange, .Lamps = Yellow,
                           .Gloves = Navy, .Wears = Belt | Pauldrons | Gauntlets | Boots | Scarf | Chevrons};
    return look;
}

// Rows without `.Hair` are cropped, as the third is, and rows without `.Accent` get red. The ninth
// sets `Accent` to orange for the sake of its vest. Each row differs from the others, so each
// costs a mesh of its own once it is worn.
std::span<const Look> Citizens() {
    static const Look looks[] = {
        {.Build = Average, .Skin = Fair, .Hair = Quiff, .HairColor = Chestnut, .Top = Terracotta, .Arms = Sleeves::Short, .Bottom = Denim, .Shoes = White, .Accent = White, .Wears = Stripe},
        {.Build = Slender, .Skin = Tan, .Hair = Long, .HairColor = Raven, .Top = Ochre, .Arms = Sleeves::None, .Bottom = Ochre, .Legs = Legwear::Skirt, .Shoes = Leather, .Wears = Belt},
        {.Build = Lean, .Skin = Dark, .HairColor = Raven, .Eyes = Eyewear::Glasses, .Top = Slate, .Neck = Neckline::Lapels, .Bottom = Slate, .Shoes = Leather, .Accent = Crimson, .Wears = Tie},
        {.Build = Slender, .Skin = Fair, .Hair = Ponytail, .HairColor = Blond, .Top = Blossom, .Arms = Sleeves::Short, .Bottom = Charcoal, .Legs = Legwear::Shorts, .Shoes = Shallows},
        {.Build = Stout, .Skin = Tan, .Hair = Bald, .HairColor = Silver, .Face = Whiskers::Moustache, .Top = Sage, .Neck = Neckline::Collar, .Arms = Sleeves::Short, .Bottom = Khaki, .Legs = Legwear::Shorts, .Shoes = Leather, .Wears = Belt},
        {.Build = Curvy, .Skin = Brown, .Hair = Curls, .HairColor = Raven, .Top = Verdigris, .Neck = Neckline::Open, .Bottom = Denim, .Shoes = White},
        {.Build = Lean, .Skin = Bronze, .HairColor = Raven, .Hat = Headwear::Cap, .HatColor = RoofTile, .Top = Steel, .Neck = Neckline::Hood, .Bottom = Charcoal, .Shoes = RoofTile, .Accent = Ochre, .Wears = Backpack},
        {.Build = Slender, .Skin = Fair, .Hair = Bob, .HairColor = Ginger, .Top = Glass, .Neck = Neckline::Lapels, .Bottom = Charcoal, .Legs = Legwear::Skirt, .Shoes = Black},
        {.Build = Brawny, .Skin = Brown, .HairColor = Raven, .Face = Whiskers::Goatee, .Hat = Headwear::HardHat, .HatColor = Yellow, .Top = Grey, .Arms = Sleeves::Short, .Bottom = Denim, .Shoes = Leather, .Accent = Orange, .Wears = Vest | Boots},
        {.Build = Curvy, .Skin = Fair, .Hair = Bun, .HairColor = Silver, .Eyes = Eyewear::Glasses, .Top = Rose, .Neck = Neckline::Open, .Bottom = Bark, .Legs = Legwear::Skirt, .Shoes = Leather},
        {.Build = Average, .Skin = Fair, .HairColor = Ginger, .Face = Whiskers::Beard, .Hat = Headwear::Beanie, .HatColor = TealGlass, .Top = Wood, .Neck = Neckline::Open, .Bottom = Charcoal, .Shoes = Leather},
        {.Build = Slender, .Skin = Bronze, .Hair = Long, .HairColor = Chestnut, .Eyes = Eyewear::Shades, .Top = Sandstone, .Neck = Neckline::Open, .Under = Black, .Bottom = Black, .Shoes = Leather, .Wears = CoatTails | Boots},
    };
    return looks;
}

// The last row is written out because `Officer` always gives a peaked cap and short sleeves. This
// one has a helmet, and long sleeves by leaving `Arms` at its default.
std::span<const Look> Police() {
    static const Look looks[] = {
        Officer(Average, Fair, Cropped, Chestnut, Whiskers::Moustache, Eyewear::Shades),
        Officer(Brawny, Dark, Cropped, Raven, Whiskers::None, Eyewear::None),
        Officer(Slender, Bronze, Ponytail, Raven, Whiskers::None, Eyewear::None),
        {.Build = Brawny, .Skin = Tan, .Eyes = Eyewear::Shades, .Hat = Headwear::Helmet, .HatColor = Navy, .Top = Navy, .Under = Black, .Bottom = Navy, .Shoes = Black, .Accent = Black, .Gloves = Black, .Wears = Vest | Badge | Boots | KneePads},
    };
    return looks;
}

// The last argument is what sets each one's equipment apart: a backpack, pouches or a face mask
// over the same kit.
std::span<const Look> Soldiers() {
    static const Look looks[] = {
        Soldier(Fair, Whiskers::None, Eyewear::None, Backpack),
        Soldier(Brown, Whiskers::Moustache, Eyewear::None, Pouches),
        Soldier(Tan, Whiskers::None, Eyewear::Shades, FaceMask),
    };
    return looks;
}

// Purple marks the gang, so each row wears it somewhere: on the top, on the headband and trousers,
// or on the beanie, shoes and stripe. Keep it in any row you add.
std::span<const Look> StreetGang() {
    static const Look looks[] = {
        {.Build = Average, .Skin = Fair, .Hat = Headwear::BackwardsCap, .HatColor = Black, .Top = Purple, .Neck = Neckline::Hood, .Bottom = Charcoal, .Shoes = White, .Accent = Black, .Wears = FaceMask | Chain},
        {.Build = Brawny, .Skin = Bronze, .Hair = Bald, .HairColor = Raven, .Face = Whiskers::Goatee, .Hat = Headwear::Headband, .HatColor = Purple, .Top = White, .Arms = Sleeves::None, .Bottom = Purple, .Shoes = White, .Wears = Chain},
        {.Build = Lean, .Skin = Brown, .HairColor = Raven, .Hat = Headwear::Beanie, .HatColor = Purple, .Top = Black, .Neck = Neckline::Hood, .Bottom = Denim, .Legs = Legwear::Shorts, .Shoes = Purple, .Accent = Purple, .Wears = FaceMask | Stripe},
    };
    return looks;
}

// `Accent` is left out, so the hat bands come out in the default red.
std::span<const Look> Rednecks() {
    static const Look looks[] = {
        {.Build = Stout, .Skin = Fair, .HairColor = Ginger, .Face = Whiskers::Beard, .Hat = Headwear::Stetson, .HatColor = Sand, .Top = Brick, .Arms = Sleeves::Short, .Bottom = Denim, .Shoes = Leather, .Wears = Overalls | Boots},
        {.Build = Lean, .Skin = Tan, .Hair = Bob, .HairColor = Blond, .Face = Whiskers::Moustache, .Hat = Headwear::Cap, .HatColor = DarkLeaf, .Top = White, .Arms = Sleeves::None, .Bottom = Denim, .Shoes = Leather, .Wears = Overalls | Boots},
        {.Build = Brawny, .Skin = Tan, .Face = Whiskers::Beard, .Hat = Headwear::Stetson, .HatColor = Leather, .Top = Brick, .Neck = Neckline::Open, .Arms = Sleeves::None, .Bottom = Denim, .Shoes = Leather, .Wears = Belt | Boots},
    };
    return looks;
}

// The second coat is black, so that figure's hat, coat, trousers, shoes and gloves are all one
// colour, broken by the tie and the shirt.
std::span<const Look> Mafia() {
    static const Look looks[] = {
        Mobster(Average, Bronze, Charcoal, Whiskers::Moustache, Eyewear::None),
        Mobster(Brawny, Fair, Black, Whiskers::None, Eyewear::Shades),
        Mobster(Lean, Tan, Leather.Shaded(0.8f), Whiskers::Goatee, Eyewear::None),
    };
    return looks;
}

const Look& MafiaBoss() {
    static const Look look{.Build = {1.08f, 1.25f, 1.5f, 1.25f, 1.25f}, .Skin = Bronze, .HairColor = Silver, .Face = Whiskers::Goatee, .Eyes = Eyewear::Shades,
                           .Hat = Headwear::Fedora, .HatColor = White, .Top = Crimson.Shaded(0.6f), .Neck = Neckline::Lapels, .Under = Black, .Bottom = White,
                           .Shoes = Leather, .Accent = Gold, .Wears = Chain | CoatTails};
    return look;
}

// Crimson and a scabbard are common to all three. The third wears the colour as its top, the
// others as shirt and accent.
std::span<const Look> Yakuza() {
    static const Look looks[] = {
        {.Build = Lean, .Skin = Fair, .Hair = Quiff, .HairColor = Raven, .Eyes = Eyewear::Shades, .Top = White, .Neck = Neckline::Lapels, .Under = Crimson, .Bottom = White, .Shoes = Black, .Accent = Crimson, .Wears = Scabbard},
        {.Build = Athlete, .Skin = Tan, .Hair = Bun, .HairColor = Raven, .Face = Whiskers::Goatee, .Hat = Headwear::Headband, .HatColor = Crimson, .Top = White, .Neck = Neckline::Open, .Arms = Sleeves::None, .Under = Crimson, .Bottom = Black, .Shoes = Black, .Accent = Crimson, .Wears = Scabbard | Belt},
        {.Build = Slender, .Skin = Fair, .Hair = Ponytail, .HairColor = Raven, .Top = Crimson, .Neck = Neckline::Lapels, .Bottom = White, .Shoes = Black, .Accent = Black, .Wears = Scabbard | Boots | FaceMask},
    };
    return looks;
}

// `Hat` is left out, which means none, so the lime mohawks stay uncovered. `Accent` repeats the
// lime, and `Under` gives grey to the armour plates.
std::span<const Look> Outlaws() {
    static const Look looks[] = {
        {.Build = Brawny, .Skin = Fair, .Hair = Mohawk, .HairColor = Lime, .Top = Black, .Arms = Sleeves::None, .Under = Grey, .Bottom = Bark, .Shoes = Black, .Accent = Lime, .Wears = Pauldrons | Boots | Belt | Stripe},
        {.Build = Lean, .Skin = Brown, .Hair = Mohawk, .HairColor = Lime, .Eyes = Eyewear::Shades, .Top = Charcoal, .Under = Grey, .Bottom = Black, .Shoes = Black, .Accent = Lime, .Wears = Gauntlets | KneePads | Boots | FaceMask},
    };
    return looks;
}

// The second robot's plates are `Iron`, the same colour as the `Charcoal` of its skin and gloves,
// so they blend in where the chrome of the others stands out.
std::span<const Look> Robots() {
    static const Look looks[] = {
        Robot(Teal, Chrome, Orange, Yellow),
        Robot(Crimson, Iron, Steel, Ember),
        Robot(Navy, Chrome, Uniform, Cyan),
    };
    return looks;
}
// clang-format on

}  // namespace game::content::Looks
