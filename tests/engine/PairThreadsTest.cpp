#include <array>
#include <bit>
#include <cmath>
#include <set>
#include <string>

#include "engine/base/Workers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Pair.h"
#include "engine/physics/detail/Simulation.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::physics;

namespace {

/// The collider set's pairs after each step, in their order, with the fit of each collider in one, to the bit.
struct Record {
    std::vector<std::string> Steps;
    std::vector<std::string> Rays;  ///< what a ray along the crowd hit before each step, and how far off
    int Made = 0;
    int Ended = 0;

    static void Add(std::string& into, btScalar value) { into += std::to_string(std::bit_cast<uint64_t>(value)) + ' '; }
    static void Add(std::string& into, const Proxy& proxy) {
        into += proxy.Owner.Object().Name + ' ';
        for (int axis = 0; axis < 3; ++axis) {
            Add(into, proxy.Bounds.Mins()[axis]);
            Add(into, proxy.Bounds.Maxs()[axis]);
        }
        Add(into, proxy.Travel);
        into += std::to_string(proxy.Moves) + ' ';
    }
    /// The others in a collider's own lists, in their order: ending pairs in another order would reorder them.
    static void AddLists(std::string& into, const Proxy& proxy) {
        for (const auto* list : {&proxy.Pairs, &proxy.SensingPairs}) {
            into += '[';
            for (const Pair* pair : *list) into += pair->OtherThan(proxy).Owner.Object().Name + ' ';
            into += ']';
        }
    }

    void Take(ColliderSet& set, std::set<std::string>& before) {
        std::string step;
        std::set<std::string> now;
        std::set<const Proxy*> listed;
        const auto take = [&](const Pair& pair) {
            if (pair.IsDissolved()) return;
            now.insert(pair.A().Owner.Object().Name + '-' + pair.B().Owner.Object().Name);
            for (const Proxy* proxy : {&pair.A(), &pair.B()}) {
                Add(step, *proxy);
                if (listed.insert(proxy).second) AddLists(step, *proxy);
            }
            step += '\n';
        };
        for (const Pair* pair : set.Pairs()) take(*pair);
        step += "sensing\n";
        set.SensingPairs().ForEach(take);
        Steps.push_back(std::move(step));
        for (const std::string& pair : now) Made += !before.contains(pair);
        for (const std::string& pair : before) Ended += !now.contains(pair);
        before = std::move(now);
    }
};

class PairThreadsTest : public testing::ThreadsTest {
protected:
    /// A crowd of kinematic capsules, a third of them with a wide sensor, that circle through each other among walls
    /// and zones. Some grow and shrink, some turn from solid to trigger and back, and some are switched off a while.
    /// Between the steps, a ray looks along the crowd's own layer, which takes in the moves there and leaves those of
    /// the sensors, in a layer of their own, waiting. Half of the crowd is kept under two objects that move too, so
    /// that many colliders share what is above them, and some stand still now and then.
    static constexpr int SensorLayer = 5;

    Record Play(int threads) {
        RestartOn(threads);
        for (int i = 0; i < 20; ++i) {
            SceneObject& wall =
                SceneObject::Create("w" + std::to_string(i), {(i % 5 - 2) * 6.f, 0.5f, (i / 5 - 2) * 6.f});
            wall.Add<BoxCollider>(Vec3(1.5f, 1, 0.3f));
            if (i % 4 == 0)
                SceneObject::Create("z" + std::to_string(i), wall.Position()).Add<SphereCollider>(2.f).SetTrigger();
        }
        constexpr int Movers = 150;
        const std::array<Ref<SceneObject>, 2> groups{SceneObject::Create("g0"), SceneObject::Create("g1")};
        std::vector<Ref<SceneObject>> movers;
        std::vector<Ref<Collider>> solids;
        for (int i = 0; i < Movers; ++i) {
            const std::string name = "m" + std::to_string(i);
            SceneObject& mover = i % 2 == 0 ? SceneObject::Create(name) : groups[i / 2 % 2]->AddChild(name);
            solids.push_back(mover.Add<CapsuleCollider>(0.3f, 1.6f));
            mover.Add<Body>(70).SetKinematic();
            if (i % 3 == 0)
                mover.AddChild("s" + std::to_string(i)).SetLayer(SensorLayer).Add<SphereCollider>(1.5f).SetTrigger();
            movers.push_back(mover);
        }

        Record record;
        std::set<std::string> live;
        for (int step = 0; step < 150; ++step) {
            for (int group = 0; group < 2; ++group) groups[group]->SetPosition({0, 0.01f * (step % (3 + group)), 0});
            for (int i = 0; i < Movers; ++i) {
                SceneObject& mover = *movers[i];
                if (i % 5 == 4 && step % 2 == 1) {
                    mover.SetPosition(mover.Position());  // which marks it all the same
                    continue;
                }
                const float turn = 0.03f * step * (1 + i % 4) + i;
                mover.SetPosition({(i % 12 - 5.5f) * 2 + 4 * std::cos(turn), 1 + i % 3 * 0.4f,
                                   (i / 12 - 6.f) * 2 + 4 * std::sin(turn)});
                if (i % 10 == 0) mover.SetLocalScale(Vec3(1 + 0.3f * std::sin(step * 0.2f + i)));
                if (i % 7 == 0 && step % 30 == i % 30) solids[i]->SetTrigger(!solids[i]->IsTrigger());
                if (i % 11 == 0 && step % 40 == i % 40) mover.SetOn(!mover.IsOn());
            }
            std::string seen;
            const Vec3 from{-14, 1.2f, (step % 13 - 6.f) * 2};
            for (const RaycastHit& hit : Physics::RaycastAll(from, Axis::Right, 28, MaskOf({0}), Triggers::Ignore)) {
                seen += hit.Object->Name + ' ' + std::to_string(std::bit_cast<std::uint32_t>(hit.Distance)) + ' ';
            }
            record.Rays.push_back(std::move(seen));
            Steps(1);
            record.Take(Simulation::Get().Colliders, live);
        }
        return record;
    }
};

TEST_F(PairThreadsTest, PairsAreMadeKeptAndEndedInTheSameOrderOnOneThreadAsOnMany) {
    const Record alone = Play(1);
    EXPECT_GT(alone.Made, 3000);
    EXPECT_GT(alone.Ended, 3000);
    const Record shared = Play(Workers::MostThreads);
    EXPECT_EQ(shared.Made, alone.Made);
    EXPECT_EQ(shared.Ended, alone.Ended);
    EXPECT_EQ(shared.Rays, alone.Rays);
    ASSERT_EQ(shared.Steps.size(), alone.Steps.size());
    for (std::size_t step = 0; step < alone.Steps.size(); ++step) {
        ASSERT_TRUE(shared.Steps[step] == alone.Steps[step]) << "step " << step;
    }
}

}  // namespace
