// Packs, VIP levels, experience, weapon slots and money.

#include "content/MadeOnce.h"
#include "content/Palette.h"
#include "content/catalogue/Catalogue.h"
#include "engine/render/MeshBuilder.h"
#include "shop/items/GameItems.h"

namespace game::content {
namespace {

using namespace Palette;
using Model = std::function<void(MeshBuilder&)>;

/// Facing both ways along z.
void Star(MeshBuilder& mesh, Vec3 centre, float radius, float thickness) {
    // Five points and five notches, 36 degrees apart. Even corners lie at the full radius and odd
    // ones at 0.45 of it. Corner 10 falls on corner 0 again, which closes the outline.
    constexpr int Corners = 10;
    // The sign also reverses the direction in which the corners run. That keeps the winding right
    // for each side; with one direction for both, one half would face inwards.
    for (const float side : {1.f, -1.f}) {
        const auto corner = [&](int i) {
            return centre + Euler(0, 0, side * 360 * i / Corners) * Vec3(0, radius * (i % 2 ? 0.45f : 1), 0);
        };
        // The rim lies in the plane of the centre and just the middle is raised, so the star is 2
        // * thickness deep.
        for (int i = 0; i < Corners; ++i)
            mesh.Triangle(centre + Vec3(0, 0, side * thickness), corner(i), corner(i + 1));
    }
}

Model Gift(Color paper, Color ribbon) {
    return [=](MeshBuilder& mesh) {
        mesh.Paint(paper).BevelBox({0, 0.35f, 0}, {0.9f, 0.7f, 0.9f}, 0.02f);
        mesh.Paint(paper.Shaded(1.15f)).BevelBox({0, 0.72f, 0}, {1, 0.18f, 1}, 0.02f);
        // The ribbon reaches up to 0.82 where the lid ends at 0.81, and is 1.02 long across a lid
        // 1 wide. These small margins keep its faces from coinciding with the paper's.
        mesh.Paint(ribbon)
            .Gloss(0.4f)
            .Box({0, 0.41f, 0}, {0.18f, 0.82f, 1.02f})
            .Box({0, 0.41f, 0}, {1.02f, 0.82f, 0.18f});
        mesh.Mirrored([&] { mesh.Torus({0.17f, 0.95f, 0}, Axis::Forward, 0.13f, 0.05f, 8); });
    };
}

// The rank is read from the number of stars. The disc is 0.06 thick and the stars' rims lie in its
// middle plane, so just their raised parts show.
Model Medal(Color metal, int stars) {
    return [=](MeshBuilder& mesh) {
        mesh.Paint(metal).Gloss(0.6f).Torus({0, 0.5f, 0}, Axis::Forward, 0.45f, 0.06f, 20);
        mesh.Paint(Navy).Cylinder({0, 0.5f, -0.03f}, {0, 0.5f, 0.03f}, 0.45f, 0.45f, 20);
        mesh.Paint(metal).Gloss(0.6f);
        for (int i = 0; i < stars; ++i) {
            // An even count is turned by 90 degrees: two stars sit at 90 and 270, side by side,
            // while three start at 0 with one on top. A single star gets no offset and a larger
            // radius.
            const Vec3 offset =
                Euler(0, 0, 360.f * i / stars + (stars % 2 == 0 ? 90 : 0)) * Vec3(0, stars > 1 ? 0.2f : 0, 0);
            Star(mesh, Vec3(0, 0.5f, 0) + offset, stars > 1 ? 0.2f : 0.35f, 0.2f);
        }
    };
}

// The count is not drawn literally: above one it adds the same mirrored pair, so Stars(3) is one
// large star and two small ones.
Model Stars(int count) {
    return [=](MeshBuilder& mesh) {
        Star(mesh.Paint(Green).Gloss(0.5f), {0, 0.5f, 0}, 0.5f, 0.16f);
        if (count > 1) mesh.Mirrored([&] { Star(mesh.Paint(LightLeaf), {0.55f, 0.28f, 0.12f}, 0.28f, 0.1f); });
    };
}

void Banknotes(MeshBuilder& mesh, Vec3 at, float yaw) {
    // The transform is pushed here and popped at the end of the last chain. Without the pop,
    // whatever is drawn next would be moved and turned as well.
    mesh.Push().Move(at).Turn(Vec3(0, yaw, 0));
    mesh.Paint(Green.Shaded(0.9f)).BevelBox({0, 0.07f, 0}, {0.8f, 0.14f, 0.38f}, 0.015f);
    // The band is 0.01 larger than the bundle in height and depth, so it shows on the outside.
    mesh.Paint(Cream).Box({0, 0.07f, 0}, {0.16f, 0.15f, 0.39f}).Pop();
}

void Wallet(MeshBuilder& mesh) {
    // Heights are 0, 0.145 and 0.29 and turns -20, 2 and 24 degrees. A bundle is 0.14 high, so
    // each rests just clear of the one below.
    for (int i = 0; i < 3; ++i) Banknotes(mesh, {0, 0.145f * i, 0}, 22.f * i - 20);
}

void CoinStacks(MeshBuilder& mesh) {
    // The y of these vectors is a number of coins, not a height: the stacks have 9, 6, 4 and 2.
    for (const Vec3 stack : {Vec3(0, 9, -0.15f), Vec3(-0.36f, 6, 0.1f), Vec3(0.36f, 4, 0.08f), Vec3(0.02f, 2, 0.34f)}) {
        for (float coin = 0; coin < stack.y; ++coin) {
            // Sine and cosine shift each coin by at most 0.02, which looks untidy yet comes out
            // the same on each build. Coins are 0.07 thick at steps of 0.08.
            const Vec3 foot(stack.x + 0.02f * std::sin(coin * 2.4f), coin * 0.08f,
                            stack.z + 0.02f * std::cos(coin * 1.7f));
            mesh.Paint(static_cast<int>(coin) % 2 ? Gold : Yellow)
                .Gloss(0.6f)
                .Cylinder(foot, foot + Vec3(0, 0.07f, 0), 0.2f, 0.2f, 12);
        }
    }
}

void Briefcase(MeshBuilder& mesh) {
    mesh.Paint(Steel)
        .Gloss(0.5f)
        .BevelBox({0, 0.1f, 0}, {1.8f, 0.2f, 1}, 0.04f)
        .BevelBox({0, 0.65f, -0.52f}, {1.8f, 1, 0.12f}, 0.04f);
    // The lining's front is at z -0.45, 0.01 before the lid's, or it would be hidden inside the
    // lid.
    mesh.Paint(Red.Shaded(0.6f)).Box({0, 0.67f, -0.46f}, {1.6f, 0.8f, 0.02f});
    mesh.Paint(Black).Tube({{-0.25f, 0.1f, 0.5f}, {-0.2f, 0.1f, 0.65f}, {0.2f, 0.1f, 0.65f}, {0.25f, 0.1f, 0.5f}},
                           0.035f);
    // The case's top is at 0.2, so bundles that start at 0.17 sink in a little and leave no gap.
    for (const float z : {-0.21f, 0.22f}) mesh.Mirrored([&] { Banknotes(mesh, {0.42f, 0.17f, z}, 0); });
}

void GoldBars(MeshBuilder& mesh) {
    for (int row = 0; row < 3; ++row) {
        for (int bar = 0; bar < 3 - row; ++bar) {
            // Centres each row on x = 0: the bottom one has bars at -0.38, 0 and 0.38, the next at
            // -0.19 and 0.19, the top one at 0. Dividing by 2.f keeps the half step that an
            // integer division would lose.
            const Vec3 foot((bar - (2 - row) / 2.f) * 0.38f, row * 0.2f, 0);
            mesh.Paint(Gold).Gloss(0.7f).Taper(foot, {0.35f, 0.85f}, foot + Vec3(0, 0.2f, 0), {0.24f, 0.72f});
        }
    }
}

/// An item that takes effect as it is bought.
template <class T>
T& AddInstant(SceneObject& category, ItemsTypes kind, const Listing& listing, const Model& model) {
    // The mesh comes first because the picture is painted from it and the preview shows it. Both
    // are kept under the listing's id, so two listings must not share one.
    const MeshPtr mesh = MadeOnce(listing.Id, [&]() -> MeshPtr {
        MeshBuilder builder;
        model(builder);
        return builder.Build();
    });
    T& item = AddItem<T>(category, kind, listing, MadeOnce(listing.Id, [&] { return PaintFrontView(*mesh); }));
    item.ShopVariables.InstantEquip = true;
    item.PreviewVariables = OnCounter(listing.Name, mesh);
    return item;
}

GameItemBonus& AddBonus(SceneObject& category, BonusTypes type, int value, const Listing& listing, const Model& model) {
    auto& bonus = AddInstant<GameItemBonus>(category, type == BonusTypes::Money ? ItemsTypes::Money : ItemsTypes::Bonus,
                                            listing, model);
    bonus.BonusType = type;
    bonus.BonusValue = value;
    // A VIP level is limited to one; the other kinds are given 0.
    bonus.ShopVariables.MaxAmount = type == BonusTypes::VIP ? 1 : 0;
    return bonus;
}

// The listing is taken by value because the contents' names are appended to its description.
void AddPack(SceneObject& category, Listing listing, const Model& model, const std::vector<int>& ids) {
    std::vector<Ref<GameItem>> items;
    for (const int id : ids) {
        // Searches the category's parent, the catalogue, since the contents belong to other
        // categories. An item that has not been added yet makes FindItem throw.
        items.push_back(FindItem(*category.Parent(), id));
        // The last item is recognised by its id and not by its position, so a pack must not list
        // an id twice.
        listing.Description += items.back()->ShopVariables.Name + (id == ids.back() ? "." : ", ");
    }
    // Comes after the loop, because the item takes its description from the listing at this
    // moment.
    AddInstant<GameItemPack>(category, ItemsTypes::Pack, listing, model).PackedItems = items;
}

void AddPacks(SceneObject& category) {
    using namespace ItemId;
    using Arm = WeaponNameList;
    AddPack(category, {StarterPack, "Starter pack", Gems(20), "All you need on day one: "}, Gift(Blue, Yellow),
            {Of(Arm::Bat), Of(Arm::Glock), Of(AmmoTypes::mm9), BallCap});
    AddPack(category, {SoldierPack, "Soldier pack", Gems(120, 3), "Ready for the front: "}, Gift(Olive, Orange),
            {Of(Arm::M4A1), Of(AmmoTypes::NATO556mm), Commando, CombatHelmet});
    AddPack(category, {HeroPack, "Hero pack", Gems(200, 3), "A legend in a box: "}, Gift(Violet, Gold),
            {Flight, SuperKick, SuperLanding, Nightwatch});
}

void AddVipLevels(SceneObject& category) {
    // Everybody starts at the first; it is listed for its badge.
    const std::pair<Color, int> levels[] = {{Terracotta, 0}, {Chrome, 60}, {Gold, 140}, {Cyan, 280}};
    int level = 0;
    for (const auto& [metal, gems] : levels) {
        // Raised before use, so the first pair is VIP 1 with id 701. The level also serves as the
        // bonus value and as the number of stars.
        ++level;
        const Listing listing{ItemId::Vip(level), fmt::format("VIP {}", level), Gems(gems),
                              "Raises your rewards for good, and opens the items that are kept for this rank."};
        AddBonus(category, BonusTypes::VIP, level, listing, Medal(metal, level));
    }
}

/// They are bought where the slots are shown.
void AddWeaponSlots(SceneObject& category) {
    for (const auto& [slot, gems] : {std::pair(5, 25), std::pair(6, 50)}) {
        // Made with AddItem and not AddInstant, so it gets a lock for an icon and no preview
        // model. Slot 5 has id 725 and costs 25 gems.
        auto& item = AddItem<GameItemBonus>(category, ItemsTypes::Bonus,
                                            {ItemId::WeaponSlot(slot), " (any weapon)", Gems(gems), {}}, Icon("lock"));
        item.BonusType = BonusTypes::WeaponSlot;
        item.BonusValue = slot;
        item.ShopVariables.HideInShop = true;
    }
}

void AddMoney(SceneObject& bank, int id, const char* name, int money, int gems, const Model& model) {
    AddBonus(bank, BonusTypes::Money, money, {id, name, Gems(gems), fmt::format("Trade gems for ${}.", money)}, model);
}

}  // namespace

// Call it last: the packs name weapons, clothes and powers that the other Add functions put into
// the catalogue.
void AddBonuses(SceneObject& catalogue) {
    SceneObject& bonuses = AddCategory(catalogue, ItemId::BonusesCategory, ItemsTypes::Bonus, "Bonuses", "gift");
    AddPowerUps(bonuses);
    AddPacks(bonuses);
    AddVipLevels(bonuses);
    // The amount is written twice, as the bonus value and in the text, so change both together.
    AddBonus(bonuses, BonusTypes::EXP, 1000,
             {ItemId::SmallExperience, "Training", Gems(15), "1000 experience, at once."}, Stars(1));
    AddBonus(bonuses, BonusTypes::EXP, 5000,
             {ItemId::LargeExperience, "Masterclass", Gems(60), "5000 experience, at once."}, Stars(3));
    AddWeaponSlots(bonuses);

    SceneObject& bank = AddCategory(catalogue, ItemId::BankCategory, ItemsTypes::Money, "Bank", "coin");
    // The rate improves with the price: 100 a gem for 10 gems, then 110, 125 and 140 for 300.
    AddMoney(bank, ItemId::Wallet, "Pocket money", 1000, 10, Wallet);
    AddMoney(bank, ItemId::CoinStack, "Savings", 5500, 50, CoinStacks);
    AddMoney(bank, ItemId::Briefcase, "Briefcase", 15000, 120, Briefcase);
    AddMoney(bank, ItemId::GoldBars, "Bullion", 42000, 300, GoldBars);
}

}  // namespace game::content
