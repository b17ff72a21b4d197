#pragma once

#include <optional>

#include "content/Palette.h"
#include "core/Game.h"

namespace game::content {

/// Proportions, as factors of an average man's.
struct Physique {
    float Height = 1;  ///< scales the whole figure, and with it the length of its stride
    float Chest = 1;
    float Waist = 1;
    float Hips = 1;
    float Limbs = 1;
    bool Feminine = false;
    bool Machine = false;  ///< square sections, glossy plates, and lamps for a face

    bool operator==(const Physique&) const = default;
};

enum class HairStyle { Bald, Cropped, Quiff, Windswept, Curls, Mohawk, Bob, Long, Ponytail, Bun };
enum class Whiskers { None, Moustache, Goatee, Beard };
enum class Eyewear { None, Glasses, Shades, Visor };
enum class Headwear { None, Cap, BackwardsCap, PeakedCap, Beanie, Fedora, Stetson, Helmet, HardHat, Headband };
enum class Neckline { Crew, Collar, Open, Lapels, Hood };
enum class Sleeves { None, Short, Long };
enum class Legwear { Trousers, Shorts, Skirt };

/// Things worn on top, as bits.
namespace Gear {
enum : unsigned {
    Belt = 1 << 0,
    Tie = 1 << 1,
    Chain = 1 << 2,
    Badge = 1 << 3,
    Pouches = 1 << 4,
    Vest = 1 << 5,
    Backpack = 1 << 6,
    Overalls = 1 << 7,
    CoatTails = 1 << 8,
    Stripe = 1 << 9,
    Pauldrons = 1 << 10,
    Gauntlets = 1 << 11,
    KneePads = 1 << 12,
    Boots = 1 << 13,
    Scarf = 1 << 14,
    Chevrons = 1 << 15,
    FaceMask = 1 << 16,
    Scabbard = 1 << 17,
    Wheels = 1 << 18,
};
}

/// All that tells one figure from another. `Looks.h` has the cast.
struct Look {
    Physique Build{};
    Color Skin = Palette::Skins[1];
    HairStyle Hair = HairStyle::Cropped;
    Color HairColor = Palette::Hairs[1];
    Whiskers Face = Whiskers::None;
    Eyewear Eyes = Eyewear::None;
    Headwear Hat = Headwear::None;
    Color HatColor = Palette::DarkGrey;
    Color Top = Palette::Grey;
    Neckline Neck = Neckline::Crew;
    Sleeves Arms = Sleeves::Long;
    Color Under = Palette::White;  ///< the shirt under a jacket; armour plates
    Color Bottom = Palette::Denim;
    Legwear Legs = Legwear::Trousers;
    Color Shoes = Palette::Black;
    Color Accent = Palette::Red;  ///< tie, scarf, stripes, hat band, vest, backpack
    Color Lamps = Palette::Cyan;  ///< whatever glows
    std::optional<Color> Gloves{};
    unsigned Wears = 0;  ///< `Gear` bits

    bool Has(unsigned gear) const { return (Wears & gear) != 0; }
    bool operator==(const Look&) const = default;
};

}  // namespace game::content
