/*
 * Takes guns through firing, reloading, buying, lending, saving and long use, and checks the
 * ammunition, stamina, money and screen messages that result. Most tests put a gun into a slot,
 * hold fire until a condition is met or a time limit passes, and then read the state of the gun in
 * hand. Rounds belong to a stock shared by ammunition type and kept in the profile, so several
 * tests set that stock first and compare it after a restart or a change of weapon. The long tests
 * at the end look for anything that runs out under steady fire.
 */
#include "WeaponTest.h"
#include "content/people/People.h"
#include "engine/storage/Prefs.h"
#include "npc/BaseNPC.h"
#include "npc/EntityManager.h"
#include "player/aiming/TargetManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "quests/GameEventManager.h"
#include "shop/ShopManager.h"
#include "shop/equipment/Loadout.h"
#include "shop/items/GameItems.h"
#include "weapons/effects/HeroEffects.h"
#include "weapons/hud/WeaponPanel.h"

namespace game {
namespace {

using GunTest = WeaponTest;
using Name = WeaponNameList;

// Filters the ownable weapons by archetype, so a new gun joins the tests that loop over this list
// by itself. The expected count in the first of them must then be raised.
std::vector<Name> Guns() {
    std::vector<Name> names = content::OwnableWeapons();
    std::erase_if(names, [](Name name) { return content::WeaponTemplate(name)->Archetype != WeaponArchetype::Ranged; });
    return names;
}

// Matches by template and looks at switched-off objects too. Returns null if no item in the scene
// has the weapon.
Ref<GameItemWeapon> ItemOf(Name name) {
    for (const auto& item : SceneObject::FindAllInScene<GameItemWeapon>(Search::IncludeOff)) {
        if (item->Weapon == content::WeaponTemplate(name)) return item;
    }
    return nullptr;
}

/// He stands idle, 12 m along the line of the crosshair.
const HitEntity& GangsterInSights() {
    // The distance is measured along the sight ray from its origin, not from the hero. The point
    // is then brought to the hero's own height so that the enemy does not start in the air or in
    // the ground.
    const Ray sight = TargetManager::Instance->GetCameraScreenPointToRay();
    const Vec3 place =
        WithY(sight.Origin + sight.Direction * 14.f, PlayerManager::Instance()->Player->Object().Position().y);
    return *PoolManager::Instance().GetFromPool<HitEntity>(content::PersonTemplate(content::Role::Gangster), place);
}

TEST_F(GunTest, EveryGunHurtsAnEnemyAndSpendsWhatItRunsOn) {
    ASSERT_EQ(Guns().size(), 17u);
    GameEventManager::Instance()->activeAchievements.clear();  // their rewards would pause the game
    for (const Name name : Guns()) {
        SCOPED_TRACE(content::WeaponTemplate(name)->Name);
        Holder().ActivateFists();  // the last gun gives its rounds back
        Stock(content::WeaponTemplate(name)->AmmoType, 500);
        Take(name);
        driver->Go(Arena, 0);
        driver->Wait(1.5f);
        // Read after the wait, just before firing, so that the comparison below covers the shots
        // and not an earlier recovery.
        const float stamina = Hero().stats.stamina.Current;
        const HitEntity& enemy = GangsterInSights();

        EXPECT_TRUE(FireUntil([&] { return Lost(enemy) > 0; }, 3));
        EXPECT_EQ(enemy.LastHitOwner, &Hero());
        if (Gun().EnergyCost > 0) {
            EXPECT_LT(Hero().stats.stamina.Current, stamina);
        } else {
            // The stock was set to 500, so at least one round and at most nine may be gone when
            // the enemy is first hurt.
            EXPECT_THAT(Gun().AmmoCount(), testing::AllOf(testing::Lt(500), testing::Gt(490)));
        }
        EXPECT_EQ(Lost(Hero()), 0);
        // The enemy and any ragdoll go back to the pool, so the next gun meets only its own
        // target.
        EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(Arena, 100);
        EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(Arena, 0);
        driver->Wait(name == Name::FLASH ? 8 : 1);
    }
}

TEST_F(GunTest, ATapFiresOneShot) {
    Take(Name::Glock, true);
    driver->Wait(1);
    driver->TapKey(Key::MouseLeft);
    driver->Wait(1);
    // One round less than a full cartridge: holding on to the tap would spend more, and ignoring
    // it none.
    EXPECT_EQ(Gun().AmmoInCartridgeCount(), Gun().AmmoCartridgeCapacity - 1);
}

TEST_F(GunTest, ARocketClearsAHeroWhoWasFacingTheCamera) {
    Take(Name::RPG, true);
    driver->MoveMouse({0, -60});
    driver->KeyDown(Key::S);
    driver->Wait(1);
    driver->TapKey(Key::MouseLeft);
    driver->Wait(0.6f);
    EXPECT_TRUE(Gun().IsCartridgeEmpty());
    EXPECT_EQ(Lost(Hero()), 0);

    // The condition is never true, so this simply holds fire for the whole 0.2 seconds.
    FireUntil([] { return false; }, 0.2f);
    EXPECT_GT(Hero().Object().Forward().z, 0.8f) << "he turns round to shoot";
}

TEST_F(GunTest, ReloadsWhatIsLeftThenWarnsUntilRefilled) {
    // Of the 8 rounds, 6 fill the cartridge and 2 stay in reserve. Once the 6 are fired, the
    // reload finds only those 2, so the display goes from \"0 / 2\" to \"2 / 0\".
    Stock(AmmoTypes::Magnum357, 8);
    Take(Name::Magnum);
    EXPECT_TRUE(driver->Sees("6 / 2"));
    ASSERT_TRUE(FireUntil([] { return Gun().IsRecharging; }, 6));
    EXPECT_TRUE(driver->Sees("0 / 2"));
    driver->Wait(4);
    EXPECT_TRUE(driver->Sees("2 / 0"));
    EXPECT_TRUE(driver->Sees("LOW ON AMMO"));

    // Out of sight and back, the gun clears the warning until its own check.
    Holder().HideWeapon();
    Holder().ShowWeapon();
    driver->Frames(1);
    EXPECT_FALSE(driver->Sees("LOW ON AMMO"));
    // The warning follows a check that the gun repeats, not each change of stock, so the test
    // waits long enough for the next check here and after each later change.
    driver->Wait(2.1f);
    EXPECT_TRUE(driver->Sees("LOW ON AMMO"));

    // Another man's gun has nothing to say about the hero's reserve.
    const Template gunman = content::PersonTemplate(content::Role::Gangster, 0, content::Armament::Gun);
    PoolManager::Instance().GetFromPool<BaseNPC>(gunman, Arena + Vec3(6, 0, 10))->TurnOn(Hero());
    driver->Wait(2.1f);
    EXPECT_TRUE(driver->Sees("LOW ON AMMO"));

    AmmoManager::Instance()->AddAmmo(AmmoTypes::Magnum357);
    driver->Wait(2.1f);
    EXPECT_FALSE(driver->Sees("LOW ON AMMO"));
}

TEST_F(GunTest, RoundsAndLoadoutSurviveARestart) {
    EXPECT_GT(AmmoManager::Instance()->GetContainer(AmmoTypes::mm762)->AmmoCount(), 0) << "the starting stock";
    Stock(AmmoTypes::mm762, 100);
    ShopManager::Instance()->Give(ItemOf(Name::Ak74));
    Holder().EquipWeapon(ItemOf(Name::Ak74), Slot);
    Holder().ChooseSlot(Slot);
    ASSERT_TRUE(FireUntil([] { return Gun().AmmoCount() < 60; }, 10));
    driver->Wait(0.5f);
    // Read after a pause, so that a shot still under way when the fire stopped is already counted.
    const int rounds = Gun().AmmoCount();
    AmmoManager::Instance()->AddAmmo(AmmoTypes::cal12);
    const int shells = AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount();
    // An emptied slot must come back empty, not filled with a default weapon, so its emptiness has
    // to survive the restart as well.
    constexpr int Emptied = Slot + 1;  // stored as holding nothing
    ASSERT_TRUE(Holder().WeaponSet.HasSlot(Emptied));
    Holder().UnEquipWeapon(Emptied);

    Restart();
    driver->Start();
    driver->TapKey(Key::Tab);
    driver->Wait(0.5f);
    driver->Click("WeaponSlot3");
    // All that follows has been through storage: the gun in its slot, the rounds left after
    // firing, and shells that were added but never fired.
    EXPECT_EQ(Gun().WeaponNameInList, Name::Ak74);
    EXPECT_EQ(Gun().AmmoCount(), rounds);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount(), shells);
    EXPECT_TRUE(Holder().WeaponSlotIsEmpty(Emptied));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GunTest, NoContainerOverwritesAStoredStock) {
    // One way for an ammunition container to start up. The stock already in the profile must
    // survive it, and the starting stock may be added only once, on a placed container's first
    // run: 10 + 60 = 70. A stored 0 on a later run stays 0, because the player has used everything
    // up.
    struct Case {
        const char* what;
        int stored;
        bool placed;         ///< in the scene, rather than made for an item at run time
        int startingStock;   ///< given on the item's first run
        const char* marker;  ///< left by the first run, if there was one
        int expected;
    };
    const Case cases[] = {
        {"made at run time", 40, false, 0, nullptr, 40},
        {"placed, on its first run", 10, true, 60, nullptr, 70},
        {"placed, on a later run", 0, true, 60, "1", 0},
        {"placed, on a later run with its marker damaged", 0, true, 60, "\x01rubbish", 0},
    };
    // Each case gets an ID of its own, since both the stock and the first-run marker are stored
    // under it and would otherwise leak into the next case.
    int id = 9900;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        SceneObject& object = SceneObject::Create("Stock");
        GameItemAmmo& item = object.Add<GameItemAmmo>();
        item.ID = ++id;
        item.AmmoType = AmmoTypes::Rocket;
        item.ShopVariables.PerStackAmount = 5;
        ShopManager::Instance()->SetBIValue(item.ID, each.stored);
        if (each.marker) {
            // The damaged marker does not parse as a number and gives 0, so it is stored as text
            // where a number is expected. It must still count as a sign of an earlier run.
            const int marker = std::atoi(each.marker);
            marker ? Prefs::SetInt(std::to_string(item.ID), marker)
                   : Prefs::SetString(std::to_string(item.ID), each.marker);
        }

        AmmoManager& manager = object.AddChild("Ammunition").Add<AmmoManager>();  // its own, with no rockets yet
        if (each.placed) {
            auto& container = manager.Object().AddChild("Rocket").Add<JointAmmoContainer>();
            container.GameItemAmmo = item;
            container.Starting_DefaultAmmo = each.startingStock;
            manager.AmmoContainers.push_back(container);
        } else {
            manager.CreateContainer(item);
        }
        driver->Frames(2);
        EXPECT_EQ(manager.GetContainer(AmmoTypes::Rocket)->AmmoCount(), each.expected);
        EXPECT_EQ(ShopManager::Instance()->GetBIValue(item.ID), each.expected);
        // A first run must leave the marker 1 and a sound marker must stay 1. The damaged one is
        // not compared, as its later value is not part of the rule.
        if (!each.marker || std::atoi(each.marker)) {
            EXPECT_EQ(Prefs::GetInt(std::to_string(item.ID)), 1);
        }
        // Removed before the next case, so that two containers for the same ammunition type never
        // exist side by side.
        object.Destroy();
        driver->Frames(1);
    }
}

