#include "WeaponTest.h"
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
        enemy.Object().Destroy();
    }
    EXPECT_TRUE(driver->Sees("X2 COMBO with Uzi"));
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

    for (const int stacks : {0, 1, 2, 2, 0, 0}) {
        Kill();
        EXPECT_EQ(rage.Stacks(), stacks);
    }
    EXPECT_TRUE(finisher.IsEffectActive());
    driver->Wait(finisher.EffectDuration + 0.1f);
    EXPECT_FALSE(finisher.IsEffectActive());
}

}  // namespace
}  // namespace game
