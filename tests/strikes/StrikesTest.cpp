/*
 * Plays the hero's special powers by key press and checks what they do to people, props, cars and
 * walls: the kick, the two beams, the three throws and the staged take-down. The fixture fills
 * ability slots, brings people from the pool and gives him a wall to hit, and most tests start in
 * the arena. Waits are tuned to the phases of each power, so a change in a power's timing moves
 * what these checks see. Many tests cut a power short, by the pool, a ragdoll, a change of hero or
 * a new scene, and then look for leftovers in shared state such as SuperKick::isInKickState and
 * FlankHit::Instance.
 */
#include "content/catalogue/ItemIds.h"
#include "content/people/People.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Weapons.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/strikes/SpecialPowers.h"
#include "player/strikes/SuperKick.h"
#include "services/ads/Data_Pendrax.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/items/ItemsManager.h"
#include "support/HeroTest.h"
#include "weapons/powers/FlankHit.h"
#include "weapons/ranged/RangedWeapon.h"
#include "world/respawn/PseudoDynamicObject.h"

namespace game {
namespace {

using content::Role;
namespace ItemId = content::ItemId;

// The helpers work on whichever hero is current, so they go on working after he has been replaced.
class StrikesTest : public testing::HeroTest {
protected:
    // The item has to be an ability, because the result of the cast is used unchecked.
    static void Slot(int item, int slot = 0) {
        PlayerAbilityManager::AddAbility(*ItemsManager::Instance()->GetItem(item).As<GameItemAbility>(), slot);
    }
    /// Facing him. Rednecks, the mafia and the police leave him alone until he starts something.
    HumanoidStatusNPC& Spawn(Role role, Vec3 offset) {
        const auto person = PoolManager::Instance().GetFromPool<HumanoidStatusNPC>(
            content::PersonTemplate(role), Position() + offset, Euler(0, 180, 0));
        // This time counts in the tests that measure phases: a power already under way runs on for
        // 0.2 s while someone is spawned.
        driver->Wait(0.2f);
        return *person;
    }
    /// A wall across his way that can be hurt.
    static HitEntity& Target(float distance) {
        SceneObject& wall = SceneObject::Create("Target", Position() + Axis::Forward * distance);
        wall.SetLayer(Layer::BigDynamic).Add<BoxCollider>(Vec3(8, 8, 1));
        HitEntity& entity = wall.Add<HitEntity>();
        // Far more than the beams take, so the health keeps falling for as long as they burn and
        // can be compared.
        entity.Health.Max = 10'000;
        entity.Initialization();
        return entity;
    }
    // The key is down for three frames, so the caller sees the power when it has barely begun.
    void Press(Key key) {
        driver->KeyDown(key);
        driver->Frames(3);
        driver->KeyUp(key);
    }
    // Fills the stamina first, since a kick costs about half of it, then waits until the button is
    // ready and for the blow to land. A failed assertion leaves just this helper, and the test
    // goes on.
    void Kick() {
        Hero().stats.stamina.Set(100);
        driver->Wait(0.1f);
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("SuperKick"); }, 4));
        Press(Key::Q);
        driver->Wait(0.55f);
    }
    /// Out of whatever screen a monkey has opened; left alone it spends most of its time in them.
    void BackToPlay() {
        // From the main menu, or without a player, the only way back is to load the city again and
        // put the time scale back to 1.
        if (!PlayerManager::Instance() || PlayerManager::Instance()->isMainMenu) {
            Scenes::Load("Game");
            Time::SetScale(1);
            driver->Frames(2);
        }
        // Closes up to four screens, one a round, and stops as soon as the pause button can be
        // clicked. A question is answered with No, anything else gets Escape.
        for (int tries = 0; tries < 4 && !driver->CanClick("Pause"); ++tries) {
            driver->CanClick("No") ? driver->Click("No") : driver->TapKey(Key::Escape);
            driver->Wait(0.3f);
        }
    }
    /// And no kick holds him then.
    bool CanGetAway() { return HeroTest::CanGetAway() && !*SuperKick::isInKickState; }
    // Looked up at each call, so that no test holds on to the powers of a hero who has been
    // replaced.
    static SpecialPowers& Powers() { return *SpecialPowers::Current(); }
    static bool IsShown(const HitEntity& person) { return person.Object().IsOn(); }
};

