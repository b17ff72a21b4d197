#include <bit>
#include <cmath>

#include "engine/base/Workers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Where every body and wheel went, to the bit.
struct Record {
    std::vector<uint32_t> Bits;
    int MostAwake = 0;     ///< bodies, in a step
    int MostGrounded = 0;  ///< wheels, in a step

    void Add(float value) { Bits.push_back(std::bit_cast<uint32_t>(value)); }
    void Add(Vec3 value) {
        for (int i = 0; i < 3; ++i) Add(value[i]);
    }
    void Add(Quat value) {
        for (int i = 0; i < 4; ++i) Add(value[i]);
    }
};

class BodyThreadsTest : public testing::ThreadsTest {
protected:
    /// Cars that drive and steer over a floor of flush tiles, whose seams they and a crowd of loose bodies slide over,
    /// some of them fast enough to be swept.
    Record Play(int threads) {
        RestartOn(threads);
        Record record;

        constexpr int Tiles = 8;
        constexpr float Tile = 5;
        for (int x = 0; x < Tiles; ++x) {
            for (int z = 0; z < Tiles; ++z) {
                SceneObject::Create("tile", {(x - Tiles / 2 + 0.5f) * Tile, -0.5f, (z - Tiles / 2 + 0.5f) * Tile})
                    .Add<BoxCollider>(Vec3(Tile, 1, Tile));
            }
        }

        std::vector<Ref<Body>> bodies;
        std::vector<Ref<Wheel>> wheels;
        for (int i = 0; i < 6; ++i) {
            SceneObject& car = SceneObject::Create("car", {(i - 2.5f) * 3.5f, 0.3f, -12}, Euler(0, i * 7.f, 0));
            car.Add<BoxCollider>(Vec3(1.8f, 1, 4.2f), Vec3(0, 0.85f, 0));
            Body& body = car.Add<Body>(1500);
            body.SetCenterOfMass({0, 0.55f, 0});
            bodies.push_back(body);
            for (const Vec3 corner : {Vec3(-1, 1, 1), Vec3(1, 1, 1), Vec3(-1, 1, -1), Vec3(1, 1, -1)}) {
                Wheel& wheel = car.AddChild("wheel", corner * Vec3(0.8f, 0.5f, 1.35f)).Add<Wheel>();
                wheel.TuneFor(1500 / 4);
                wheel.MotorTorque = 150 + 60 * i;
                if (corner.z > 0) wheel.SteerAngle = (i - 2.5f) * 6;
                wheels.push_back(wheel);
            }
        }
        for (int i = 0; i < 60; ++i) {
            SceneObject& object =
                SceneObject::Create("loose", {(i % 10 - 4.5f) * 1.8f, 0.4f + i % 3 * 0.8f, (i / 10 - 2) * 2.5f});
            switch (i % 3) {
                case 0: object.Add<BoxCollider>(Vec3(0.6f, 0.4f, 0.5f)); break;
                case 1: object.Add<SphereCollider>(0.2f); break;
                default: object.Add<CapsuleCollider>(0.15f, 0.9f);
            }
            Body& body = object.Add<Body>(4 + i % 5);
            const float speed = i % 4 == 0 ? 18 : 4;  // a sphere at 18 m/s moves more than its radius in a step
            body.SetVelocity({std::sin(i * 2.3f) * speed, 0, std::cos(i * 2.3f) * speed});
            body.SetAngularVelocity({std::cos(i * 1.3f) * 3, 0, std::sin(i * 0.7f) * 3});
            bodies.push_back(body);
        }

        for (int step = 0; step < 150; ++step) {
            Steps(1);
            int awake = 0;
            for (const auto& body : bodies) {
                record.Add(body->Object().Position());
                record.Add(body->Object().Rotation());
                record.Add(body->Velocity());
                record.Add(body->AngularVelocity());
                awake += !body->IsSleeping();
            }
            int grounded = 0;
            for (const auto& wheel : wheels) {
                record.Add(wheel->WorldPosition());
                record.Add(wheel->Rpm());
                record.Bits.push_back(wheel->IsGrounded());
                grounded += wheel->IsGrounded();
            }
            record.MostAwake = std::max(record.MostAwake, awake);
            record.MostGrounded = std::max(record.MostGrounded, grounded);
        }
        return record;
    }

    /// A crowd of kinematic capsules that edge through a yard of boxes put to sleep, near enough to wake those beside
    /// them: what the crowd wakes, and how the boxes then move and fall asleep again, to the bit.
    Record WakeTheYard(int threads) {
        RestartOn(threads);
        Record record;
        SceneObject::Create("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(60, 1, 60));
        std::vector<Ref<Body>> boxes;
        for (int i = 0; i < 100; ++i) {
            SceneObject& box = SceneObject::Create("box", {(i % 10 - 4.5f) * 2.5f, 0.25f, (i / 10 - 4.5f) * 2.5f});
            box.Add<BoxCollider>(Vec3(0.5f));
            boxes.push_back(box.Add<Body>(10));
        }
        Steps(1);
        for (const auto& box : boxes) box->Sleep();
        std::vector<Ref<SceneObject>> crowd;
        for (int i = 0; i < 80; ++i) {
            SceneObject& mover = SceneObject::Create("mover", {(i % 10 - 4.5f) * 2.5f + 1, 0.9f, (i / 10 - 4) * 2.5f});
            mover.Add<CapsuleCollider>(0.3f, 1.6f);
            mover.Add<Body>(70).SetKinematic();
            crowd.push_back(mover);
        }
        for (int step = 0; step < 120; ++step) {
            // Most steps move them less than the room around their bounds, so that their leaves hold them.
            for (int i = 0; i < 80; ++i) crowd[i]->SetPosition(crowd[i]->Position() + Vec3(-0.02f, 0, 0.01f * (i % 3)));
            Steps(1);
            int awake = 0;
            for (const auto& box : boxes) {
                record.Add(box->Object().Position());
                record.Add(box->Object().Rotation());
                record.Bits.push_back(box->IsSleeping());
                awake += !box->IsSleeping();
            }
            record.MostAwake = std::max(record.MostAwake, awake);
        }
        return record;
    }
};

TEST_F(BodyThreadsTest, BodiesAndWheelsMoveBitForBitAsOnOneThread) {
    const Record alone = Play(1);
    EXPECT_GT(alone.MostAwake, 60);  // enough bodies and wheels to be handed out in several runs
    EXPECT_EQ(alone.MostGrounded, 24);
    const Record shared = Play(Workers::MostThreads);
    EXPECT_TRUE(shared.Bits == alone.Bits) << "bit for bit";
}

TEST_F(BodyThreadsTest, AKinematicCrowdWakesTheSameBodiesAsOnOneThread) {
    const Record alone = WakeTheYard(1);
    EXPECT_GT(alone.MostAwake, 40);
    const Record shared = WakeTheYard(Workers::MostThreads);
    EXPECT_TRUE(shared.Bits == alone.Bits) << "bit for bit";
}

}  // namespace
