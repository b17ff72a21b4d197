// Clothes: whole outfits, and what goes on the head in place of the hero's hair.

#include "content/MadeOnce.h"
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/DressingPoints.h"
#include "content/figures/Looks.h"
#include "core/util/EnumNames.h"
#include "engine/render/MeshBuilder.h"
#include "shop/items/GameItemSkin.h"

namespace game::content {
namespace {

using namespace Gear;
using namespace Palette;
using Stat = StatsList;

// One item on sale, which AddClothes turns into a GameItemClothes. The tables fill the members by
// position, so their order here is part of the tables' format.
struct ClothesRow {
    Listing Offer;
    Look Style;  ///< its build and skin are replaced by the hero's
    std::vector<StatAttribute> Bonuses;
};

// clang-format off
std::vector<ClothesRow> Outfits() {
    // The flags are joined into one mask, so a row can wear the set as it is or add to it, as Suit
    // | KneePads | Chain does. A change here alters each outfit that names Suit. In the rows
    // below, the named fields must keep the order in which Look declares them, and a field that is
    // left out keeps its default.
    constexpr unsigned Suit = Belt | Pauldrons | Gauntlets | Boots | Scarf | Chevrons;
    return {
        {{ItemId::Tracksuit, "Tracksuit", Coins(500), "Made for running, and for looking as if you might."},
         {.Top = Red, .Neck = Neckline::Hood, .Bottom = Black, .Shoes = White, .Accent = White, .Wears = Stripe},
         {{Stat::Stamina, 15}}},
        {{ItemId::Courier, "Courier", Coins(1200, 2), "Nobody stops a man with a parcel."},
         {.Top = Yellow, .Neck = Neckline::Collar, .Arms = Sleeves::Short, .Under = Black, .Bottom = Navy, .Legs = Legwear::Shorts, .Shoes = Cyan, .Accent = Blue, .Gloves = Black, .Wears = Backpack | KneePads | Belt},
         {{Stat::Stamina, 20}, {Stat::DrivingMaxSpeed, 0.05f}}},
        {{ItemId::Mechanic, "Mechanic", Coins(2000, 3), "Every engine runs better for the one who dresses the part."},
         {.Top = White, .Arms = Sleeves::Short, .Bottom = Orange, .Shoes = Leather, .Accent = Orange, .Gloves = Ochre, .Wears = Overalls | Boots | Pouches},
         {{Stat::CarAcceleration, 0.15f}, {Stat::Health, 20}}},
        {{ItemId::BlackTie, "Black tie", Coins(4000, 4), "A steady hand comes with the tailoring."},
         {.Top = Black, .Neck = Neckline::Lapels, .Bottom = Black, .Shoes = Black, .Accent = Red, .Gloves = White, .Wears = Tie | CoatTails},
         {{Stat::ScatterBullets, -0.15f}, {Stat::BulletsDefence, 0.05f}}},
        {{ItemId::Commando, "Commando", Coins(7500, 6), "Plates front and back, and pockets for everything."},
         {.Top = Olive, .Under = Black, .Bottom = Khaki, .Shoes = Leather, .Accent = Olive.Shaded(0.6f), .Gloves = Black, .Wears = Vest | Boots | KneePads | Belt | Pouches | Backpack},
         {{Stat::BulletsDefence, 0.15f}, {Stat::ExplosionsDefence, 0.1f}}},
        {{ItemId::Nightwatch, "Nightwatch", Coins(12000, 8), "Your own suit, cut for the late shift."},
         {.Top = Black, .Under = DarkGrey, .Bottom = Black, .Shoes = DarkGrey, .Accent = Violet, .Lamps = Pink, .Gloves = Black, .Wears = Suit},
         {{Stat::MeleeWeaponDamage, 0.25f}, {Stat::MeleeWeaponAttackSpeed, 0.1f}, {Stat::Stamina, 25}}},
        {{ItemId::Wildfire, "Wildfire", Gems(80, 3), "For those who walk away from explosions, slowly."},
         {.Top = Red.Shaded(0.85f), .Under = Black, .Bottom = Iron, .Shoes = Black, .Accent = Yellow, .Lamps = Flame, .Gloves = Black, .Wears = Suit | KneePads},
         {{Stat::ExplosionsDefence, 0.25f}, {Stat::ExplosionDamageMult, 0.25f}}},
        {{ItemId::Glacier, "Glacier", Gems(140, 5), "Cool under fire, and quick to mend."},
         {.Top = White, .Under = Blue, .Bottom = PowderBlue, .Shoes = Blue, .Accent = Cyan, .Lamps = Cyan, .Gloves = White, .Wears = Suit | KneePads},
         {{Stat::HealthRegeneration, 2}, {Stat::EnergyDefence, 0.25f}, {Stat::Health, 50}}},
        {{ItemId::Gilded, "Gilded", Gems(300, 10, 3), "Subtlety is for people who can be hurt."},
         {.Top = Gold, .Under = White, .Bottom = Gold.Shaded(0.75f), .Shoes = White, .Accent = Violet, .Lamps = Cyan, .Gloves = White, .Wears = Suit | KneePads | Chain},
         {{Stat::Health, 120}, {Stat::Stamina, 60}, {Stat::BulletsDefence, 0.2f}, {Stat::MeleeWeaponDamage, 0.3f}}},
    };
}

std::vector<ClothesRow> Headgear() {
    // A row sets either a hat or a hair style. The difference matters in OnHero: the mohawk has no
    // hat, so its pink survives, while the rows with a hat get the hero's own hair colour.
    return {
        {{ItemId::BallCap, "Ball cap", Coins(200), "Keeps the sun out and the hair down."}, {.Hat = Headwear::Cap, .HatColor = Red}, {{Stat::Stamina, 5}}},
        {{ItemId::Beanie, "Beanie", Coins(300), "It is cold on the rooftops."}, {.Hat = Headwear::Beanie, .HatColor = Orange}, {{Stat::Health, 5}}},
        {{ItemId::Mohawk, "Mohawk", Coins(600, 2), "A haircut that throws the first punch."}, {.Hair = HairStyle::Mohawk, .HairColor = Pink}, {{Stat::MeleeWeaponDamage, 0.05f}}},
        {{ItemId::Fedora, "Fedora", Coins(900, 2), "Goes with a long coat and a short temper."}, {.Hat = Headwear::Fedora, .HatColor = Iron}, {{Stat::ScatterBullets, -0.05f}}},
        {{ItemId::RanchHat, "Ranch hat", Coins(1200, 3), "This island is big enough for one of you."}, {.Hat = Headwear::Stetson, .HatColor = Wood}, {{Stat::ScatterBullets, -0.08f}}},
        {{ItemId::CombatHelmet, "Helmet", Coins(2500, 5), "The sensible choice."}, {.Hat = Headwear::Helmet, .HatColor = Olive}, {{Stat::BulletsDefence, 0.08f}}},
    };
}
// clang-format on

Look OnHero(Look style) {
    // The style comes in by value, so the row it was copied from stays as written. Whatever tells
    // the hero's body apart is taken from him, so that clothes fit his build and bare skin matches
    // the rest of him.
    const Look& hero = Looks::Hero();
    style.Build = hero.Build;
    style.Skin = hero.Skin;
    style.Eyes = hero.Eyes;
    // Hair that shows under a hat must still be his. Without a hat the style's own hair colour is
    // kept, since there the hair itself is what is sold.
    if (style.Hat != Headwear::None) style.HairColor = hero.HairColor;
    return style;
}

// Gives the item its mesh and the slots it fills from one list of parts, so the two cannot drift
// apart. The cast goes by number, so BodyPart and SkinSlot must agree on the values of these
// parts. Slots are appended while mesh and materials are replaced, so call it once for each item.
void Sew(GameItemClothes& clothes, const Look& look, const std::vector<BodyPart>& parts) {
    for (const BodyPart part : parts) clothes.OccupiedSlots.push_back(static_cast<SkinSlot>(part));
    clothes.SkinMesh = PartsMesh(look, parts);
    clothes.SkinMaterials = {Materials::Standard()};
}

// Two lists of parts go in: `parts` is what the item covers when worn, `pictured` is only what its
// icon shows. They may differ, as a hat is pictured on a face that it does not cover.
void AddClothes(SceneObject& category, const ClothesRow& row, const std::vector<BodyPart>& parts,
                const std::vector<BodyPart>& pictured, PreviewCameraPositions viewpoint, PreviewAnimType pose) {
    const Look look = OnHero(row.Style);
    // The picture is filed under the item's id and its painting is passed as a function, so two
    // items that shared an id would also share a key. It is painted from the look after OnHero,
    // and so shows the hero's own skin.
    const TexturePtr icon = MadeOnce(row.Offer.Id, [&] { return PaintFrontView(*PartsMesh(look, pictured)); });
    auto& clothes = AddItem<GameItemClothes>(category, ItemsTypes::Clothes, row.Offer, icon);
    Sew(clothes, look, parts);
    clothes.StatAttributes = row.Bonuses;
    clothes.PreviewVariables = {
        .CameraPosition = viewpoint, .DummyPosition = PreviewDummyPositions::Wardrobe, .PreviewAnimation = pose};
}

// Makes one item for each body part, with the hero's unchanged look and a single slot, so that any
// one part can be dressed by itself. OwnClothes gathers these items again.
void AddOwnClothes(SceneObject& shelf) {
    for (int part = 0; part < BodyPartCount; ++part) {
        // The id follows from the part's number and the name from the slot with the same number.
        // Price, text and icon stay empty, as the piece is hidden in the shop.
        const Listing listing{ItemId::OwnClothes(part), EnumName(static_cast<SkinSlot>(part)), {}, {}};
        auto& piece = AddItem<GameItemClothes>(shelf, ItemsTypes::Clothes, listing, nullptr);
        piece.ShopVariables.HideInShop = true;
        Sew(piece, Looks::Hero(), {static_cast<BodyPart>(part)});
    }
}

}  // namespace

void AddWardrobe(SceneObject& catalogue) {
    using enum BodyPart;
    SceneObject& outfits = AddCategory(catalogue, ItemId::OutfitsCategory, ItemsTypes::Clothes, "Outfits", "shirt");
    for (const ClothesRow& row : Outfits()) {
        // An outfit fills nine slots, the same for each row, and leaves Head and Face alone, so it
        // can be worn together with something from the headgear. Its icon stops above the legs.
        AddClothes(outfits, row, {Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody, ExternalFoots},
                   {Body, Arms, Forearms, Hands, ExternalBody}, PreviewCameraPositions::Wardrobe,
                   PreviewAnimType::Body);
    }
    SceneObject& accessories =
        AddCategory(catalogue, ItemId::AccessoriesCategory, ItemsTypes::Clothes, "Accessories", "star");
    for (const ClothesRow& row : Headgear()) {
        // Only the head is replaced. The face is there for the picture, and the camera and pose
        // differ from those of the outfits to suit an item of this size.
        AddClothes(accessories, row, {Head}, {Head, Face}, PreviewCameraPositions::WardrobeHead, PreviewAnimType::Idle);
    }
    AddAccessories(accessories);
    // These go under a plain child and not a category. OwnClothes looks the child up by this very
    // name, so the two strings must change together.
    AddOwnClothes(catalogue.AddChild("OwnClothes"));
}

// AddWardrobe must have run on this catalogue first, since the child is taken to exist.
std::vector<Ref<GameItemClothes>> OwnClothes(const SceneObject& catalogue) {
    return catalogue.FindChild("OwnClothes")->FindAllBelow<GameItemClothes>();
}

void AddDressingPoints(StuffHelper& helper, const Figure& figure) {
    using enum HumanBone;
    helper.SlotRenderers.Renderers = figure.Renderers;
    int slot = static_cast<int>(SkinSlot::Hat);
    // The slot number starts at Hat and goes up by one with each bone, so this list must follow
    // the order of SkinSlot from Hat onwards: the fourth entry, LeftLowerArm, serves slot Hat + 3.
    // A bone that serves several slots is repeated, and gets a separate placeholder for each.
    // Adding a slot in the middle of the enum means adding its bone at the same place here.
    for (const HumanBone bone : {Head, Head, Head, LeftLowerArm, RightLowerArm, LeftHand, RightHand, LeftHand,
                                 RightHand, LeftFoot, RightFoot}) {
        helper.Placeholders.push_back(
            figure.Bones[bone]->AddChild(EnumName(static_cast<SkinSlot>(slot++)) + "Placeholder"));
    }
}

}  // namespace game::content