TEST_F(StrikesTest, TheKickSendsPeoplePropsAndCarsFlying) {
    GoToArena();
    HumanoidStatusNPC& redneck = Spawn(Role::Redneck, {0, 0, 1.8f});
    EXPECT_FALSE(driver->CanClick("SuperKick"));
    Slot(ItemId::SuperKick);
    // With 500 he survives the kick, which takes 100 and leaves 400. While he lies as a ragdoll,
    // the health is read from the object of his wake-upper.
    redneck.Health.Setup(500, 500);
    Kick();
    EXPECT_NEAR(Hero().stats.stamina.Current, 50, 8);
    EXPECT_FLOAT_EQ(redneck.CurrentWakeUper()->Object().Find<HitEntity>()->Health.Current, 400);
    driver->Wait(1.5f);
    // The ragdoll does the flying, so the distance is measured at its hips.
    EXPECT_GT(redneck.GetRagdollHips()->Position().z - Position().z, 12);

    SceneObject& prop = SceneObject::FindInScene<PseudoDynamicObject>(Search::IncludeOff)->Object();
    // Taken off its parent, so that a parent that is switched off or moves has no say over the
    // prop.
    prop.SetParent(nullptr);
    prop.SetOn(true);
    prop.SetPosition(Position() + Vec3(0, 0, 1.5f));
    Kick();
    driver->Wait(1.5f);
    EXPECT_GT(prop.Position().z - Position().z, 12);

    const Template model = content::VehicleTemplate(content::ModelsOf(VehicleType::Car).front());
    // Set side-on to him, and a little above the ground.
    const auto car = PoolManager::Instance().GetFromPool(model, Position() + Vec3(0, 0.3f, 2.8f), Euler(0, 90, 0));
    Kick();
    driver->Wait(1);
    EXPECT_GT(car->Position().z - Position().z, 15);
    EXPECT_GT(car->Position().y - Position().y, 3);
}

TEST_F(StrikesTest, AKickAtWhatIsGoneOrCannotFallStillEnds) {
    GoToArena();
    Slot(ItemId::SuperKick);
    HumanoidStatusNPC& gone = Spawn(Role::Redneck, {0, 0, 1.8f});
    // Press and not Kick, which would wait until the blow has landed. Here the target has to go
    // while the kick is still under way.
    Press(Key::Q);
    ASSERT_TRUE(*SuperKick::isInKickState);
    PoolManager::Instance().ReturnToPool(gone);
    driver->Wait(0.6f);
    EXPECT_FALSE(*SuperKick::isInKickState);
    EXPECT_FALSE(gone.CurrentRagdoll());

    HumanoidStatusNPC& steady = Spawn(Role::Redneck, {0, 0, 1.8f});
    // He cannot fall, but the kick must still hurt him by 100 and come to its end.
    steady.Ragdollable = false;
    Kick();
    EXPECT_FALSE(*SuperKick::isInKickState);
    EXPECT_FLOAT_EQ(steady.Health.Current, steady.Health.Max - 100);
}

// For each beam the play adds up to about 4.6 s: 1 s before the pause, then 3 s and 0.6 s. It
// still burns at about 4 s and is out by 4.6 s, and the paused second does not count.
TEST_F(StrikesTest, LaserAndFlameBurnForTheirTimeAndNotWhilePaused) {
    GoToArena();
    const HitEntity& target = Target(8);
    for (const Key key : {Key::Digit1, Key::Digit2}) {
        Press(key);
        driver->Wait(1);
        Press(Key::E);
        // The rope's key does nothing while a beam burns.
        EXPECT_FALSE(Motor().ropeIsActive);

        driver->TapKey(Key::Escape);
        const float paused = target.Health.Current;
        driver->Wait(1);
        EXPECT_EQ(target.Health.Current, paused);
        driver->TapKey(Key::Escape);

        driver->Wait(3);
        const float late = target.Health.Current;
        driver->Wait(0.6f);
        const float burnt = target.Health.Current;
        EXPECT_LT(burnt, late);
        EXPECT_FALSE(Powers().IsBeaming());
        // A beam that has gone out must leave no damage running on.
        driver->Wait(0.5f);
        EXPECT_EQ(target.Health.Current, burnt);
    }
    EXPECT_EQ(target.LastHitOwner, &Hero());
}

