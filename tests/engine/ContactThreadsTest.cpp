#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Workers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Pair.h"
#include "engine/physics/detail/Simulation.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Everything a body and its contacts did, to the bit.
struct Record {
    std::vector<uint32_t> Bits;
    int Begun = 0;
    int Ended = 0;
    int Entered = 0;
    int Stayed = 0;
    int Exited = 0;
    std::size_t MostPairs = 0;         ///< solid ones, in a step
    std::size_t MostSensingPairs = 0;  ///< likewise

    void Add(float value) { Bits.push_back(std::bit_cast<uint32_t>(value)); }
    void Add(Vec3 value) {
        for (int i = 0; i < 3; ++i) Add(value[i]);
    }
    void Add(const Contact& contact) {
        Add(contact.Impulse);
        Add(contact.RelativeVelocity);
        Bits.push_back(contact.PointCount);
        for (const ContactPoint& point : contact.Points()) {
            Add(point.Point);
            Add(point.Normal);
        }
    }
};

/// Tells objects apart in a record, the same in every run.
uint32_t IdOf(const SceneObject& object) {
    return static_cast<uint32_t>(std::hash<std::string>{}(object.Name));
}

/// Every event but the lasting ones that reaches its object, in the order in which they come, with who had it and
/// from what: the queue passes over the stays of a pair that nobody hears of.
struct QuietLog : Component {
    Record* Into = nullptr;

    void Note(uint32_t phase, const SceneObject& other) {
        Into->Bits.insert(Into->Bits.end(), {phase, IdOf(Object()), IdOf(other)});
    }
    void OnContactBegin(const Contact& contact) override {
        ++Into->Begun;
        Note(1, *contact.OtherObject);
        Into->Add(contact);
    }
    void OnContactEnd(const Contact& contact) override {
        ++Into->Ended;
        Note(3, *contact.OtherObject);
        Into->Add(contact);
    }
    void OnTriggerEnter(Collider& other) override {
        ++Into->Entered;
        Note(4, other.Object());
    }
    void OnTriggerExit(Collider& other) override {
        ++Into->Exited;
        Note(6, other.Object());
    }
};

/// And the lasting ones too.
struct EventLog : QuietLog {
    void OnContactStay(const Contact& contact) override {
        Note(2, *contact.OtherObject);
        Into->Add(contact);
    }
    void OnTriggerStay(Collider& other) override {
        ++Into->Stayed;
        Note(5, other.Object());
    }
};

struct ContactLog : Component {
    Record* Into = nullptr;

    void OnContactBegin(const Contact& contact) override {
        ++Into->Begun;
        Into->Bits.push_back(1);
        Into->Add(contact);
    }
    void OnContactStay(const Contact& contact) override {
        Into->Bits.push_back(2);
        Into->Add(contact);
    }
    void OnContactEnd(const Contact&) override {
        ++Into->Ended;
        Into->Bits.push_back(3);
    }
};

