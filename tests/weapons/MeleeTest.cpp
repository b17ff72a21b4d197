/*
 * Strikes with every melee weapon at dummies placed within reach and checks who is hurt, how often
 * and by how much. Each weapon's list of blows is cut down to one at a time, so that the attack
 * button has only that blow to choose. The other tests cover the button's icon, friends, and a
 * blow that is interrupted.
 */
#include "WeaponTest.h"
#include "content/screens/Ui.h"
#include "engine/gui/Graphic.h"
#include "weapons/melee/MeleeWeapon.h"

namespace game {
namespace {

using MeleeTest = WeaponTest;

TEST_F(MeleeTest, EveryBlowOfEveryWeaponLandsOnce) {
    std::vector<WeaponNameList> names = content::OwnableWeapons();
    std::erase_if(names, [](auto name) { return content::WeaponTemplate(name)->Archetype != WeaponArchetype::Melee; });
    // Fists come first because the hero starts with them in hand, so they need no call to Take.
    names.insert(names.begin(), WeaponNameList::Fists);
    ASSERT_EQ(names.size(), 9u);

    HitEntity& enemy = Dummy({0, 0, 1.1f});
    for (const WeaponNameList name : names) {
        if (name != WeaponNameList::Fists) Take(name);
        MeleeWeapon& weapon = *Holder().CurrentWeapon().As<MeleeWeapon>();
        driver->Frames(2);
        // The loop runs over a copy, because its body overwrites the weapon's own list and
        // shortens it to a single blow.
        for (const MeleeAnim& blow : std::vector(weapon.MeleeAnimations)) {
            SCOPED_TRACE(fmt::format("{}, blow {}", weapon.Name, static_cast<int>(blow.AnimationState)));
            std::ranges::fill(weapon.MeleeAnimations, blow);
            weapon.MeleeAnimations.resize(1);
            enemy.Health.Setup();
            FireUntil([&] { return weapon.IsOnCooldown(); }, 1);
            driver->Wait(1.2f);
            // The comparison is exact: a blow that touched the enemy twice would take twice the
            // damage.
            EXPECT_EQ(Lost(enemy), weapon.Damage);
        }
    }
}

TEST_F(MeleeTest, TheAttackButtonShowsWhatIsInHand) {
    const Image& icon = *content::Ui::Find("Canvas/Game/Controls/Character/OnGroundControls/Fire/Icon").Find<Image>();
    EXPECT_EQ(icon.Sprite, content::WeaponIcon(WeaponNameList::Fists));
    Take(WeaponNameList::Baton);
    driver->Frames(1);
    EXPECT_EQ(icon.Sprite, content::WeaponIcon(WeaponNameList::Baton));
    Holder().ActivateFists();
    driver->Frames(1);
    EXPECT_EQ(icon.Sprite, content::WeaponIcon(WeaponNameList::Fists));
}

TEST_F(MeleeTest, SparesFriends) {
    HitEntity& ally = Dummy({0, 0, 1});
    ally.Faction = Faction::Player;
    // False means that the full 3 seconds of attacks passed without the ally losing health.
    EXPECT_FALSE(FireUntil([&] { return Lost(ally) > 0; }, 3));
}

TEST_F(MeleeTest, ABlowThatIsCutShortDoesNotStayDangerous) {
    Take(WeaponNameList::Bat);
    const Collider& striker = *Holder().CurrentWeapon()->Object().FindBelow<Collider>();
    ASSERT_TRUE(FireUntil([&] { return striker.IsEnabled(); }, 2));
    // Switching the hero off and on in mid-blow cuts it short while the striking collider is
    // enabled. The passer-by appears only afterwards, so any loss must come from a collider left
    // on.
    Hero().Object().SetOn(false);
    Hero().Object().SetOn(true);

    const HitEntity& passerBy = Dummy({0.4f, 0, 0.7f});
    driver->Wait(1);
    EXPECT_EQ(Lost(passerBy), 0);
}

}  // namespace
}  // namespace game