// The first beam is cut after 3 s and the second starts a second later. The first one's natural
// end, at about 4.5 s, would fall half a second into the second, which must still burn after 4 s.
TEST_F(StrikesTest, AnAttackPutsTheBeamOutAndAnEmptyPowerAsksForARefill) {
    GoToArena();
    Press(Key::Digit1);
    driver->Wait(3);
    Press(Key::MouseLeft);
    driver->Wait(1);
    EXPECT_TRUE(driver->Find("HeatBeam").empty());
    Press(Key::Digit1);
    driver->Wait(4);
    EXPECT_TRUE(Powers().IsBeaming()) << "the first beam's end must not cut the second short";
    // Lets the second beam run out, so that the flame is not refused just because another beam
    // burns.
    driver->Wait(1);

    Powers()[Power::Flame].Charges = 0;
    Press(Key::Digit2);
    EXPECT_FALSE(Powers().IsBeaming());
    // The reward goes to the power that was asked for last while empty, so the press on Flame has
    // to come first.
    Data_Pendrax::RewardedAdWatched();
    EXPECT_EQ(Powers()[Power::Flame].Charges, 3);
}

TEST_F(StrikesTest, AnEnergyGunsShotHangsAsAJaggedLineForAMoment) {
    GoToArena();
    const auto gun =
        content::WeaponTemplate(WeaponNameList::Lasergun).Copy(Position() + Axis::Up, {}).Find<RangedWeapon>();
    // No shot is fired: the direction and the end are set by hand, and the event after an attack
    // is called directly. Over 11 m five kinks fit at 2 m each, and with both ends that makes
    // seven points.
    gun->LastHitDirectionVector = Axis::Forward;
    gun->LastHitPosition = gun->Muzzle->Position() + Axis::Forward * 11.f;
    gun->AfterAttackEvent(*gun);
    const LineRenderer& line = *driver->Find("LaserLine").back()->Find<LineRenderer>();
    ASSERT_EQ(line.Points.size(), 7u);  // a kink every 2 m
    EXPECT_LT(Distance(line.Points.back(), gun->LastHitPosition), 0.01f);
    driver->Wait(0.2f);
    EXPECT_TRUE(line.Points.empty());
}

TEST_F(StrikesTest, AHarmlessNetVanishesOnWhatItMeets) {
    GoToArena();
    const HitEntity& wall = Target(8);
    // The reference turns empty once the object is destroyed, which is how the test sees the net
    // vanish. The net starts inside the wall, so they touch at once.
    const Ref<SceneObject> net = SceneObject::Create("Net", wall.Object().Position() + Axis::Up * 2.f);
    net->Add<SphereCollider>(0.5f).SetTrigger();
    net->Add<harmless::NetThrowController>();
    driver->Wait(0.1f);
    EXPECT_FALSE(net);
    EXPECT_EQ(wall.Health.Current, wall.Health.Max);

    // High above the first wall, so that just the roof can be what this net meets.
    const Vec3 high = Position() + Vec3(0, 30, 0);
    SceneObject::Create("Roof", high).SetLayer(Layer::Roof).Add<BoxCollider>(Vec3(4, 1, 4));
    const Ref<SceneObject> onRoof = SceneObject::Create("Net", high);
    onRoof->Add<SphereCollider>(0.5f).SetTrigger();
    onRoof->Add<harmless::NetThrowController>();
    driver->Wait(0.1f);
    EXPECT_FALSE(onRoof);
}