TEST_F(GunTest, ALentGunLeavesNothingBehind) {
    const auto own = ItemOf(Name::Ak74), lent = ItemOf(Name::M4A1);
    // With no rounds in stock, any found in the lent gun must have come with the loan.
    Stock(AmmoTypes::NATO556mm, 0);
    EXPECT_EQ(Holder().EquipWeapon(own, Slot), 0);
    // Equipping returns the ID of the item that was in the slot. The loan takes the slot but must
    // not be written to the stored loadout, which still names the hero's own gun.
    EXPECT_EQ(Holder().EquipWeapon(lent, Slot, true), own->ID);
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout->Weapons["WeaponSlot3"], own->ID);
    Holder().ChooseSlot(Slot);
    EXPECT_FALSE(Gun().IsCartridgeEmpty());

    // The same gun is now equipped for good. Its count must be 0, or the rounds of the loan would
    // have become the hero's.
    Holder().EquipWeapon(lent, Slot);
    Holder().ChooseSlot(Slot);
    EXPECT_EQ(Gun().AmmoCount(), 0);

    // A missing item, a slot out of range and a locked set are all refused with -1. Choosing a
    // slot just below or just past the range leaves the current one selected.
    EXPECT_EQ(Holder().EquipWeapon(nullptr, Slot), -1);
    EXPECT_EQ(Holder().EquipWeapon(own, -1), -1);
    for (const int outOfRange : {-1, int(Holder().WeaponSet.Slots.size())}) Holder().ChooseSlot(outOfRange);
    EXPECT_EQ(Holder().CurrentSlotIndex(), Slot);
    EXPECT_EQ(Gun().WeaponNameInList, Name::M4A1);
    Holder().LockWeponSet();
    EXPECT_EQ(Holder().EquipWeapon(own, Slot), -1);
}