class ContactThreadsTest : public testing::ThreadsTest {
protected:
    /// A bumpy, sloping sheet of triangles, and a crowd of every kind of body thrown onto it and swept across it by a
    /// kinematic bar, so that pairs begin and end touching all the while.
    Record Play(int threads) {
        RestartOn(threads);
        Record record;

        constexpr int Cells = 16;
        constexpr float Cell = 2;
        std::vector<Vec3> corners;
        std::vector<uint32_t> indices;
        for (int x = 0; x <= Cells; ++x) {
            for (int z = 0; z <= Cells; ++z) {
                const float height = 0.4f * std::sin(x * 1.3f) * std::cos(z * 0.9f) - 0.1f * x;
                corners.push_back({(x - Cells / 2.f) * Cell, height, (z - Cells / 2.f) * Cell});
            }
        }
        const auto at = [](int x, int z) { return static_cast<uint32_t>(x * (Cells + 1) + z); };
        for (int x = 0; x < Cells; ++x) {
            for (int z = 0; z < Cells; ++z) {
                for (const uint32_t corner :
                     {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)})
                    indices.push_back(corner);
            }
        }
        SceneObject::Create("ground").Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, indices));

        const Vec3 gem[] = {{0.4f, 0, 0}, {-0.4f, 0, 0}, {0, 0.3f, 0}, {0, -0.3f, 0}, {0, 0, 0.35f}, {0, 0, -0.35f}};
        const auto hull = std::make_shared<CollisionMesh>(gem);
        std::vector<Ref<SceneObject>> bodies;
        for (int i = 0; i < 150; ++i) {
            SceneObject& object =
                SceneObject::Create("body", {(i % 12 - 5.5f) * 1.1f, 1.5f + i % 4 * 0.7f, (i / 12 - 6) * 1.1f});
            switch (i % 5) {
                case 0: object.Add<BoxCollider>(Vec3(0.8f, 0.5f, 0.6f)); break;
                case 1: object.Add<SphereCollider>(0.35f); break;
                case 2: object.Add<CapsuleCollider>(0.25f, 1.2f); break;
                case 3: object.Add<MeshCollider>(hull, true); break;
                default:  // one body of two colliders
                    object.AddChild("seat", {0, -0.2f, 0}).Add<BoxCollider>(Vec3(0.9f, 0.2f, 0.5f));
                    object.AddChild("back", {0, 0.2f, -0.2f}).Add<CapsuleCollider>(0.15f, 0.8f, Vec3(), CapsuleAxis::X);
            }
            Body& body = object.Add<Body>(5 + i % 7);
            body.SetVelocity({std::sin(i * 2.1f) * 3, std::cos(i * 0.7f) * 4, std::sin(i * 1.1f) * 3});
            body.SetAngularVelocity({std::cos(i * 1.7f) * 4, 0, std::sin(i * 0.3f) * 4});
            object.Add<ContactLog>().Into = &record;
            bodies.push_back(object);
        }
        SceneObject& bar = SceneObject::Create("bar", {-20, 0.5f, 0});
        bar.Add<BoxCollider>(Vec3(1, 1.5f, 30));
        bar.Add<Body>(1000).SetKinematic();
        bodies.push_back(bar);

        for (int step = 0; step < 200; ++step) {
            bar.SetPosition({-20 + 0.12f * step, 0.5f, 0});
            Steps(1);
            for (const auto& body : bodies) {
                record.Add(body->Position());
                const Quat rotation = body->Rotation();
                for (int i = 0; i < 4; ++i) record.Add(rotation[i]);
            }
            record.MostPairs = std::max(record.MostPairs, physics::Simulation::Get().Colliders.Pairs().size());
        }
        return record;
    }

    /// A crowd of bodies, each with a sensor of its own, dropped onto a floor and swept across it by a kinematic bar
    /// that senses too, so that contacts and overlaps begin, last and end all the while. A third of them hear of no
    /// lasting event.
    Record PlayOverlaps(int threads) {
        RestartOn(threads);
        Record record;
        SceneObject::Create("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(40, 1, 40));
        for (int i = 0; i < 120; ++i) {
            SceneObject& object = SceneObject::Create(
                "body" + std::to_string(i), {(i % 12 - 5.5f) * 1.2f, 0.5f + i % 3 * 0.6f, (i / 12 - 5) * 1.2f});
            if (i % 2 == 0) {
                object.Add<BoxCollider>(Vec3(0.6f, 0.5f, 0.6f));
            } else {
                object.Add<SphereCollider>(0.3f);
            }
            object.AddChild("sense" + std::to_string(i)).Add<SphereCollider>(0.5f + i % 4 * 0.3f).SetTrigger();
            Body& body = object.Add<Body>(5 + i % 3);
            body.SetVelocity({std::sin(i * 2.1f) * 3, std::cos(i * 0.7f) * 2, std::sin(i * 1.1f) * 3});
            (i % 3 == 0 ? object.Add<QuietLog>() : object.Add<EventLog>()).Into = &record;
        }
        SceneObject& bar = SceneObject::Create("bar", {-12, 0.5f, 0});
        bar.Add<BoxCollider>(Vec3(1, 1, 20));
        bar.AddChild("wake").Add<BoxCollider>(Vec3(3, 3, 20)).SetTrigger();
        bar.Add<Body>(1000).SetKinematic();
        bar.Add<EventLog>().Into = &record;

        for (int step = 0; step < 150; ++step) {
            bar.SetPosition({-12 + 0.16f * step, 0.5f, 0});
            Steps(1);
            physics::ColliderSet& colliders = physics::Simulation::Get().Colliders;
            record.MostPairs = std::max(record.MostPairs, colliders.Pairs().size());
            record.MostSensingPairs = std::max(record.MostSensingPairs, colliders.SensingPairs().size());
        }
        return record;
    }
};

TEST_F(ContactThreadsTest, EveryKindOfPairFindsTheSameContactsOnOneThreadAsOnMany) {
    const Record alone = Play(1);
    EXPECT_GT(alone.MostPairs, 200u);  // enough to be split into several pieces
    EXPECT_GT(alone.Begun, 1000);
    EXPECT_GT(alone.Ended, 800);
    const Record shared = Play(Workers::MostThreads);
    EXPECT_EQ(shared.Begun, alone.Begun);
    EXPECT_EQ(shared.Ended, alone.Ended);
    EXPECT_TRUE(shared.Bits == alone.Bits) << "bit for bit";
}

}  // namespace

TEST_F(ContactThreadsTest, ContactsAndOverlapsSendTheSameEventsInTheSameOrderOnOneThreadAsOnMany) {
    const Record alone = PlayOverlaps(1);
    EXPECT_GT(alone.MostPairs, 200u);  // enough for several pieces of each
    EXPECT_GT(alone.MostSensingPairs, 2000u);
    EXPECT_GT(alone.Begun, 1000);
    EXPECT_GT(alone.Ended, 800);
    EXPECT_GT(alone.Entered, 5000);
    EXPECT_GT(alone.Stayed, 100000);
    EXPECT_GT(alone.Exited, 5000);
    const Record shared = PlayOverlaps(Workers::MostThreads);
    EXPECT_EQ(shared.Begun, alone.Begun);
    EXPECT_EQ(shared.Entered, alone.Entered);
    EXPECT_EQ(shared.Stayed, alone.Stayed);
    EXPECT_EQ(shared.Exited, alone.Exited);
    EXPECT_TRUE(shared.Bits == alone.Bits) << "event for event, bit for bit";
}
