/*
 * Puts a chosen weapon in the hero's hands, sets ammunition, spawns targets and fires through
 * simulated mouse input. Take has to run before Gun, which dereferences the holder's current
 * ranged weapon. A test can then call FireUntil and read the damage on a Dummy with Lost.
 */
#pragma once

#include "content/weapons/Weapons.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "support/HeroTest.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {

/// The hero in the empty arena, facing north.
class WeaponTest : public testing::HeroTest {
protected:
    static constexpr int Slot = 3;

    WeaponTest() { GoToArena(); }

    static WeaponController& Holder() { return *Hero().WeaponController(); }
    static RangedWeapon& Gun() { return *Holder().CurrentRangedWeapon(); }

    static void Take(WeaponNameList name, bool unlimitedAmmo = false) {
        Holder().PutInSlot(content::WeaponTemplate(name), Slot, unlimitedAmmo);
        Holder().ChooseSlot(Slot);
    }

    static void Stock(AmmoTypes type, int rounds) {
        // An ammo type without a container is skipped silently, so no count is set.
        if (const auto container = AmmoManager::Instance()->GetContainer(type)) container->SetAmmoCount(rounds);
    }

    /// Somebody who stands still, this far from the middle of the arena.
    static HitEntity& Dummy(Vec3 offset, float health = 1000, float radius = 0.35f) {
        SceneObject& object = SceneObject::Create("Dummy", Arena + offset).SetLayer(Layer::Character);
        object.Add<CapsuleCollider>(radius, 2 + radius, Vec3(0, 1, 0));
        HitEntity& dummy = object.Add<HitEntity>();
        dummy.Faction = Faction::Gang;
        dummy.Health.Max = health;
        dummy.Initialization();
        return dummy;
    }

    // Compares with the maximum and keeps no running total: 940 left of 1000 gives 60, and healing
    // lowers it again.
    static float Lost(const HitEntity& entity) { return entity.Health.Max - entity.Health.Current; }

    /// Holds the trigger until the condition holds, and tells whether it did.
    bool FireUntil(const std::function<bool()>& condition, float seconds) {
        driver->KeyDown(Key::MouseLeft);
        const bool held = driver->WaitUntil(condition, seconds);
        // Released after a timeout too, so the trigger does not stay down for the test's next
        // steps.
        driver->KeyUp(Key::MouseLeft);
        return held;
    }
};

}  // namespace game