TEST_F(GunTest, BuysAmmunitionOnlyForAGunThatUsesSome) {
    PlayerInfoManager::SetMoney(5000);
    // Neither the weapon he starts with nor one that runs on energy uses ammunition, so no money
    // may be taken.
    Holder().TrytoBuyAmmo();
    Take(Name::Blaster);
    Holder().TrytoBuyAmmo();
    EXPECT_EQ(PlayerInfoManager::Money(), 5000);

    Take(Name::Uzi);
    driver->Frames(2);
    const int rounds = Gun().AmmoCount();
    driver->TapKey(Key::R);  // what other games reload with
    EXPECT_EQ(PlayerInfoManager::Money(), 5000);
    driver->TapKey(Key::Y);
    // One press buys exactly one stack for the type that the gun in hand uses.
    EXPECT_EQ(Gun().AmmoCount(), rounds + Gun().AmmoContainer->GameItemAmmo->ShopVariables.PerStackAmount);
    EXPECT_LT(PlayerInfoManager::Money(), 5000);
}

TEST_F(GunTest, ALockedSlotIsBoughtFromTheWeaponPanel) {
    const WeaponSlot& slot = Holder().WeaponSet.Slots.at(5);
    // Exactly the price is given, so a balance of 0 afterwards shows that it was charged once and
    // in full.
    PlayerInfoManager::SetGems(slot.BuyToUnlock->ShopVariables.price);
    driver->TapKey(Key::Tab);
    driver->Wait(0.5f);
    const UIWeaponHelper& button = *driver->Find("WeaponSlot5").at(0)->Find<UIWeaponHelper>();
    // The first slot serves as the model of a button that can be used, which keeps the test free
    // of fixed colours.
    const Color pressable = driver->Find("WeaponSlot0").at(0)->Find<Image>()->Color;
    const auto looksFree = [&] {
        return button.ButtonIcon->Color == pressable && button.WeaponIcon->Color == Color::White &&
               button.WaterMark->IsOn() && !button.LockedMark->IsOn();
    };
    EXPECT_EQ(button.WeaponIcon->Sprite, ShopManager::Instance()->ShopIcons.LockedSlotSprite);
    // It is pressed to buy it here, not in the shop, and must not look like a slot that is free to use.
    EXPECT_TRUE(button.LockedMark->IsOn() && !button.WaterMark->IsOn());
    EXPECT_NE(button.ButtonIcon->Color, pressable);
    EXPECT_NE(button.WeaponIcon->Color, Color::White);
    driver->Click("WeaponSlot5");
    driver->Wait(0.5f);
    // The click only asks. The slot stays locked until the answer is Yes.
    EXPECT_FALSE(slot.Available());
    driver->Click("Yes");
    driver->Wait(0.5f);

    EXPECT_TRUE(slot.Available());
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(button.WeaponIcon->Sprite, button.EmptySlotIcon);
    EXPECT_TRUE(looksFree());
    EXPECT_EQ(Time::Scale(), 0) << "the panel is still open";
    driver->TapKey(Key::Tab);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GunTest, AnEnergyContainerCountsTheHerosStamina) {
    SceneObject& object = SceneObject::Create("Energy");
    object.SetOn(false);  // it has no item to start with
    EnergyAmmoContainer& container = object.Add<EnergyAmmoContainer>();
    container.SetAmmoCount(7);
    Hero().stats.stamina.Current = 42.7f;
    // Until it is marked as the player's, the container reports its own count. After that it
    // reports the hero's stamina in whole units, so 42.7 becomes 42.
    EXPECT_EQ(container.AmmoCount(), 7);
    container.IsPlayer = true;
    EXPECT_EQ(container.AmmoCount(), 42);
}

