/*
 * Drives the combo counters with kills and checks what they show, when they restart and which
 * effects they trigger. A kill raises both an overall count and a count for the weapon, and the
 * two can part when the weapon changes. Most kills are dealt as direct hits, which leaves aim and
 * ammunition out of the timing.
 */
#include "WeaponTest.h"
#include "core/profile/BaseProfile.h"
#include "weapons/combos/ComboEffects.h"

namespace game {
namespace {

class ComboTest : public WeaponTest {
protected:
    static ComboManager& Combos() { return *ComboManager::Instance(); }
    static void Kill() { Dummy({30, 0, 30}, 10).OnHit(DamageType::Bullet, Hero(), 50); }
};

TEST_F(ComboTest, TwoQuickKillsShowOnTheMeterUntilTimeRunsOut) {
    Take(WeaponNameList::Uzi, true);
    for (int i = 0; i < 2; ++i) {
        const HitEntity& enemy = Dummy({0.5f, 0, 8}, 20, 1.2f);
        ASSERT_TRUE(FireUntil([&] { return enemy.IsDead(); }, 3));
        // The next enemy is placed on the same spot, so the body must go first.
        enemy.Object().Destroy();
    }
    EXPECT_TRUE(driver->Sees("X2 COMBO with Hornet")) << "by the name that the shop gives it";
    driver->Wait(Combos().MaxTimeBetweenKills + 0.1f);
    EXPECT_FALSE(driver->Sees("COMBO"));
    Kill();
    EXPECT_TRUE(driver->Sees("X1 COMBO"));
}

TEST_F(ComboTest, AnotherWeaponRestartsOnlyTheWeaponCombo) {
    Kill();
    Kill();
    EXPECT_EQ(Combos().WeaponComboInfo().ComboMultiplier, 2);
    HitEntity& kicked = Dummy({30, 0, 30}, 10);
    // The kill is credited to another weapon: the weapon's count starts again at 1 while the
    // overall count goes on to 3.
    kicked.KilledByAbillity = WeaponNameList::SuperKick;
    kicked.OnHit(DamageType::MeleeHit, Hero(), 50);
    EXPECT_EQ(Combos().WeaponComboInfo().ComboMultiplier, 1);
    EXPECT_TRUE(driver->Sees("X3 COMBO with SuperKick"));
}

TEST_F(ComboTest, EffectsStackUntilAFinisherEndsThem) {
    SceneObject& object = SceneObject::Create("Combos");
    auto& rage = object.Add<EnrageCombo>();
    rage.MaxStacks = 2;
    auto& finisher = object.Add<EnrageCombo>();
    finisher.IsFinisher = true;
    auto& controller = object.Add<SpecialWeaponComboController>();
    controller.WeaponDependent = false;
    controller.comboEffectTriggers = {{2, {rage}}, {5, {finisher}}};
    driver->Frames(2);

    // The count after each kill: the second kill starts the rage, the third adds a stack, the
    // fourth is held at MaxStacks, and the fifth triggers the finisher, which clears the stacks.
    // The sixth must not start them again.
    for (const int stacks : {0, 1, 2, 2, 0, 0}) {
        Kill();
        EXPECT_EQ(rage.Stacks(), stacks);
    }
    EXPECT_TRUE(finisher.IsEffectActive());
    driver->Wait(finisher.EffectDuration + 0.1f);
    EXPECT_FALSE(finisher.IsEffectActive());
}

TEST_F(ComboTest, TheStoredDensitySetsTheTimeBetweenKillsAndAGoneManagerHearsNoMore) {
    // A damaged or hand-edited profile may hold any density; 0 would divide by nothing.
    for (const auto [density, seconds] : {std::pair(0, 45), {3, 30}, {4, 22}, {9, 18}}) {
        SCOPED_TRACE(density);
        BaseProfile::StoreValue(density, "MaxCountPedestrians");
        SceneObject& object = SceneObject::Create("Combos");
        const ComboManager& manager = object.Add<ComboManager>();
        driver->Frames(1);
        // The expected values fit 90 divided by the density in whole numbers, with the density
        // held between 2 and 5: 0 gives 90 / 2 = 45, 4 gives 22 and 9 gives 90 / 5 = 18.
        EXPECT_EQ(manager.MaxTimeBetweenKills, seconds);
        object.Destroy();
        driver->Frames(1);
        Kill();  // must not reach the manager that has gone
    }
    // One kill in each of the four rounds has reached the lasting manager, although the others
    // came and went beside it.
    EXPECT_EQ(Combos().OverallComboInfo().ComboMultiplier, 4);
}

}  // namespace
}  // namespace game
