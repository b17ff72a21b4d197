/*
 * Checks that PoolManager hands out, takes back and refills copies of a template, and that a
 * search copes with copies that come and go. Pooled adds a letter for each call it receives, so a
 * string such as "IDI" shows the order and number of resets over several uses. The fixture's
 * template carries two Pooled components, to show that a reset reaches both.
 */
#include "core/pool/PoolManager.h"
#include "core/timers/SearchProcess.h"
#include "support/EngineTest.h"

namespace game {
namespace {

struct Pooled : Component, IInitable {
    std::string Calls;
    // Init must come after the object is switched on, and DeInit after it is switched off; a
    // question mark in Calls betrays the wrong order.
    void Init() override { Calls += Object().IsOn() ? "I" : "?"; }
    void DeInit() override { Calls += Object().IsOn() ? "?" : "D"; }
    void First() { Calls += "1"; }
    void Second() { Calls += "2"; }
};

struct Pool : testing::EngineTest {
    PoolManager& pool = SceneObject::Create("Pools").Add<PoolManager>();
    TemplateOf<Pooled> thing{"Thing", [](SceneObject& object) {
                                 object.Add<Pooled>();
                                 object.Add<Pooled>();
                             }};
};

TEST_F(Pool, ReusesTheLastCopyAndResetsEachComponentOnce) {
    pool.GetFromPool(thing);
    const Ref<Pooled> copy = pool.GetFromPool(thing, {1, 2, 3});
    EXPECT_EQ(copy->Object().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pool.PrefabOf(copy), thing);
    EXPECT_TRUE(pool.ReturnToPool(copy));
    // A second return is accepted but changes nothing: Calls holds a single D, and ItemInUseCount
    // ends at 2, for the first copy and the reused one.
    EXPECT_TRUE(pool.ReturnToPool(copy));
    EXPECT_EQ(copy->Object().Path(), "Pools/Thing_Pool/Thing(Clone)");
    EXPECT_EQ(pool.GetFromPool(thing), copy);
    for (const Ref<Pooled>& part : copy->Object().FindAll<Pooled>()) EXPECT_EQ(part->Calls, "IDI");
    EXPECT_FALSE(pool.ReturnToPool(SceneObject::Create("Stranger")));
    EXPECT_EQ(pool.ItemInUseCount, 2);
}

TEST_F(Pool, RefillsOneCopyATickAndAFullPoolHoldsUpNoOther) {
    const Template other{"Other", [](SceneObject&) {}};
    pool.InitPoolingPrefab(other, 1);
    // The one copy is about to be taken and no more may be made, so this pool stays without a
    // spare while thing is refilled.
    pool.GetConfig(other)->MaximumCount = 1;
    pool.GetFromPool(other);
    pool.GetFromPool(thing);
    pool.GetFromPool(thing);
    EXPECT_EQ(pool.TotalItemsCount, 3);
    Wait(0.9f);
    EXPECT_EQ(pool.TotalItemsCount, 4);
    Wait(5);
    // One of other and five of thing: two in use and three spare, where refilling stops.
    EXPECT_EQ(pool.TotalItemsCount, 6);
}

TEST_F(Pool, FailsAtItsMaximumButNotOverDestroyedCopies) {
    std::vector<Ref<Pooled>> copies;
    for (int i = 0; i < 100; ++i) copies.push_back(pool.GetFromPool(thing));
    EXPECT_THAT([&] { pool.GetFromPool(thing); },
                testing::ThrowsMessage<std::runtime_error>("No such pool named Thing"));
    EXPECT_EQ(Logged("PoolManager: pool, named Thing exceed maximum object count 100"), 1);

    pool.ReturnToPool(copies[0]);
    // One copy is destroyed while idle and one while in use. With 98 left, two more fit under the
    // limit of 100.
    copies[0]->Object().Destroy();
    copies[1]->Object().Destroy();
    Frames(1);
    EXPECT_TRUE(pool.GetFromPool(thing));
    EXPECT_TRUE(pool.GetFromPool(thing));
    EXPECT_TRUE(pool.IsExhausted(thing));
}

TEST_F(Pool, BeforeReturnCallbacksRunOnceInReverseWhateverTheyDo) {
    const Ref<Pooled> copy = pool.GetFromPool(thing);
    const Ref<Pooled> other = pool.GetFromPool(thing);
    pool.AddBeforeReturnEvent(copy, {copy.Get(), &Pooled::First});
    pool.AddBeforeReturnEvent(copy, {&pool, [] { throw std::runtime_error("careless"); }});
    // The nested return of self has to answer true, or && would skip other. As other goes back
    // here, ahead of copy, copy is the one reused below.
    pool.AddBeforeReturnEvent(copy,
                              {&pool, [&](SceneObject& self) { pool.ReturnToPool(self) && pool.ReturnToPool(other); }});
    pool.AddBeforeReturnEvent(copy, {copy.Get(), &Pooled::Second});
    pool.AddBeforeReturnEvent(copy, {copy.Get(), &Pooled::First});
    pool.ReturnToPool(copy);
    pool.ReturnToPool(pool.GetFromPool(thing));
    EXPECT_EQ(copy->Calls, "I21DID");
    EXPECT_EQ(other->Calls, "ID");
    EXPECT_EQ(Logged("careless"), 1);
}

TEST_F(Pool, ADelayedReturnEndsOnlyItsOwnUse) {
    const Ref<Pooled> copy = pool.GetFromPool(thing);
    pool.ReturnToPoolWithDelay(copy, 0.5f);
    pool.ReturnToPool(copy);
    ASSERT_EQ(pool.GetFromPool(thing), copy);
    pool.ReturnToPoolWithDelay(copy, 1);
    // Past the 0.5 s asked for in the earlier use, and short of the 1 s of the present one.
    Wait(0.9f);
    EXPECT_TRUE(copy->Object().IsOn());
    Wait(0.2f);
    EXPECT_FALSE(copy->Object().IsOn());
}

TEST_F(Pool, ASearchFindsTheNearestCopiesThatQualify) {
    std::vector<Ref<SceneObject>> copies;
    for (const float x : {9.f, -1.f, 5.f, 2.f}) copies.push_back(pool.GetFromPool(thing, {x, 0, 0})->Object());
    auto search =
        std::make_unique<SearchProcess<Pooled>>([](Pooled& found) { return found.Object().Position().x > 0; });
    search->countMarks = 2;
    // Refers to the list inside the process, which stays where it is when the unique_ptr is moved,
    // so later scans show through it.
    const auto& targets = search->Targets();
    auto& searching = SceneObject::Create("Search").Add<SearchProcessing>();
    searching.process = std::move(search);
    searching.Init();
    Steps(1);
    // The copy at -1 is nearest but fails the condition; those at 2 and 5 come next, and
    // countMarks leaves out the one at 9.
    EXPECT_THAT(targets, testing::ElementsAre(copies[3], copies[2]));
    pool.ReturnToPool(copies[2]);
    pool.ReturnToPool(copies[3]);
    Wait(0.35f);
    EXPECT_THAT(targets, testing::ElementsAre(copies[0]));
}

}  // namespace
}  // namespace game
