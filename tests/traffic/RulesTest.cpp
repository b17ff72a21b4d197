/*
 * Checks two rules of the street against figures worked out by hand: traffic lights follow a
 * common clock, and spawn mixes combine by weight or by distance. The lights are built by a helper
 * and read back as one letter per second, so that whole cycles can be compared as text. The mixes
 * are compared through their printed percentages and through repeated draws.
 */
#include "support/EngineTest.h"
#include "world/traffic/SpawnLists.h"
#include "world/traffic/TrafficLight.h"

namespace game {
namespace {

class TrafficLights : public testing::EngineTest {
protected:
    static TrafficLight& Make(bool redFirst) {
        const BuildScope scope;
        SceneObject& object = SceneObject::Create("Light");
        TrafficLight& light = object.Add<TrafficLight>();
        light.RedFirst = redFirst;
        for (const auto& [name, seconds] : {std::pair{"R", 10.f}, {"Y", 2.f}, {"G", 10.f}}) {
            light.LightAndObjects.push_back({seconds, {object.AddChild(name)}});
        }
        return light;
    }

    // Joins the names of all lamps that are on. Two lit lamps add two letters and none adds
    // nothing, so either mistake shows in the text.
    static std::string Lit(const TrafficLight& light) {
        std::string lit;
        for (const SceneObject* lamp : light.Object().Children()) lit += lamp->IsOn() ? lamp->Name : "";
        return lit;
    }
};

TEST_F(TrafficLights, KeepTheClocksPhaseWheneverTheyAreSwitchedOn) {
    const TrafficLight& first = Make(true);
    const TrafficLight& opposite = Make(false);
    std::vector<Ref<TrafficLight>> latecomers;
    std::string shown, shownOpposite;
    // The phases last whole seconds, so sampling at the half second keeps clear of the changes.
    Wait(0.5f);
    for (int second = 0; second < 48; ++second) {
        // A light made in any second must at once agree with the first one instead of starting its
        // own cycle. Earlier latecomers are checked again each time, so drift would show as well.
        latecomers.push_back(Make(true));
        shown += Lit(first);
        shownOpposite += Lit(opposite);
        for (const auto& light : latecomers) ASSERT_EQ(Lit(*light), Lit(first)) << "at second " << second;
        Wait(1);
    }
    // One cycle is 24 seconds: 10 red, 2 yellow, 10 green and 2 yellow again. The 48 samples cover
    // two cycles starting in the middle of red, and the opposite light swaps red and green while
    // sharing the yellow.
    EXPECT_EQ(shown, "RRRRRYYGGGGGGGGGGYYRRRRRRRRRRYYGGGGGGGGGGYYRRRRR");
    EXPECT_EQ(shownOpposite, "GGGGGYYRRRRRRRRRRYYGGGGGGGGGGYYRRRRRRRRRRYYGGGGG");
}

using Distributions = testing::EngineTest;

TEST_F(Distributions, MergeByTemplateAndFavourTheNearer) {
    const Template a("A", [](SceneObject&) {}), b("B", [](SceneObject&) {}), c("C", [](SceneObject&) {});
    const PrefabDistribution near{{{a, 1}, {b, 1}}}, far{{{b, 30}, {c, 10}}};
    // Plain merging adds raw weights: A 1, B 1 + 30 = 31 and C 10 of 42 in all, hence 31 / 42 =
    // 73.81% for B. The larger mix dominates.
    EXPECT_EQ(PrefabDistribution::AverageDistribution({near, far}).GetStatusForLog(),
              "2.38% - A\n73.81% - B\n23.81% - C\n");
    // Here each mix is first brought to shares, then distances 1 and 3 weigh them 0.75 and 0.25. B
    // gets 0.5 * 0.75 + 0.75 * 0.25 = 56.25%.
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution({{&near, 1}, {&far, 3}}).GetStatusForLog(),
              "37.5% - A\n56.25% - B\n6.25% - C\n");

    // C holds 10 of 40, so about 250 of 1000 draws. The margin of 50 is more than three standard
    // deviations, which leaves room for chance.
    int timesC = 0;
    for (int draw = 0; draw < 1000; ++draw) timesC += far.GetRandomPrefab() == c;
    EXPECT_NEAR(timesC, 250, 50);
    EXPECT_FALSE(PrefabDistribution().GetRandomPrefab());
}

}  // namespace
}  // namespace game
