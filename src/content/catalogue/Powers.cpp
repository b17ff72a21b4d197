// Abilities, and the power-ups that turn the hero into somebody else for a while.

#include "content/MadeOnce.h"
#include "content/catalogue/Catalogue.h"
#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/clips/BodyClips.h"
#include "content/hero/Hero.h"
#include "content/robots/Robots.h"
#include "content/screens/IconPainter.h"
#include "engine/render/Texture.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerSetuper.h"
#include "shop/abilities/GameItemAbility.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "shop/items/GameItemSkin.h"

namespace game::content {
namespace {

using Pose = PreviewAnimType;

/// A picture of the common set on a six-sided plate.
TexturePtr Badge(std::string_view glyphName, Color color) {
    // The inset centres the glyph: (176 - 96) / 2 leaves 40 pixels on each side.
    constexpr int Pixels = 176, GlyphPixels = 96, Inset = (Pixels - GlyphPixels) / 2;
    IconPainter painter(Pixels);
    // Three points whose inner and outer radii are equal make a hexagon. The plates are painted
    // from the largest to the smallest, since each covers the middle of the one before and leaves
    // a rim.
    painter.Ink(Theme::Lettering).Star({50, 50}, 3, 44, 44, 5);
    painter.Ink(color.Shaded(0.7f)).Star({50, 50}, 3, 42, 42, 4).Ink(color).Star({50, 50}, 3, 36, 36, 4);
    auto badge = std::make_shared<Texture>(Pixels, Pixels, painter.ToSprite()->Pixels());
    const Texture& glyph = *Icon(glyphName);
    for (int y = 0; y < GlyphPixels; ++y) {
        for (int x = 0; x < GlyphPixels; ++x) {
            // Takes the nearest pixel of the glyph, whatever its size: at a width of 192, column
            // 10 reads column 20. Just its alpha is used, so the glyph's own colour does not
            // matter.
            const float ink = Unpack(glyph.At(x * glyph.Width() / GlyphPixels, y * glyph.Height() / GlyphPixels)).a;
            Rgba& pixel = badge->Edit()[(y + Inset) * Pixels + x + Inset];
            // Where the alpha is 0 the plate stays, at 1 it turns white, and values between give
            // smooth edges.
            pixel = Pack(Lerp(Unpack(pixel), Color::White, ink));
        }
    }
    return badge;
}

// Based on bool so that a slot can be assigned straight to IsActive, while calls still read as
// words. Passive is false and Active is true.
enum Slot : bool { Passive, Active };

template <class T>
T& AddAbility(SceneObject& category, Listing listing, Slot slot, std::string_view glyph, Color color, Pose pose) {
    // Appended to a copy of the listing, before AddItem passes the description on to the item.
    listing.Description += slot == Active ? "\nTakes an active slot." : "\nTakes a passive slot.";
    T& ability =
        AddItem<T>(category, ItemsTypes::Ability, listing, MadeOnce(listing.Id, [&] { return Badge(glyph, color); }));
    ability.IsActive = slot;
    ability.PreviewVariables = {.CameraPosition = PreviewCameraPositions::Wardrobe,
                                .AdditionalCameraDistance = 0.7f,
                                .DummyPosition = PreviewDummyPositions::Wardrobe,
                                .PreviewAnimation = pose};
    return ability;
}

// Other selves

Look BulwarkLook() {
    // Starts from the first of the common robots, so a change to that one shows here too, except
    // in what is set below.
    Look look = Looks::Robots().front();
    look.Top = look.Shoes = Palette::Verdigris;
    look.Under = Palette::Terracotta;
    look.Accent = Palette::Cream;
    look.Lamps = Palette::Orange;
    // Clears the wheels alone and keeps the rest of the gear.
    look.Wears &= ~Gear::Wheels;
    return look;
}

Look ZephyrLook() {
    Look look = Looks::Hero();
    look.Build.Chest = look.Build.Limbs = 0.95f;
    look.Skin = look.Under = look.Shoes = Palette::Cyan;
    look.Top = look.Bottom = Palette::White;
    look.HairColor = look.Accent = Palette::Violet;
    look.Lamps = Palette::Pink;
    return look;
}

/// A stat table of his own: the hero's, with some rows times a factor and a bonus on top.
struct StatChange {
    StatsList Stat;
    float Factor;
    float Bonus = 0;
};
void ChangeStats(Player& player, std::initializer_list<StatChange> changes) {
    // The factors are applied to a table made here and not to the one PlayerUpgrades() returns,
    // which would otherwise take part in the change.
    player.stats.upgradeValues = std::make_shared<UpgradeList>(*PlayerUpgrades());
    for (const StatChange& change : changes) {
        // The factor comes before the bonus. With 0.4 and 0.5 a value of 0 becomes 0.5, 0.5
        // becomes 0.7 and 1 becomes 0.9, so a defence between 0 and 1 stays below 1. The result of
        // GetStatMas is used unchecked, so the stat must have a row.
        for (float& value : player.stats.upgradeValues->GetStatMas(change.Stat)->values)
            value = value * change.Factor + change.Bonus;
    }
}

void BuildBulwark(SceneObject& hero) {
    using enum StatsList;
    // The body comes first, as the Player and the AnimationController are then looked up on the
    // hero and used without a check. Figure and ragdoll are given the same look, so that they
    // match.
    BuildHeroBody(hero, BulwarkLook(), HeroRagdoll("BulwarkRagdoll", BulwarkLook()));
    ChangeStats(*hero.Find<Player>(),
                {{Health, 5}, {MeleeWeaponDamage, 6}, {BulletsDefence, 0.4f, 0.5f}, {ExplosionsDefence, 0.4f, 0.5f}});
    // The landing is switched on in the controller and its explosion in the player, so both flags
    // are needed.
    hero.Find<AnimationController>()->useSuperheroLandings = true;
    hero.Find<Player>()->UseSuperLandingExplosion = true;
}

void BuildZephyr(SceneObject& hero) {
    using enum StatsList;
    BuildHeroBody(hero, ZephyrLook(), HeroRagdoll("ZephyrRagdoll", ZephyrLook()));
    ChangeStats(*hero.Find<Player>(), {{Stamina, 6}, {MeleeWeaponAttackSpeed, 1.5f}, {MeleeWeaponDamage, 2}});
    AnimationController& motor = *hero.Find<AnimationController>();
    motor.moveSpeedMultiplier = 1.7f;
    // Doubles the jump power that is already there, whereas the speed multiplier above is set
    // outright.
    motor.jumpPower *= 2;
    // Runs from right to left and sets three flags: SuperFly on the setup helper, then flight and
    // heroic landings on the controller.
    motor.useSuperheroLandings = motor.UseSuperFly = hero.Find<PlayerSetuperHelper>()->SuperFly = true;
}

void BuildDerecho(SceneObject& hero) {
    using enum StatsList;
    BuildRobotHero(hero);
    ChangeStats(*hero.Find<Player>(),
                {{Health, 10}, {Stamina, 3}, {MeleeWeaponDamage, 10}, {BulletsDefence, 0.4f, 0.5f}});
}

GameItemPlayerChanger& AddChanger(SceneObject& category, const Listing& listing, const Look& look,
                                  Template::Builder build, int seconds, int coolDown) {
    const TexturePtr icon = MadeOnce(listing.Id, [&] {
        using enum BodyPart;
        // Legs are left out, so the icon is a bust and the face stays large enough to recognise.
        return PaintFrontView(*PartsMesh(look, {Head, Face, Body, Arms, ExternalBody}));
    });
    auto& changer = AddItem<GameItemPlayerChanger>(category, ItemsTypes::PowerUp, listing, icon);
    // Template names are built from the listing's name, here "HeroZephyr" and below
    // "PreviewZephyr", so two changers should not share a name.
    changer.NewPlayerPrefab = Template("Hero" + listing.Name, std::move(build));
    changer.Duration = seconds;
    changer.Cooldawn = coolDown;
    // Keeps its own copy of the look, as the template's builder may run after this function has
    // returned.
    const auto statue = [look](SceneObject& model) {
        Clips::Standing(Bearing::Heroic).ApplyTo(AddFigure(model, look).Bones);
    };
    // The dummy is hidden because the statue is itself the figure on show.
    changer.PreviewVariables = {.PreviewModel = Template("Preview" + listing.Name, statue),
                                .CameraPosition = PreviewCameraPositions::GarageRobot,
                                .DummyPosition = PreviewDummyPositions::None,
                                .ItemPosition = PreviewItemPositions::Garage};
    return changer;
}

}  // namespace

// Needs the wardrobe to be in the catalogue already, and must itself come before AddBonuses, whose
// hero pack contains three of these powers.
void AddPowers(SceneObject& catalogue) {
    using namespace Palette;
    SceneObject& powers = AddCategory(catalogue, ItemId::PowersCategory, ItemsTypes::Ability, "Powers", "bolt");
    // clang-format off
    auto& rope = AddAbility<GameItemRope>(powers, {ItemId::Rope, "Rope", {}, "Pull yourself to any wall, or pull anything to you. Yours from the start."}, Active, "rope", Orange, Pose::ShootRope);
    // Ties the rope to the launcher that is worn with it. FindItem throws if the launcher has not
    // been added.
    rope.RelatedSkins = {FindItem(catalogue, ItemId::RopeLauncher).As<GameItemSkin>()};
    AddAbility<GameItemWallClimb>(powers, {ItemId::WallClimb, "Wall climbing", {}, "Every wall is a way up. Yours from the start."}, Passive, "up", Teal, Pose::ClimbWalls);
    AddAbility<GameItemSuperLanding>(powers, {ItemId::SuperLanding, "Super landing", Coins(1000), "Fall from any height and walk away."}, Passive, "land", Green, Pose::SuperLanding);
    AddAbility<GameItemSuperKick>(powers, {ItemId::SuperKick, "Super kick", Coins(2500, 2), "Sends people, bins and cars down the street."}, Active, "kick", Red, Pose::SuperKick);
    AddAbility<GameItemFly>(powers, {ItemId::Flight, "Flight", Coins(8000, 4), "Hover, soar and sprint through the sky."}, Active, "fly", Blue, Pose::IronFly);
    // An upgrade is the same class as its basic power with one more flag set, here on the
    // reference that AddAbility returns. It has an id of its own, and therefore its own badge.
    AddAbility<GameItemSuperLanding>(powers, {ItemId::Shockwave, "Shockwave", Gems(60, 4), "A super landing knocks over all that is near."}, Passive, "flame", Ember, Pose::SuperLanding).SuperLandingExplosion = true;
    AddAbility<GameItemRope>(powers, {ItemId::SkyHook, "Sky hook", Coins(6000, 6), "Use the rope in full flight."}, Passive, "rope", Violet, Pose::ShootRope).UseInFly = true;
    AddAbility<GameItemFly>(powers, {ItemId::CrashGuard, "Crash guard", Coins(9000, 7), "No collision knocks you out of the sky."}, Passive, "shield", Slate, Pose::IronFly).CollisionInvulnerInFly = true;
    // Differs from the crash guard in its flag: that one covers collisions, this one explosions.
    AddAbility<GameItemFly>(powers, {ItemId::BlastGuard, "Blast guard", Gems(90, 8), "No explosion knocks you out of the sky."}, Passive, "shield", Pink, Pose::IronFly).ExplosionInvulnerInFly = true;
    // clang-format on
}

void AddPowerUps(SceneObject& category) {
    // The last two numbers are seconds, 90 of use and 600 of recharging. The description states
    // the same times in words, so the two must be changed together.
    AddChanger(category,
               {ItemId::Bulwark, "Bulwark", Gems(40, 2),
                "Become a walking wall with fists to match, for 90 seconds. Recharges in 10 minutes."},
               BulwarkLook(), BuildBulwark, 90, 600);
    AddChanger(category,
               {ItemId::Zephyr, "Zephyr", Gems(60, 3),
                "Outrun cars, leap houses and fly, for 60 seconds. Recharges in 5 minutes."},
               ZephyrLook(), BuildZephyr, 60, 300);
    // The giant is the one changer that sets a model size, 4.5 high on a base of 2 by 2; the
    // others keep the default.
    AddChanger(category,
               {ItemId::Derecho, "Derecho", Gems(80, 4),
                "Be a giant robot who folds into a racing car, for 3 minutes. Recharges in 5 minutes."},
               RobotHeroLook(), BuildDerecho, 180, 300)
        .ModelSizeVector = {2, 4.5f, 2};
}

}  // namespace game::content
