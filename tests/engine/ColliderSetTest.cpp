#include "engine/physics/detail/ColliderSet.h"

#include <map>
#include <set>

#include "engine/physics/detail/Pair.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::physics;

namespace {

bool Names(const std::string& pair, const std::set<std::string>& names) {
    const size_t dash = pair.find('-');
    return names.contains(pair.substr(0, dash)) || names.contains(pair.substr(dash + 1));
}

/// Sensors and what they sense, in a collider set of their own, which is brought up to date by hand.
class SensingPairTest : public testing::EngineTest {
protected:
    ~SensingPairTest() override {
        for (const auto& proxy : proxies) {
            if (proxy->IsListed) set.Remove(*proxy);
        }
    }

    /// Its object is off, so that its collider is in no other set: a collider keeps the marks of one proxy.
    Proxy& Add(const std::string& name, Vec3 position, float radius, bool isSensor) {
        SceneObject& object = SceneObject::Create(name, position);
        object.SetOn(false);
        Collider& collider = object.Add<SphereCollider>(radius);
        if (isSensor) collider.SetTrigger();
        Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>(collider));
        set.Add(proxy);
        return proxy;
    }
    void Move(Proxy& proxy, Vec3 position) {
        proxy.Owner.Object().SetPosition(position);
        set.MarkMoved(proxy);
    }

    /// "sensor-ball" for each pair that has not ended, oldest first.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        set.SensingPairs().ForEach([&](const Pair& pair) {
            if (!pair.IsDissolved()) names.push_back(pair.A().Owner.Object().Name + "-" + pair.B().Owner.Object().Name);
        });
        return names;
    }

    /// Each collider's own list holds just the pairs of the set's list that it is in.
    void ExpectListsAgree() {
        std::map<const Proxy*, std::multiset<const Pair*>> expected;
        set.SensingPairs().ForEach([&](const Pair& pair) {
            if (pair.IsDissolved()) return;
            expected[&pair.A()].insert(&pair);
            expected[&pair.B()].insert(&pair);
        });
        for (const auto& proxy : proxies) {
            const std::multiset<const Pair*> held(proxy->SensingPairs.begin(), proxy->SensingPairs.end());
            EXPECT_EQ(held, expected[proxy.get()]) << proxy->Owner.Object().Name;
        }
    }

    ColliderSet set;
    std::vector<std::unique_ptr<Proxy>> proxies;  ///< taken off the set before their colliders go
};

TEST_F(SensingPairTest, PairsKeepTheirOrderAndTheirCollidersListsWhileOthersEndAndAreForgotten) {
    Proxy& sensor = Add("s", {}, 5, true);
    std::vector<Proxy*> balls;
    for (int i = 0; i < 12; ++i) balls.push_back(&Add("b" + std::to_string(i), {(i - 5.5f) * 0.8f, 0, 0}, 0.2f, false));
    Add("t", {0, 0, 1}, 5, true);  // senses the balls, and the first sensor
    set.UpdatePairs();
    const std::vector<std::string> made = Listed();
    ASSERT_EQ(made.size(), 25u);
    ExpectListsAgree();

    // Most of them go far away: their pairs end, and so many that the set moves the rest together.
    for (int i = 0; i < 9; ++i) Move(*balls[i], {100.f + i, 0, 0});
    set.UpdatePairs();
    const auto without = [](const std::vector<std::string>& pairs, const std::set<std::string>& gone) {
        std::vector<std::string> rest;
        std::ranges::copy_if(pairs, std::back_inserter(rest),
                             [&](const std::string& pair) { return !Names(pair, gone); });
        return rest;
    };
    const std::vector<std::string> kept = without(made, {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"});
    ASSERT_EQ(kept.size(), 7u);
    EXPECT_EQ(Listed(), kept);
    ExpectListsAgree();

    // One is switched off and one moves away, while a sensor that moves looks through its own pairs.
    set.Remove(*balls[10]);
    Move(*balls[9], {-100, 0, 0});
    Move(sensor, {1, 0, 0});
    set.UpdatePairs();
    const std::vector<std::string> left = without(kept, {"b9", "b10"});
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(Listed(), left);
    ExpectListsAgree();

    // Newcomers follow in the order in which they came.
    Move(*balls[2], {});
    Move(*balls[1], {0, 0, 1});
    set.UpdatePairs();
    const std::vector<std::string> now = Listed();
    ASSERT_EQ(now.size(), 7u);
    EXPECT_EQ(std::vector(now.begin(), now.begin() + 3), left);
    EXPECT_TRUE(Names(now[3], {"b2"}) && Names(now[4], {"b2"})) << now[3];
    EXPECT_TRUE(Names(now[5], {"b1"}) && Names(now[6], {"b1"})) << now[5];
    ExpectListsAgree();
}

TEST_F(SensingPairTest, NewcomersFromSeveralLayersFollowInTheOrderInWhichTheyMovedThoughSomeLayersCaughtUpFirst) {
    Add("s", {}, 5, true);
    std::vector<Proxy*> balls;
    for (int i = 0; i < 9; ++i) {
        balls.push_back(&Add("b" + std::to_string(i), {100.f + 2 * i, 0, 0}, 0.2f, false));
        balls.back()->Owner.Object().SetLayer(1 + i % 3);
    }
    set.UpdatePairs();
    ASSERT_TRUE(Listed().empty());

    const auto comeIn = [&](std::initializer_list<int> order) {
        for (const int i : order) Move(*balls[i], {(i - 4) * 0.5f, 0, 0});
    };
    comeIn({4, 0, 7, 2});
    // A search of one layer takes in those marked there so far, and their pairs are looked for first.
    set.CatchUp(MaskOf({2}));
    EXPECT_TRUE(set.IsCaughtUp(MaskOf({2})));
    EXPECT_FALSE(set.IsCaughtUp(MaskOf({1})));
    comeIn({5, 1, 6, 8, 3});
    set.Remove(*balls[6]);  // marked, then switched off: never taken in
    set.UpdatePairs();

    const std::vector<std::string> pairs = Listed();
    const std::vector<std::string> expected = {"b4", "b7", "b0", "b2", "b5", "b1", "b8", "b3"};
    ASSERT_EQ(pairs.size(), expected.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_TRUE(Names(pairs[i], {expected[i]})) << i << ' ' << pairs[i];
    ExpectListsAgree();
}

}  // namespace
