/*
 * Checks the engine's ray and sphere casts against a slow, plain answer over a scene built by
 * chance. The fixture's constructor fills the scene and lists its colliders; each round then draws
 * a question, casts at every listed collider by itself and compares the results with what the
 * searches return. Scene and questions draw on one seeded source, so adding, dropping or moving a
 * draw changes all that follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/ColliderSet.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::physics;

namespace {

/// A street of blocks, many of them side by side, with balls, capsules, a hull, a sheet of ground, sensors, crates and
/// a layer apart: enough leaves in one layer for its tree to be laid out and mapped once it has been searched enough.
class CastTest : public testing::EngineTest {
protected:
    static constexpr int Apart = 3;  ///< a layer that some casts leave out

    // Every collider made here must go through Keep: one left out would be found by the searches
    // yet be absent from the expected hits.
    CastTest() {
        Keep(SceneObject::Create("ground").Add<MeshCollider>(Sheet(40)));
        for (int x = -6; x < 6; ++x) {
            for (int z = -6; z < 6; ++z) {
                if (dice.Range(0, 4) == 0) continue;
                // Whole metres, so that neighbours share faces and some casts meet two of them at once.
                const Vec3 size(dice.Range(1, 3), dice.Range(1, 4), dice.Range(1, 3));
                // Half the height as the centre stands a block on the ground: one 3 high is
                // centred at 1.5 and reaches from 0 to 3.
                SceneObject& block = SceneObject::Create("block", {x * 2.f, size.y / 2, z * 2.f});
                Keep(block.Add<BoxCollider>(size));
                if (dice.Range(0, 8) == 0) block.SetLayer(Apart);
            }
        }
        for (int i = 0; i < 12; ++i) {
            Keep(SceneObject::Create("ball", Somewhere()).Add<SphereCollider>(dice.Range(0.2f, 1.f)));
            Keep(SceneObject::Create("capsule", Somewhere(), AnyRotation()).Add<CapsuleCollider>(0.4f, 2));
            Collider& sensor = SceneObject::Create("sensor", Somewhere()).Add<BoxCollider>(Vec3(2));
            Keep(sensor.SetTrigger());
            SceneObject& crate = SceneObject::Create("crate", Somewhere(), AnyRotation());
            Keep(crate.Add<BoxCollider>(Vec3(0.8f)));
            // Gives some hits an attached body to compare.
            crate.Add<Body>(10).SetUseGravity(false);
        }
        const Vec3 cube[] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                             {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
        SceneObject& hull = SceneObject::Create("hull", {3, 2, -3}, Euler(10, 20, 30));
        Keep(hull.Add<MeshCollider>(std::make_shared<CollisionMesh>(cube), true));
    }

    /// A square of two triangles that faces up.
    static std::shared_ptr<CollisionMesh> Sheet(float half) {
        const Vec3 corners[] = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
        // Both triangles wind so that their normal points along +Y: with a half of 1, the first
        // has the edges (0, 0, 2) and (2, 0, 2), whose cross product is (0, 4, 0).
        const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        return std::make_shared<CollisionMesh>(corners, indices);
    }

    void Keep(Collider& collider) { colliders.push_back(&collider); }
    Vec3 Somewhere() { return {dice.Range(-12.f, 12.f), dice.Range(0.f, 5.f), dice.Range(-12.f, 12.f)}; }
    Quat AnyRotation() { return Euler(dice.Range(0.f, 360.f), dice.Range(0.f, 360.f), dice.Range(0.f, 360.f)); }

    struct Question {
        Vec3 Origin;
        // Zero asks for a ray.
        float Radius;
        Vec3 Direction;
        float MaxDistance;
        LayerMask Mask;
        Triggers WithTriggers;
    };

    /// Mostly short, as a fighter's look at the ground or ahead is; some straight down, some down the faces that two
    /// blocks share, some across the street.
    Question AnyQuestion() {
        Question question{Somewhere(), 0, {}, dice.Range(0.3f, 4.f), AllLayers, Triggers::Hit};
        const int kind = dice.Range(0, 5);
        // Not of unit length; EveryHit normalizes it before scaling it to the cast's length.
        question.Direction = Vec3(dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f) - 0.1f, dice.Range(-1.f, 1.f));
        if (kind <= 1) question.Direction = {0, -1, 0};
        // Blocks are centred on even coordinates, so those 2 wide meet at odd ones: a draw of 2
        // gives x = 5, the face between the blocks at 4 and 6. The height of 4.5 is above the
        // tallest block.
        if (kind == 1) question.Origin = {dice.Range(-6, 6) * 2.f + 1, 4.5f, dice.Range(-12.f, 12.f)};
        if (kind == 2) question.MaxDistance = 30;
        if (dice.Range(0, 2) == 0) question.Radius = dice.Range(0.1f, 0.6f);
        if (dice.Range(0, 3) == 0) question.Mask &= ~MaskOf({Apart});
        if (dice.Range(0, 2) == 0) question.WithTriggers = Triggers::Ignore;
        return question;
    }

    /// What each collider on its own answers, in no order: the plain answer that the searches must give.
    std::vector<RaycastHit> EveryHit(const Question& question) const {
        std::vector<RaycastHit> hits;
        const float length = std::min(question.MaxDistance, 10'000.f);
        const btVector3 from = ToBullet(question.Origin);
        const btVector3 motion = ToBullet(Normalized(question.Direction)) * length;
        const PlacedShape sphere{MakeShape({.Kind = ShapeSpec::Form::Sphere, .Radius = question.Radius}), PoseAt(from)};
        for (Collider* collider : colliders) {
            // The casts below see only a shape, so layers and triggers have to be sifted here by
            // the question's own rules.
            if (!HasLayer(question.Mask, collider->Object().Layer())) continue;
            if (collider->IsTrigger() && question.WithTriggers == Triggers::Ignore) continue;
            // A fresh proxy that joins no set, so no tree has a part in the answer. It is fitted
            // before its placed shape is read.
            Proxy alone(*collider);
            alone.Fit();
            const auto hit =
                question.Radius > 0 ? CastShape(sphere, motion, 0, alone.Placed) : CastRay(from, motion, alone.Placed);
            if (!hit) continue;
            // The fraction is of the whole motion: 0.25 of a 4 metre cast is a distance of 1.
            hits.push_back({*collider, collider->Object(), collider->AttachedBody(), FromBullet(hit->Point),
                            FromBullet(hit->Normal), static_cast<float>(hit->Fraction * length)});
        }
        return hits;
    }

    // Compares exactly, with no tolerance, so a search that rounds differently from EveryHit
    // fails.
    static void ExpectSame(const RaycastHit& found, const RaycastHit& expected) {
        EXPECT_EQ(found.Collider, expected.Collider);
        EXPECT_EQ(found.Object, expected.Object);
        EXPECT_EQ(found.Body, expected.Body);
        EXPECT_EQ(found.Distance, expected.Distance);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(found.Point[axis], expected.Point[axis]);
            EXPECT_EQ(found.Normal[axis], expected.Normal[axis]);
        }
    }

    RandomSource dice{11};
    // Plain pointers that own nothing: the colliders must outlive every use of this list.
    std::vector<Collider*> colliders;
};

TEST_F(CastTest, RaysAndSpheresFindWhatEachColliderOnItsOwnSays) {
    int hits = 0;
    int ties = 0;
    for (int i = 0; i < 3000; ++i) {
        const Question question = AnyQuestion();
        SCOPED_TRACE(testing::Message() << "cast " << i);
        std::vector<RaycastHit> expected = EveryHit(question);
        // Counts casts that meet something, not the colliders met.
        hits += !expected.empty();
        // Equal distances are ordered by collider, so that both lists line up entry by entry even
        // where hits tie.
        const auto byDistance = [](const RaycastHit& a, const RaycastHit& b) {
            return a.Distance != b.Distance ? a.Distance < b.Distance : a.Collider < b.Collider;
        };
        std::ranges::sort(expected, byDistance);

        std::vector<RaycastHit> all =
            Physics::SphereCastAll(question.Origin, question.Radius, question.Direction, question.MaxDistance,
                                   question.Mask, question.WithTriggers);
        // Has to come before the sort below, which would hide a wrong order.
        ASSERT_TRUE(std::ranges::is_sorted(all, {}, &RaycastHit::Distance));
        std::ranges::sort(all, byDistance);
        // Stops the test on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(all.size(), expected.size());
        for (std::size_t hit = 0; hit < all.size(); ++hit) ExpectSame(all[hit], expected[hit]);

        const auto nearest = Physics::SphereCast(question.Origin, question.Radius, question.Direction,
                                                 question.MaxDistance, question.Mask, question.WithTriggers);
        ASSERT_EQ(nearest.has_value(), !expected.empty());
        if (!nearest) continue;
        // Of two met at the same distance, either may be the nearest.
        const auto tied = std::ranges::find(expected, nearest->Collider, &RaycastHit::Collider);
        ASSERT_NE(tied, expected.end());
        // The expected hits are sorted, so the front holds the least distance.
        EXPECT_EQ(tied->Distance, expected.front().Distance);
        ExpectSame(*nearest, *tied);
        // Only a tie for first place counts: distances of 1, 1, 2 add one, while 1, 2, 2 add none.
        ties += expected.size() > 1 && expected[1].Distance == expected[0].Distance;
        if (question.Radius == 0) {
            const auto ray = Physics::Raycast(question.Origin, question.Direction, question.MaxDistance, question.Mask,
                                              question.WithTriggers);
            ASSERT_TRUE(ray);
            // Even in a tie, the ray must pick the same collider as the sphere cast of no radius.
            ExpectSame(*ray, *nearest);
        }
    }
    // Rounds in which both sides find nothing pass too, so these floors make sure that the scene
    // really put hits and ties to the test.
    EXPECT_GT(hits, 1000);
    EXPECT_GT(ties, 0);
}

}  // namespace