TEST_F(StrikesTest, EachThrowFindsItsManAndShowsItsOwnEnding) {
    GoToArena();
    // For each throw: its key, the name of the object shown at the end, whether that rises into
    // the air, and the line it logs.
    const std::tuple<Key, std::string_view, bool, std::string_view> throws[] = {
        {Key::Digit3, "Netted", false, "NetThrough"},
        {Key::Digit4, "Ballooned", true, "BallonThrough"},
        {Key::Digit5, "Bubbled", true, "BubbleThrow"}};
    for (const auto& [key, ending, rises, log] : throws) {
        SCOPED_TRACE(ending);
        // Four metres to the side, so a throw straight ahead would miss him.
        const HumanoidStatusNPC& victim = Spawn(Role::Redneck, {4, 0, 12});
        Press(key);
        EXPECT_EQ(Logged(log), 1);
        ASSERT_TRUE(driver->WaitUntil([&] { return victim.IsDead(); }, 2));
        driver->Wait(5);
        // One object for the ending of this throw and none for the other two.
        for (const auto& [otherKey, other, otherRises, otherLog] : throws)
            ASSERT_EQ(driver->Find(other).size(), other == ending);
        EXPECT_EQ(driver->Find(ending).front()->Position().y - Position().y > 3, rises);

        ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find(ending).empty(); }, 8));
        // Just the endings that rise finish with a pop; the net simply goes.
        EXPECT_EQ(static_cast<bool>(SceneObject::FindByName("Pop")), rises);
        driver->Wait(1.5f);
    }
}

TEST_F(StrikesTest, TheTakeDownHitsTheStagedVictimAndShowsEverybodyAgain) {
    GoToArena();
    const HumanoidStatusNPC& victim = Spawn(Role::Redneck, {0, 0, 1.2f});
    const Vec3 start = Position();
    Press(Key::V);
    EXPECT_FALSE(Hero().rootModel->IsOn());
    EXPECT_FALSE(IsShown(victim));
    // Comes into reach when the victim has already been chosen, and must not be hit in his place.
    const HumanoidStatusNPC& bystander = Spawn(Role::Mafioso, {-1, 0, 0.8f});
    driver->KeyDown(Key::W);
    driver->Wait(1.5f);
    driver->KeyUp(Key::W);
    EXPECT_LT(Distance(Position(), start), 0.3f);

    driver->Wait(1.6f);
    EXPECT_TRUE(Hero().rootModel->IsOn());
    EXPECT_FALSE(victim.IsDead());
    driver->Wait(0.3f);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(victim.LastDamageType, DamageType::Flank);
    EXPECT_FALSE(bystander.IsDead());

    const auto corpse = driver->Find("Ragdoll Redneck").back()->FindBelow<SkinnedRenderer>();
    // The real corpse stays hidden while the double lies on the stage, and is shown by the time
    // the stage is switched off, about 3 s after the death.
    EXPECT_FALSE(corpse->IsActive());
    driver->Wait(3.1f);
    EXPECT_TRUE(corpse->IsActive());
    EXPECT_FALSE(FlankHit::Instance->StealthAction->IsOn());
}

TEST_F(StrikesTest, TheVictimsDoubleIsStruckAFrameAfterTheHerosDoubleStrikes) {
    GoToArena();
    Spawn(Role::Redneck, {0, 0, 1.2f});
    // Called directly, because Press would run three frames and miss the moment when just the
    // attacker has been started.
    FlankHit::Instance->OnClickFlank_Btn();
    const TestAttack& stage = *FlankHit::Instance->StealthAction->Find<TestAttack>();
    EXPECT_TRUE(stage.attacker->GetBool("Attack"));
    EXPECT_FALSE(stage.victom->GetBool("Attack"));
    driver->Frames(2);
    // The flag may already have been used up by the change into the state "Act", so either one
    // will do.
    EXPECT_TRUE(stage.victom->GetBool("Attack") || stage.victom->CurrentState().IsName("Act"));
}

// The stage is off 3.05 s after the death, but the tail of the take-down still runs. Someone found
// within it must be dropped when it ends, and the button must then do nothing.
TEST_F(StrikesTest, WhoComesIntoReachAsTheStageGoesIsForgottenHalfASecondLater) {
    GoToArena();
    const HumanoidStatusNPC& first = Spawn(Role::Redneck, {0, 0, 1.2f});
    Press(Key::V);
    ASSERT_TRUE(driver->WaitUntil([&] { return first.IsDead(); }, 4));
    driver->Wait(3.05f);
    ASSERT_FALSE(FlankHit::Instance->StealthAction->IsOn());
    const HumanoidStatusNPC& second = Spawn(Role::Redneck, {0, 0, 1.2f});
    ASSERT_TRUE(FlankHit::Instance->CurrentAi);
    driver->Wait(0.4f);
    EXPECT_FALSE(FlankHit::Instance->CurrentAi);
    EXPECT_FALSE(FlankHit::Instance->Flank_Btn->IsOn());
    FlankHit::Instance->OnClickFlank_Btn();
    EXPECT_FALSE(FlankHit::IsRunning());
    EXPECT_TRUE(IsShown(second));
}