TEST_F(GunTest, SpeedLinesComeOutFromBehindTheCameraAsHeFalls) {
    const SpeedEffect& effect = *SceneObject::FindInScene<SpeedEffect>();
    // The depth is the sum of the effect's and the line's local z; below 0 the line lies behind
    // the camera and cannot be seen.
    const auto depthInView = [&] { return effect.Object().LocalPosition().z + effect.lines[0]->LocalPosition().z; };
    EXPECT_LT(depthInView(), 0);
    driver->Go(Arena + Vec3(150, 0, 0));
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().rigidbody->Speed() > 36; }, 6));
    EXPECT_GT(depthInView(), 1);
}

TEST_F(GunTest, TwoMinutesOfFireAtAWallWithEveryWeaponExhaustNothing) {
    // A rocket or grenade striking the nearby wall may hurt him, and his death would end the test
    // early.
    Hero().Immortal = true;
    SceneObject::Create("Wall", Arena + Vec3(0, 0, 25))
        .SetLayer(Layer::ComplexStaticObject)
        .Add<BoxCollider>(Vec3(80, 30, 1), Vec3(0, 15, 0));
    for (const Name name : content::OwnableWeapons()) {
        Take(name, true);
        SCOPED_TRACE(Holder().CurrentWeapon()->Name);
        // Each call fires until the game is paused or the rest of the two minutes has passed. A
        // pause runs the body, which turns the offer down and goes on firing; running out of time
        // returns false and ends the loop.
        for (const float end = Time::Now() + 120; FireUntil([] { return Time::Scale() == 0; }, end - Time::Now());) {
            driver->Wait(0.5f);
            driver->Click("No");  // to the offer of stamina
        }
        // Stamina is filled again so that a weapon driven by it is not idle merely because it has
        // just been drained. The time limit covers a reload that may be under way.
        Hero().stats.stamina.Setup();
        constexpr float LongestReload = 3;
        EXPECT_TRUE(FireUntil([] { return Holder().CurrentWeapon()->IsOnCooldown(); }, LongestReload + 1))
            << "he still attacks";
    }
}

TEST_F(GunTest, TwoMinutesOfFireIntoTheSkyExhaustNothing) {
    driver->MoveMouse({0, -300});
    for (const Name name : Guns()) {
        Take(name, true);
        for (const float end = Time::Now() + 120; FireUntil([] { return Time::Scale() == 0; }, end - Time::Now());) {
            driver->Wait(0.5f);
            driver->Click("No");  // to the offer of stamina
        }
        // The gun must have been active within the last second, which shows that it was still
        // firing when the two minutes ended.
        EXPECT_LT(Time::Now() - Gun().LastGetStateTime, 1) << "he has stopped firing " << Gun().Name;
    }
    driver->Wait(15);
    // Rockets fired at the sky meet nothing and have to end by themselves. After the wait none may
    // still be in use from the pool; an empty list passes too.
    EXPECT_THAT(driver->Find("Missile"), testing::Each(testing::Truly([](Ref<SceneObject> object) {
                    return !PoolManager::Instance().PrefabOf(object);
                })));
}

}  // namespace
}  // namespace game