TEST_F(StrikesTest, ATakeDownInTheLastOnesTailIsPlayedToTheEnd) {
    GoToArena();
    const HumanoidStatusNPC& first = Spawn(Role::Redneck, {0, 0, 1.2f});
    Press(Key::V);
    ASSERT_TRUE(driver->WaitUntil([&] { return first.IsDead(); }, 4));
    driver->Wait(4);  // the stage is gone, its tail not yet over
    const HumanoidStatusNPC& second = Spawn(Role::Redneck, {0, 0, 1.2f});
    Press(Key::V);
    ASSERT_TRUE(FlankHit::IsRunning());
    // The second take-down has not struck yet at 3 s, so the end of the first one's tail must not
    // switch off the stage they share.
    driver->Wait(3);  // past the end of the first one's tail
    EXPECT_TRUE(FlankHit::Instance->StealthAction->IsOn());
    ASSERT_TRUE(driver->WaitUntil([&] { return second.IsDead(); }, 1));
    EXPECT_EQ(second.LastDamageType, DamageType::Flank);
}

TEST_F(StrikesTest, AnInterruptedTakeDownLeavesNobodyHidden) {
    GoToArena();
    HumanoidStatusNPC& pooled = Spawn(Role::Redneck, {0, 0, 1.2f});
    Press(Key::V);
    PoolManager::Instance().ReturnToPool(pooled);
    // The pool may hand out the same person again. The blow meant for him in his earlier life must
    // not land now.
    const HumanoidStatusNPC& reused = Spawn(Role::Redneck, {0, 0, 1.2f});
    // With the 0.2 s of the spawn this makes 3.8 s, past the time at which the blow would have
    // fallen.
    driver->Wait(3.6f);
    EXPECT_EQ(reused.Health.Current, reused.Health.Max);

    Press(Key::V);
    ASSERT_FALSE(IsShown(reused));
    Hero().ReplaceOnRagdoll(true);
    // Checked without a frame in between: the interruption itself has to bring the victim back.
    EXPECT_TRUE(IsShown(reused));
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsActive(); }, 10));
    EXPECT_TRUE(Hero().rootModel->IsOn());
    EXPECT_FALSE(reused.IsDead());
}

TEST_F(StrikesTest, ASecondTakeDownCutsTheFirstOnesCorpseShort) {
    GoToArena();
    const HumanoidStatusNPC& first = Spawn(Role::Redneck, {0, 0, 1.2f});
    Press(Key::V);
    ASSERT_TRUE(driver->WaitUntil([&] { return first.IsDead(); }, 4));
    const auto corpse = driver->Find("Ragdoll Redneck").back()->FindBelow<SkinnedRenderer>();
    ASSERT_FALSE(corpse->IsActive());

    driver->Wait(1);  // his double still lies there
    const HumanoidStatusNPC& second = Spawn(Role::Redneck, {0, 0, 1.2f});
    Press(Key::V);
    // The stage is needed for the second victim, so the first corpse is shown at once and not
    // after its full 3 s.
    EXPECT_TRUE(corpse->IsActive());
    ASSERT_FALSE(IsShown(second));
    // 3.7 s after the first death, when the first take-down alone would have switched the stage
    // off.
    driver->Wait(2.5f);  // past the end of the first one's tail
    EXPECT_TRUE(FlankHit::IsRunning());
    EXPECT_TRUE(FlankHit::Instance->StealthAction->IsOn());
    ASSERT_TRUE(driver->WaitUntil([&] { return second.IsDead(); }, 2));
    EXPECT_EQ(second.LastDamageType, DamageType::Flank);
}

TEST_F(StrikesTest, APowerUpMayReplaceHimInTheMiddleOfAnyPower) {
    GoToArena();
    Slot(ItemId::Flight);
    const auto changer = ItemsManager::Instance()->GetItem(ItemId::Bulwark).As<GameItemPowerUp>();
    ShopManager::Instance()->Give(changer, false);
    // Flight, laser, net, rope and take-down in turn, each cut off by the change of hero after 0.4
    // s.
    for (const Key key : {Key::G, Key::Digit1, Key::Digit3, Key::E, Key::V}) {
        SCOPED_TRACE(static_cast<int>(key));
        driver->Go(Arena, 0);
        driver->Wait(1.2f);
        if (key == Key::V) Spawn(Role::Redneck, {0, 0, 1.2f});
        // The rope needs something to hold on to, so a wall is put on a layer that it can reach.
        if (key == Key::E) Target(20).Object().SetLayer(Layer::ComplexStaticObject);
        Press(key);
        driver->Wait(0.4f);
        changer->Activate();
        driver->Wait(2);
        EXPECT_TRUE(CanGetAway());
        // Changing back replaces the hero a second time, so everything below asks for him anew.
        changer->Deactivate();
        driver->Wait(2);
        EXPECT_TRUE(Hero().rootModel->IsOn());
        EXPECT_TRUE(Hero().Object().FindDescendant("Cape")->IsOnInHierarchy());
        // Whether he still flies depends on the power, but the hero and his motor must agree about
        // it.
        EXPECT_EQ(Hero().IsFlying(), Motor().IsSuperFlying);
        // The same key ends the flight, so that the checks below find him in his ordinary state.
        if (Hero().IsFlying()) Press(Key::G);
        driver->Wait(1.5f);
        EXPECT_FALSE(Motor().ropeIsActive || Powers().IsBeaming() || Hero().rigidbody->IsKinematic());
        EXPECT_EQ(Hero().rigidbody->Drag, 0);
        EXPECT_TRUE(driver->CanClick("Jump"));
        EXPECT_TRUE(CanGetAway());
    }
}

// Loads the city anew while a ballooned man is in the air and a take-down is on stage, then once
// more during a kick. Nothing of them may live on in the new scene.
TEST_F(StrikesTest, TheSceneMayEndInTheMiddleOfItAll) {
    GoToArena();
    Spawn(Role::Redneck, {0, 0, 8});
    Press(Key::Digit4);
    driver->Wait(2);
    Spawn(Role::Policeman, {0, 0, 1.2f});
    Press(Key::V);
    ASSERT_TRUE(FlankHit::IsRunning());
    Scenes::Load("Game");
    driver->Wait(0.5f);
    EXPECT_FALSE(FlankHit::IsRunning());
    EXPECT_FALSE(SceneObject::FindByName("Pop"));

    // A kick that is under way when the city goes would otherwise keep him out of every car.
    GoToArena();
    // The abilities are put in place again, since the hero and his slots belong to the newly
    // loaded scene.
    Slot(ItemId::SuperKick);
    Spawn(Role::Redneck, {0, 0, 1.8f});
    Hero().stats.stamina.Set(100);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("SuperKick"); }, 4));
    Press(Key::Q);
    ASSERT_TRUE(*SuperKick::isInKickState);
    Scenes::Load("Game");
    driver->Wait(0.5f);
    EXPECT_FALSE(*SuperKick::isInKickState);
}

TEST_F(StrikesTest, AMonkeyWithEveryAbilityThrowsNothingAndNeverLeavesHimStuck) {
    using namespace ItemId;
    // Active and passive abilities are numbered apart, each from slot 0, with IsActive as the
    // index: false counts in the first and true in the second.
    int slotsFilled[2] = {};
    // SuperKick keeps its prefix because the plain name also means the class used above.
    for (const int item : {ItemId::SuperKick, Flight, Rope, WallClimb, SuperLanding, Shockwave, SkyHook, CrashGuard}) {
        const bool isActive = ItemsManager::Instance()->GetItem(item).As<GameItemAbility>()->IsActive;
        Slot(item, slotsFilled[isActive]++);
    }
    for (int second = 1; second <= 600; ++second) {
        driver->Monkey(1);
        // After each second of random play he is brought back, so that the monkey spends its time
        // on the powers and not in menus.
        BackToPlay();
        // Every 30 s, 20 times in all, he must be able to move away.
        if (second % 30 != 0) continue;
        ASSERT_TRUE(CanGetAway()) << "after " << second << " s: " << driver->Look();
    }
}

}  // namespace
}  // namespace game
