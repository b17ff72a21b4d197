/*
 * Small scenes are built from the helpers below, run for a set number of steps or seconds, and
 * then compared with values worked out by hand. A step is 0.02 s, which many of the expected
 * numbers rest on: 3 m/s covers 3 m in 50 steps. Contact and trigger events reach a test through a
 * recorder component on the object of interest, while queries are asked directly, also between
 * steps and from within events. The replay tests restart the engine, build the same scene again
 * and compare the results exactly, some of them on one thread and then on as many as the engine
 * allows.
 */
#include "engine/physics/Physics.h"

#include <cstring>

#include "engine/base/Time.h"
#include "engine/base/Workers.h"
#include "engine/math/Random.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Wheel.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Near;

namespace {

// Keeps begins and ends by name, in the order they arrive, so that a test can compare the whole
// list at once. Stays are merely counted, since they come anew with each step; contacts and
// triggers share the one count.
struct Recorder : Component {
    std::vector<std::string> Events;  ///< without the stays
    std::vector<Contact> Begun;
    int Stays = 0;
    // Runs after the event is already in the list, so a hook may switch the object off or query
    // the scene. The empty default lets `Note` call it without a check.
    std::function<void()> AfterEvent = [] {};

    void Note(const char* what, const SceneObject& other) {
        // The inner brackets matter: a char and a string make a string first. Without them `what +
        // ' '` would move the pointer on by 32 characters.
        Events.push_back(what + (' ' + other.Name));
        AfterEvent();
    }
    void OnContactBegin(const Contact& contact) override {
        Begun.push_back(contact);
        Note("begin", *contact.OtherObject);
    }
    void OnContactStay(const Contact&) override { ++Stays; }
    void OnContactEnd(const Contact& contact) override { Note("end", *contact.OtherObject); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other.Object()); }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other.Object()); }
};

// Has no body, so it stands still as part of the scenery until a caller adds one. `size` is the
// full edge length, not half of it.
SceneObject& Block(const char* name, Vec3 position, Vec3 size = Vec3(1)) {
    SceneObject& block = SceneObject::Create(name, position);
    block.Add<BoxCollider>(size);
    return block;
}

// Its centre is 1 m down and it is 2 m thick, which puts its top at height 0. A crate of 1 m
// therefore rests with its centre at 0.5.
SceneObject& Ground() {
    return Block("ground", {0, -1, 0}, {1000, 2, 1000});
}

// Hands back the body rather than the object, so that settings can be chained; `Object()` leads
// back to the rest.
Body& Crate(const char* name, Vec3 position, float mass = 10) {
    return Block(name, position).Add<Body>(mass);
}

// Without gravity a crate changes its velocity only through what a test does to it, so the
// expected speeds need no term for falling.
Body& Floating(const char* name, Vec3 position = {}) {
    return Crate(name, position).SetUseGravity(false);
}

/// A square of two triangles that faces up.
std::shared_ptr<CollisionMesh> Sheet(float half) {
    const Vec3 corners[] = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    // Both triangles are wound alike, which decides the side they face. For the first, (0, 0, 2h)
    // x (2h, 0, 2h) = (0, 4h², 0), which points up; swapping two indices would turn that triangle
    // over, and rays from above would go through it.
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    return std::make_shared<CollisionMesh>(corners, indices);
}

using BodyTest = testing::EngineTest;
using ContactTest = testing::EngineTest;
using TriggerTest = testing::EngineTest;
using QueryTest = testing::EngineTest;
class JointTest : public testing::EngineTest {
protected:
    /// A light turret on a tank's hull, hinged upright, on the ground.
    struct Turret {
        SceneObject& Object;
        Body& Rigid;
        Hinge& Joint;
    };
    // The turret starts 20 degrees off the hull's heading, and the hinge counts its limits from
    // that pose. The range -30 to 100 therefore stops it at local headings of -10 and 120.
    Turret HingedTurret() {
        Ground();
        Body& hull = Block("hull", {0, 0.5f, 0}, {3, 1, 5}).Add<Body>(8000);
        SceneObject& turret = hull.Object().AddChild("turret", {0, 0.9f, 0}, Euler(0, 20, 0));
        turret.Add<BoxCollider>();
        Body& body = turret.Add<Body>(20);
        Hinge& hinge = turret.Add<Hinge>(Axis::Up, AngleRange{-30, 100});
        hinge.Connect(hull);
        return {turret, body, hinge};
    }
};

// A push of 100 on 10 kg gives 100 / 10 * 0.02 = 0.2 m/s as a force, 100 * 0.02 = 2 as an
// acceleration, 100 / 10 = 10 as an impulse and 100 as a change of velocity.
TEST_F(BodyTest, PushesWaitForTheSimulationAndSurviveAVelocityWrite) {
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.2f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 10},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, gain] : cases) {
        Body& body = Floating("crate");
        body.AddForce({100, 0, 0}, mode);
        body.SetVelocity({0, 0, 1});
        // The push is still waiting here, so the velocity reads back just as it was written, and
        // the write has not discarded the push.
        EXPECT_TRUE(Near(body.Velocity(), {0, 0, 1}));
        // Two steps rather than one show that a push is spent in the first: a force applied twice
        // would give 0.4 instead of 0.2.
        Steps(2);
        EXPECT_TRUE(Near(body.Velocity(), {gain, 0, 1}));
        // The next crate is made at the same place, so this one has to be out of its way.
        body.Object().SetOn(false);
    }
}

TEST_F(BodyTest, DragIsARateAndSpinIsCappedAndLockedAboutOwnAxes) {
    Body& body = Floating("crate");
    body.Drag = 5;
    body.AngularDrag = 0;
    body.MaxAngularSpeed = 2;
    body.SetLocks(RotationLocks::Roll());
    body.Object().SetRotation(Euler(0, 90, 0));  // its forward is the world's x
    body.SetVelocity({10, 0, 0});
    // Its own forward lies along the world's x, so the lock on roll takes away the x part. The 50
    // about z remains and is capped to 2.
    body.AddTorque({50, 0, 50}, ForceMode::VelocityChange);
    Steps(1);
    // Drag of 5 a second takes 5 * 0.02 = a tenth of the speed in one step: 10 becomes 9.
    EXPECT_TRUE(Near(body.Velocity(), {9, 0, 0}));
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, 0, 2}));
}

TEST_F(BodyTest, IsSwitchedOnAtRestUnlessWrittenWhileOff) {
    Body& body = Floating("crate");
    SceneObject& crate = body.Object();
    body.SetVelocity({5, 0, 0});
    crate.SetOn(false);
    crate.SetOn(true);
    // The velocity was written while the crate was on, so switching it off and on again drops it.
    EXPECT_EQ(body.Speed(), 0);

    crate.SetOn(false);
    crate.SetPosition({0, 7, 0});
    // Both the place and the velocity are written while it is off, and both must survive: one step
    // at 50 m/s carries it 1 m along z from the new place.
    body.SetVelocity({0, 0, 50});
    crate.SetOn(true);
    Steps(1);
    EXPECT_TRUE(Near(crate.Position(), {0, 7, 1}));
}

TEST_F(BodyTest, FollowsChangesOfShapeScaleParentAndKind) {
    Ground();
    Body& body = Crate("crate", {0, 0.5f, 0});
    SceneObject& crate = body.Object();
    // It has to be asleep before the changes below, which then also prove that a change of shape
    // wakes it.
    Wait(2);
    ASSERT_TRUE(body.IsSleeping());

    crate.SetLocalScale(Vec3(2));
    Wait(2);
    // At scale 2 the crate is 2 m high and rests at 1. A size of 0.5 in height then makes it 0.5 *
    // 2 = 1 m high, so it rests at 0.5.
    EXPECT_NEAR(crate.Position().y, 1, 0.01f);
    crate.Find<BoxCollider>()->SetSize({1, 0.5f, 1});
    Wait(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f);

    SceneObject& load = Block("load", {0, 3, 0});
    load.SetParent(crate);
    // The load has no body of its own, so once it is a child its collider belongs to the crate's
    // body: the ray from above meets the load and names that body. The added collider also pulls
    // the centre of mass upwards.
    EXPECT_EQ(Physics::Raycast({0, 9, 0}, Axis::Down)->Body, &body);
    EXPECT_GT(body.CenterOfMass().y, 0.2f);

    body.SetKinematic();
    crate.SetPosition({0, 5, 0});
    Wait(1);
    // A kinematic body stays exactly where it was put, hence the comparison without a tolerance.
    EXPECT_EQ(crate.Position().y, 5);
    body.SetKinematic(false);
    Wait(0.5f);
    // Half a second of free fall is about 1.2 m, from 5 to roughly 3.8.
    EXPECT_LT(crate.Position().y, 4);

    body.SetUseGravity(false);
    // The speed gained in the fall has to go too: without gravity it would carry the crate on, and
    // the height could not hold.
    body.SetVelocity({});
    const float height = crate.Position().y;
    Wait(0.5f);
    EXPECT_NEAR(crate.Position().y, height, 0.01f);
}

TEST_F(BodyTest, WakesWhenItsSupportGoes) {
    SceneObject& ground = Ground();
    Body& lower = Crate("lower", {0, 0.5f, 0});
    Body& upper = Crate("upper", {0, 1.5f, 0});
    Wait(3);
    ASSERT_TRUE(lower.IsSleeping() && upper.IsSleeping());
    ground.SetOn(false);
    Wait(1);
    // The upper crate starts at 1.5 and a second of free fall takes it almost 5 m down. A crate
    // left asleep would hang in the air.
    EXPECT_LT(upper.Object().Position().y, -2);
}

TEST_F(BodyTest, ToldOfAPoseWrittenAgainItWakesWithItsNeighbourAsIfTheWriteHadBeenMade) {
    enum class Told { Nothing, ByTheWrite, ByTheBody };
    struct Outcome {
        bool StillSleeps;
        bool NeighbourSleeps;
        Vec3 Still;
        Vec3 Neighbour;
    };
    const auto settle = [this](Told told) {
        // Each outcome starts from a fresh world, so that the runs can be compared bit for bit.
        Restart();
        Ground();
        Body& still = Crate("still", {0, 0.5f, 0});
        Body& neighbour = Crate("neighbour", {1.01f, 0.5f, 0});  // near enough to be paired, not touching
        Wait(3);
        EXPECT_TRUE(still.IsSleeping() && neighbour.IsSleeping());
        SceneObject& object = still.Object();
        for (int step = 0; step < 60; ++step) {
            if (told == Told::ByTheWrite) object.SetPose(object.Position(), object.Rotation());
            if (told == Told::ByTheBody) still.NoteRewrite();
            Steps(1);
        }
        return Outcome{still.IsSleeping(), neighbour.IsSleeping(), object.Position(), neighbour.Object().Position()};
    };
    const Outcome untold = settle(Told::Nothing);
    EXPECT_TRUE(untold.StillSleeps && untold.NeighbourSleeps);
    const Outcome written = settle(Told::ByTheWrite);
    EXPECT_FALSE(written.StillSleeps || written.NeighbourSleeps);
    const Outcome noted = settle(Told::ByTheBody);
    EXPECT_FALSE(noted.StillSleeps || noted.NeighbourSleeps);
    // Exact equality is meant: a tolerance would hide a note that wakes the pair a step earlier or
    // later than the write does.
    EXPECT_TRUE(noted.Still == written.Still && noted.Neighbour == written.Neighbour) << "bit for bit";
}

TEST_F(BodyTest, TheSamePileFallsTheSameWayTwice) {
    const auto pile = [this] {
        Restart();
        Ground();
        std::vector<Ref<SceneObject>> crates;
        for (int i = 0; i < 30; ++i)
            crates.push_back(Crate("crate", Random().InsideUnitSphere() + Vec3(0, 2 + i, 0)).Object());
        Wait(4);
        std::vector<Vec3> places;
        for (const auto& crate : crates) places.push_back(crate->Position());
        return places;
    };
    const std::vector<Vec3> first = pile();
    EXPECT_TRUE(first == pile());
}

// The foot's bottom starts at 1.6 - 1 - 0.5 = 0.1 above the ground, and at 8 m/s the cart falls
// 0.16 m in a step, so they meet in the first. The ground is told of the foot, which owns the
// collider, while the foot and the cart with the body are both told of the ground.
TEST_F(ContactTest, NamesTheChildColliderAndReachesItsObjectAndTheBody) {
    Recorder& onGround = Ground().Add<Recorder>();
    SceneObject& cart = SceneObject::Create("cart", {0, 1.6f, 0});
    Body& body = cart.Add<Body>(10).SetUseGravity(false);
    SceneObject& foot = cart.AddChild("foot", {0, -1, 0});
    foot.Add<SphereCollider>(0.5f);
    Recorder& onCart = cart.Add<Recorder>();
    Recorder& onFoot = foot.Add<Recorder>();
    body.SetVelocity({0, -8, 0});
    Steps(5);

    EXPECT_THAT(onGround.Events, ElementsAre("begin foot"));
    EXPECT_THAT(onFoot.Events, ElementsAre("begin ground"));
    ASSERT_THAT(onCart.Events, ElementsAre("begin ground"));
    const Contact& contact = onCart.Begun[0];
    EXPECT_TRUE(Near(contact.Normal, Axis::Up, 1e-3f));
    EXPECT_TRUE(Near(contact.Point, {}, 0.1f));
    // Stopping 10 kg at 8 m/s takes an impulse of 80. It points up, as the normal does, because
    // this is the cart's side of the contact.
    EXPECT_TRUE(Near(contact.Impulse, {0, 80, 0}, 1));
    EXPECT_NEAR(contact.ImpactSpeed(), 8, 0.01f);
    EXPECT_NEAR(onGround.Begun[0].ImpactSpeed(), 8, 0.01f);
    EXPECT_EQ(onGround.Begun[0].OtherBody, &body);
}

TEST_F(ContactTest, DoesNotFlickerWhileSlidingOrSleeping) {
    Ground();
    Body& body = Crate("crate", {0, 0.6f, 0});
    Recorder& recorder = body.Object().Add<Recorder>();
    body.SetVelocity({7, 0, 0});
    Steps(200);
    EXPECT_TRUE(body.IsSleeping());
    // The crate falls the first 0.1 m in about 7 steps, and from then on a stay is due in each
    // step, also while it sleeps. More than 185 of 200 leaves a little room for the landing.
    EXPECT_GT(recorder.Stays, 185);
    body.SetVelocity({0, 5, 0});
    Steps(10);
    // One begin and one end for the whole slide, sleep and jump; a contact that broke for even one
    // step would add another pair.
    EXPECT_THAT(recorder.Events, ElementsAre("begin ground", "end ground"));
}

// The keel hangs from 0 down to -1, inside the ground, and would throw the sledge up if its layer
// met the ground's. The sledge itself stays on the default layer and is held up.
TEST_F(ContactTest, EachColliderHasItsOwnLayerAndMaterial) {
    Ground().SetLayer(3);
    Physics::SetLayersMeet(3, 4, false);
    Body& body = Crate("sledge", {0, 0.5f, 0}).SetLocks(RotationLocks::All());
    body.Object().Find<Collider>()->Material = PhysicsMaterial::Frictionless();
    body.Object().AddChild("keel", {0, -1, 0}).SetLayer(4).Add<BoxCollider>();
    body.SetVelocity({3, 0, 0});
    Steps(50);
    // Without friction, 3 m/s over 50 steps of 0.02 s makes 3 m.
    EXPECT_TRUE(Near(body.Object().Position(), {3, 0.5f, 0}, 0.01f));
}

// At 150 m/s a shot covers 3 m in a step, far more than the thickness of the pane or the sheet.
// From 10.7 it reaches 1.7 after three steps and would be at -1.3 after the fourth, so the hit has
// to be found along the way.
TEST_F(ContactTest, FastBodiesHitThinThingsAtFullSpeed) {
    Block("pane", {0, 0, 0}, {4, 0.02f, 4});
    SceneObject::Create("sheet", {10, 0, 0}).Add<MeshCollider>(Sheet(2));
    // The crate's centre is at -0.5 so that its top, too, lies at height 0 and one set of
    // expectations serves all three targets.
    Floating("crate", {20, -0.5f, 0});
    for (const float x : {0.f, 10.f, 20.f}) {
        SceneObject& shot = SceneObject::Create("shot", {x, 10.7f, 0});
        shot.Add<SphereCollider>(0.05f);
        shot.Add<Body>(0.01f).SetUseGravity(false).SetVelocity({0, -150, 0});
        Recorder& recorder = shot.Add<Recorder>();
        Steps(10);
        ASSERT_EQ(recorder.Begun.size(), 1u) << x;
        EXPECT_NEAR(recorder.Begun[0].ImpactSpeed(), 150, 1) << x;
        EXPECT_GT(shot.Position().y, -0.1f) << x;
    }
}

TEST_F(ContactTest, FastBodiesPassThroughTriggersButNotWhatWasMadeSolid) {
    // Each on a layer of its own that has held only triggers; the second is made solid before the shot.
    Block("sensor", {0, 0, 0}, {4, 0.02f, 4}).SetLayer(28).Find<Collider>()->SetTrigger();
    Collider& pane = Block("pane", {10, 0, 0}, {4, 0.02f, 4}).SetLayer(29).Find<Collider>()->SetTrigger();
    // The step lets the engine take both colliders in as triggers before one of them changes.
    Steps(1);
    pane.SetTrigger(false);
    for (const float x : {0.f, 10.f}) {
        SceneObject& shot = SceneObject::Create("shot", {x, 10.7f, 0});
        shot.Add<SphereCollider>(0.05f);
        shot.Add<Body>(0.01f).SetUseGravity(false).SetVelocity({0, -150, 0});
        Recorder& recorder = shot.Add<Recorder>();
        Steps(10);
        if (x == 0) {
            EXPECT_TRUE(recorder.Begun.empty());
            // Nothing stops the first shot: ten steps of 3 m take it from 10.7 to about -19.
            EXPECT_LT(shot.Position().y, -10);
        } else {
            ASSERT_EQ(recorder.Begun.size(), 1u);
            EXPECT_GT(shot.Position().y, -0.1f);
        }
        shot.SetOn(false);
    }
}

// The slabs are 4 m long and meet at z = 2, 6, 10 and so on, while the wall's face lies at 400.8 -
// 0.5 = 400.3, just the capsule's radius from its middle. It is thus pressed against the wall all
// the way and must neither trip on a seam nor be slowed.
TEST_F(ContactTest, ACapsuleRunsAcrossSeamsAndAlongAWallUndisturbed) {
    for (int i = 0; i < 10; ++i) Block("slab", {400, -0.5f, i * 4.f}, {8, 1, 4});
    Block("wall", {400.8f, 2, 20}, {1, 4, 60});
    SceneObject& runner = SceneObject::Create("runner", {400, 0.9f, 0});
    runner.Add<CapsuleCollider>(0.3f, 1.8f).Material = PhysicsMaterial::Frictionless();
    Body& body = runner.Add<Body>(75).SetLocks(RotationLocks::All());
    for (int step = 0; step < 100; ++step) {
        // The vertical speed is passed through, so that the write replaces only the run and leaves
        // gravity and the ground's push as they were.
        body.SetVelocity({1, body.Velocity().y, 15});
        Steps(1);
        ASSERT_NEAR(runner.Position().y, 0.9f, 0.03f) << step;
    }
    // 15 m/s for 100 steps makes 30 m along z, and the 1 m/s sideways is taken up by the wall.
    EXPECT_TRUE(Near(runner.Position(), {400, 0.9f, 30}, 0.1f));
}

TEST_F(TriggerTest, ReportsEveryKindOfColliderThatIsAlreadyInside) {
    Block("static", {-3, 0, 0});
    Crate("kinematic", {-1.5f, 0, 0}).SetKinematic();
    Body& sleeper = Floating("sleeping");
    Block("trigger", {1.5f, 0, 0}).Find<Collider>()->SetTrigger();
    Block("other layer", {3, 0, 0}).SetLayer(7);
    // Its nearest corner is at (4, 4), about 5.66 from the zone's middle: within the box around
    // the sphere of radius 5, yet outside the sphere.
    Block("in the corner of the bounds", {4.5f, 4.5f, 0});
    Physics::SetLayersMeet(0, 7, false);
    // The crate has to be asleep before the zone appears, to show that a new trigger also finds
    // bodies that are not moving.
    Wait(1);
    ASSERT_TRUE(sleeper.IsSleeping());

    SceneObject& zone = SceneObject::Create("zone");
    zone.Add<SphereCollider>(5).SetTrigger();
    Recorder& recorder = zone.Add<Recorder>();
    Steps(3);
    EXPECT_THAT(recorder.Events,
                testing::UnorderedElementsAre("enter static", "enter kinematic", "enter sleeping", "enter trigger"));
    // Four colliders over three steps make 12, so the step that sends an enter sends a stay as
    // well.
    EXPECT_EQ(recorder.Stays, 12);
}

TEST_F(TriggerTest, LeavingSendsAnExitButSwitchingOffAndReshapingDoNot) {
    SceneObject& zone = Block("zone", {}, Vec3(4));
    zone.Find<Collider>()->SetTrigger();
    Recorder& recorder = zone.Add<Recorder>();
    Body& body = Floating("crate", {-4, 0, 0});
    body.SetVelocity({4, 0, 0});
    Wait(1);
    // After a second at 4 m/s the crate is in the middle of the zone. Its new shape replaces the
    // old one there, and the overlap must go on without an exit and a second enter.
    body.Object().Find<BoxCollider>()->SetSize(Vec3(0.5f));
    Wait(1);
    EXPECT_THAT(recorder.Events, ElementsAre("enter crate", "exit crate"));

    recorder.Events.clear();
    body.Object().SetPosition({});
    Steps(1);
    body.Object().SetOn(false);
    Steps(2);
    // The crate was switched off inside the zone, which ends the overlap silently.
    EXPECT_THAT(recorder.Events, ElementsAre("enter crate"));
}

// The danger is a collider that takes a rewritten, unchanged pose for no move and then misses a
// real one. So each real move follows a rewrite, and bounds, rays and events are all checked
// against places worked out by hand.
TEST_F(TriggerTest, AColliderFollowsEveryMoveOfItsObjectThroughPosesWrittenAgainAsTheyWere) {
    SceneObject& zone = Block("zone", {}, Vec3(4));
    zone.Find<Collider>()->SetTrigger();
    Recorder& recorder = zone.Add<Recorder>();
    SceneObject& rig = SceneObject::Create("rig");
    SceneObject& hand = rig.AddChild("hand", {1, 0, 0});
    SphereCollider& ball = hand.Add<SphereCollider>(0.5f, Vec3(0, 1, 0));
    ball.SetTrigger();
    // As an animator does to a bone that holds still: everything below it is marked, and nothing has moved.
    const auto writeAgain = [&] {
        hand.SetLocalPose(hand.LocalPosition(), hand.LocalRotation());
        rig.SetPose(rig.Position(), rig.Rotation());
    };
    Steps(1);
    ASSERT_THAT(recorder.Events, ElementsAre("enter hand"));

    struct Move {
        const char* What;
        std::function<void()> Write;
        Vec3 Center;
        float Radius;
        std::vector<std::string> Events;
        bool IsInside;
    };
    // Each row starts from where the one before it left the rig, so their order counts. Growing
    // doubles the ball's offset as well as its radius: the centre goes from (1, 1, 5) to (1, 2,
    // 5). The turn then swings the hand from x = 1 to z = 5 - 1 = 4.
    const Move moves[] = {
        {"written again", writeAgain, {1, 1, 0}, 0.5f, {}, true},
        {"parent moved", [&] { rig.SetPosition(Vec3(0, 0, 5)); }, {1, 1, 5}, 0.5f, {"exit hand"}, false},
        {"grown", [&] { hand.SetLocalScale(Vec3(2)); }, {1, 2, 5}, 1, {}, false},
        {"parent turned", [&] { rig.SetRotation(Euler(0, 90, 0)); }, {0, 2, 4}, 1, {}, false},
        {"centre moved", [&] { ball.SetCenter(Vec3(0, -1, 0)); }, {0, -2, 4}, 1, {}, false},
        {"parent back", [&] { rig.SetPosition(Vec3(0, 0, 1)); }, {0, -2, 0}, 1, {"enter hand"}, true},
    };
    for (const Move& move : moves) {
        recorder.Events.clear();
        writeAgain();
        Physics::Raycast({}, Axis::Up);  // fits the ball to the pose that was written again
        move.Write();
        // Asked before any step has run, so the collider must have followed the write by itself.
        const Bounds bounds = ball.WorldBounds();
        EXPECT_TRUE(Near(bounds.Center(), move.Center)) << move.What;
        EXPECT_NEAR(bounds.Size().x, 2 * move.Radius, 1e-4f) << move.What;
        // Starts 0.1 above the ball's top and reaches 0.2, so it hits only if both the centre and
        // the radius are up to date.
        const auto hit = Physics::Raycast(move.Center + Vec3(0, move.Radius + 0.1f, 0), Axis::Down, 0.2f);
        ASSERT_TRUE(hit) << move.What;
        EXPECT_EQ(hit->Object, &hand) << move.What;
        Steps(1);
        // The step above settles the events of the move. What is counted from here on are the two
        // steps after another rewrite, which must give two stays inside the zone and none outside.
        recorder.Stays = 0;
        writeAgain();
        Steps(2);
        EXPECT_EQ(recorder.Events, move.Events) << move.What;
        EXPECT_EQ(recorder.Stays, move.IsInside ? 2 : 0) << move.What;
    }
}

TEST_F(TriggerTest, ACrowdInsideKeepsItsOverlapsWhileOneOfItComesAndGoes) {
    SceneObject& zone = SceneObject::Create("zone");
    zone.Add<SphereCollider>(5).SetTrigger();
    Recorder& recorder = zone.Add<Recorder>();
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 16; ++i)
        crowd.push_back(&Block(("b" + std::to_string(i)).c_str(), {i % 4 - 1.5f, 0, i / 4 - 1.5f}, Vec3(0.5f)));
    Steps(1);
    EXPECT_EQ(recorder.Events.size(), 16u);

    recorder.Events.clear();
    crowd[5]->SetOn(false);
    for (int step = 0; step < 3; ++step) {
        recorder.Stays = 0;
        Steps(1);
        // The fifteen others must go on without a break when one is taken out of their midst, and
        // the clear above makes sure that its removal sent no exit.
        EXPECT_EQ(recorder.Stays, 15);
    }
    crowd[5]->SetOn(true);
    crowd[9]->SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_THAT(recorder.Events, ElementsAre("exit b9", "enter b5"));  // the older pair first
}

/// A sensor tests what lies well inside or outside it again only once that has moved as far: in every step, whatever
/// moves a little, turns or shrinks is where an exact overlap puts it.
TEST_F(TriggerTest, WhatMovesTurnsOrShrinksLittleByLittleComesAndGoesAtTheStepItDoes) {
    constexpr int Moving = 7;  // the layer of what comes and goes
    SceneObject& zone = SceneObject::Create("zone");
    zone.Add<SphereCollider>(5).SetTrigger();
    Recorder& recorder = zone.Add<Recorder>();

    struct Case {
        const char* What;
        // Makes the collider on a fresh object, so that each case brings its own shape; `Step`
        // then changes it a little before each step.
        std::function<Collider&(SceneObject&)> Make;
        Vec3 Start;
        std::function<void(SceneObject&, Collider&, int step)> Step;
    };
    const auto ball = [](float radius) {
        return [radius](SceneObject& object) -> Collider& { return object.Add<SphereCollider>(radius); };
    };
    // Each case crosses the sphere's surface within its 90 steps. The outgoing ball leaves beyond
    // 5.5, on its 79th move of 0.07. The rod has a tip at 6.5 - 3 = 3.5 after a quarter turn and
    // is out again after a half. The shrinking ball at 5.3 lets go when its radius drops below
    // 0.3, after 40 steps of 3 percent.
    const Case cases[] = {
        {"a ball going out",
         ball(0.5f),
         {},
         [](SceneObject& o, Collider&, int) {
             o.Translate({0.07f, 0, 0});
         }},
        {"a ball coming in",
         ball(0.5f),
         {8, 0, 1},
         [](SceneObject& o, Collider&, int) {
             o.Translate({-0.07f, 0, 0});
         }},
        {"a rod turning about its middle",
         [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.2f, 6, Vec3(), CapsuleAxis::X); },
         {0, 0, 6.5f},
         [](SceneObject& o, Collider&, int) { o.SetRotation(o.Rotation() * Euler(0, 2, 0)); }},
        {"a ball shrinking where it stands",
         ball(1),
         {5.3f, 0, 0},
         [](SceneObject&, Collider& c, int) {
             auto& sphere = static_cast<SphereCollider&>(c);
             sphere.SetRadius(sphere.Radius() * 0.97f);
         }},
        {"a ball whose layer stops meeting the sensor's and meets it again",
         ball(0.5f),
         {},
         [](SceneObject&, Collider&, int step) { Physics::SetLayersMeet(0, Moving, step < 10 || step >= 20); }},
    };
    for (const Case& test : cases) {
        recorder.Events.clear();
        SceneObject& mover = SceneObject::Create("mover", test.Start).SetLayer(Moving);
        Collider& collider = test.Make(mover);
        collider.SetTrigger();
        Steps(1);
        // Some cases start inside the zone and others outside, so the first step tells which event
        // is to come next.
        bool isInside = !recorder.Events.empty();
        int changes = 0;
        for (int step = 0; step < 90; ++step) {
            test.Step(mover, collider, step);
            recorder.Events.clear();
            Steps(1);
            // The reference: a query made afresh from the current shapes. The mask leaves out the
            // zone itself, and since a query knows nothing of the sensor's layer, that is checked
            // apart.
            const auto found = Physics::OverlapSphere({}, 5, MaskOf({Moving}));
            const bool shouldBeInside = Physics::LayersMeet(0, Moving) && !found.empty();
            if (!recorder.Events.empty()) {
                // At most one event may come in a step, and enters and exits must take turns.
                EXPECT_EQ(recorder.Events, std::vector<std::string>{isInside ? "exit mover" : "enter mover"})
                    << test.What << ", step " << step;
                isInside = !isInside;
                ++changes;
            }
            EXPECT_EQ(isInside, shouldBeInside) << test.What << ", step " << step;
        }
        // Guards against a case that never crosses the surface and so would pass without testing
        // anything.
        EXPECT_GT(changes, 0) << test.What;
        mover.Destroy();
        // The last case changes a setting of the whole engine, so it is put back. The step after
        // it lets the destroyed mover go before the next one is made.
        Physics::SetLayersMeet(0, Moving, true);
        Steps(1);
    }
}

// Two enters are due in the first step. The first of them sends the shot away, and although it is
// on again at once, the second belongs to its earlier life and must be dropped, as must the stays.
TEST_F(TriggerTest, AnObjectSwitchedOffByOneEventGetsNoOtherOfThatStep) {
    Block("a", {-1, 0, 0});
    Block("b", {1, 0, 0});
    SceneObject& shot = Block("shot", {}, Vec3(4));
    shot.Find<Collider>()->SetTrigger();
    Recorder& recorder = shot.Add<Recorder>();
    recorder.AfterEvent = [&] {  // back to its pool, and out again elsewhere
        shot.SetOn(false);
        shot.SetPosition({50, 0, 0});
        shot.SetOn(true);
    };
    Steps(3);
    EXPECT_EQ(recorder.Events.size(), 1u);
    EXPECT_EQ(recorder.Stays, 0);
}

// The five shapes differ, but their tops all lie at height 1, so one set of numbers serves them:
// from height 5 a ray travels 4 and a ball of radius 0.5 travels 3.5.
TEST_F(QueryTest, RaysHitEveryShapeFromOutsideOnly) {
    const Vec3 cube[] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                         {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
    SceneObject::Create("box").Add<BoxCollider>(Vec3(2));
    SceneObject::Create("sphere", {10, 0, 0}).Add<SphereCollider>(1);
    SceneObject::Create("capsule", {20, 0, 0}).Add<CapsuleCollider>(0.5f, 2);
    SceneObject::Create("hull", {30, 0, 0}).Add<MeshCollider>(std::make_shared<CollisionMesh>(cube), true);
    SceneObject::Create("mesh", {40, 1, 0}).Add<MeshCollider>(Sheet(1));
    for (float x = 0; x <= 40; x += 10) {
        // The direction has length 3 on purpose: the distance must come out in metres and not in
        // multiples of the direction.
        const auto hit = Physics::Raycast({x, 5, 0}, {0, -3, 0});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->Distance, 4, 0.01f) << x;
        EXPECT_TRUE(Near(hit->Point, {x, 1, 0}, 0.01f));
        EXPECT_TRUE(Near(hit->Normal, Axis::Up, 0.01f));
        EXPECT_FALSE(Physics::Raycast({x, 5, 0}, Axis::Down, 3.9f)) << x;
        // From 0.2 the ray starts inside the four solid shapes and below the sheet. The solids
        // must not report their far side, and the sheet must not be hit from behind.
        EXPECT_FALSE(Physics::Raycast({x + 0.1f, 0.2f, 0}, Axis::Up)) << x;
        EXPECT_FALSE(Physics::Raycast({x + 0.1f, 0.2f, 0}, Axis::Down)) << x;
        // A direction of no length has nowhere to go and finds nothing.
        EXPECT_FALSE(Physics::Raycast({x, 5, 0}, {})) << x;

        const auto swept = Physics::SphereCast({x, 5, 0}, 0.5f, Axis::Down, 10);
        ASSERT_TRUE(swept) << x;
        EXPECT_NEAR(swept->Distance, 3.5f, 0.05f) << x;
        EXPECT_TRUE(Near(swept->Point, {x, 1, 0}, 0.05f));
        EXPECT_TRUE(Near(swept->Normal, Axis::Up, 0.01f));
        // At 1.2 the ball already overlaps the top by 0.3, and a sweep does not report what it
        // starts in.
        EXPECT_FALSE(Physics::SphereCast({x, 1.2f, 0}, 0.5f, Axis::Down, 10)) << x;
    }
}

TEST_F(QueryTest, FiltersSortsAndSeesWritesWhilePaused) {
    SceneObject& far = Floating("far", {0, 0, 9}).Object();
    Block("masked", {0, 0, 6}).SetLayer(7);
    Block("trigger", {0, 0, 3}).Find<Collider>()->SetTrigger();
    const auto names = [](LayerMask mask, Triggers triggers) {
        std::vector<std::string> found;
        for (const RaycastHit& hit : Physics::RaycastAll({}, Axis::Forward, 20, mask, triggers))
            found.push_back(hit.Object->Name);
        return found;
    };
    // The objects were made with the farthest first, so this order can come only from sorting by
    // distance.
    EXPECT_THAT(names(AllLayers, Triggers::Hit), ElementsAre("trigger", "masked", "far"));
    EXPECT_THAT(names(MaskOf({0}), Triggers::Ignore), ElementsAre("far"));

    // With time at a standstill no step runs, so the move below can reach the query only if the
    // query takes it in itself.
    Time::SetScale(0);
    Frames(2);
    far.SetPosition({0, 0, 1});
    EXPECT_EQ(Physics::Linecast({}, {0, 0, 20})->Object, &far);

    // On a layer that has held only triggers, which rays that ignore triggers do not look at.
    Collider& sensor = Block("sensor", {0, 5, 3}).SetLayer(29).Find<Collider>()->SetTrigger();
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Axis::Forward, 20, MaskOf({29}), Triggers::Ignore));
    sensor.SetTrigger(false);
    const auto solid = Physics::Raycast({0, 5, 0}, Axis::Forward, 20, MaskOf({29}), Triggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->Object, &sensor.Object());
}

// A search may leave moves in other layers waiting, so the test looks in one layer while something
// has moved in the other, and then in that one. A unit block at 6 is met at 5.5, its near face.
TEST_F(QueryTest, ASearchOfOneLayerLeavesWhatMovedInOthersToBeSeenByTheirs) {
    SceneObject& near = Block("near", {0, 0, 3}).SetLayer(5);
    SceneObject& far = Block("far", {0, 0, 9}).SetLayer(6);
    const auto first = [](int layer) {
        const auto hit = Physics::Raycast({}, Axis::Forward, 20, MaskOf({layer}));
        return hit ? hit->Object->Name : "";
    };
    EXPECT_EQ(first(6), "far");
    far.SetPosition({0, 0, 6});
    near.SetPosition({0, 0, 2});
    EXPECT_NEAR(Physics::Raycast({}, Axis::Forward, 20, MaskOf({5}))->Distance, 1.5f, 1e-5f);
    EXPECT_NEAR(Physics::Raycast({}, Axis::Forward, 20, MaskOf({6}))->Distance, 5.5f, 1e-5f);
    // Moved and given a new layer at once: it must turn up in the new layer at the new place and
    // be gone from the old one.
    far.SetLayer(5).SetPosition({0, 0, 1});
    EXPECT_EQ(first(5), "far");
    EXPECT_EQ(first(6), "");
    // Its later moves are marked in its new layer.
    far.SetPosition({0, 0, 4});
    const std::vector<RaycastHit> hits = Physics::RaycastAll({}, Axis::Forward, 20, MaskOf({5}));
    ASSERT_EQ(hits.size(), 2u);
    // The other block still stands at 2 and is hit first, at 1.5; this one's near face is at 4 -
    // 0.5.
    EXPECT_NEAR(hits[1].Distance, 3.5f, 1e-5f);
}

TEST_F(QueryTest, OverlapsAndClosestPointsAreExact) {
    SceneObject& ball = SceneObject::Create("ball");
    const Collider& collider = ball.Add<SphereCollider>(1);
    SceneObject::Create("sheet", {0, -5, 0}).Add<MeshCollider>(Sheet(9));
    // (0.7, 0.7) is 0.99 from the ball's middle and (0.95, 0.95) is 1.34. With a reach of 0.1 the
    // first touches the ball of radius 1 and the second does not, although it does reach into the
    // box around the ball.
    for (const auto& [x, count] : {std::pair{0.7f, 1u}, std::pair{0.95f, 0u}}) {
        EXPECT_EQ(Physics::OverlapSphere({x, x, 0}, 0.1f).size(), count);
        EXPECT_EQ(Physics::OverlapBox({x, x, 0}, {0.1f, 3, 3}, Euler(0, 0, 45)).size(), count);
        // The segment runs slantwise, and its point nearest to the ball is its middle, (x, x), so
        // the answers match those of the sphere.
        EXPECT_EQ(Physics::OverlapCapsule({2 * x, 0, 0}, {0, 2 * x, 0}, 0.1f).size(), count);
    }
    // The sheet lies at -5, half a metre below the centre, between the two radii tried.
    EXPECT_EQ(Physics::OverlapSphere({3, -4.5f, 0}, 0.6f).size(), 1u);
    EXPECT_THAT(Physics::OverlapSphere({3, -4.5f, 0}, 0.4f), IsEmpty());
    // (3, 4) has length 5, so the nearest point on the unit ball is (3, 4) / 5. A point inside is
    // its own closest point.
    EXPECT_TRUE(Near(collider.ClosestPoint({3, 4, 0}), {0.6f, 0.8f, 0}, 1e-3f));
    EXPECT_TRUE(Near(collider.ClosestPoint({0.2f, 0, 0}), {0.2f, 0, 0}));
}

TEST_F(QueryTest, BallsAndCapsulesOverlapUpToTheirSurfacesWhereverTheirMiddlesLie) {
    // Tip to tip along x from -1.5 to 1.5: near its tips its middle is far, and a ball's middle is never far.
    SceneObject::Create("capsule", {}).Add<CapsuleCollider>(0.5f, 3, Vec3(), CapsuleAxis::X);
    SceneObject::Create("ball", {20, 0, 0}).Add<SphereCollider>(1);
    constexpr float Hair = 0.002f;
    // Each probe just touches a surface and is then shifted by 2 mm either way, so an answer that
    // rounds generously fails one side or the other.
    for (const float by : {-Hair, Hair}) {
        const size_t count = by < 0 ? 1 : 0;
        SCOPED_TRACE(by);
        EXPECT_EQ(Physics::OverlapSphere({1.7f + by, 0, 0}, 0.2f).size(), count);
        EXPECT_EQ(Physics::OverlapSphere({-0.9f, 0, 0.7f + by}, 0.2f).size(), count);
        // Just beyond the capsule's straight part, which ends at 1: the probe is sqrt(0.1² + 0.5²)
        // = 0.5099 from that end, against a reach of 0.5 + 0.01. Treating the side as straight up
        // to the tip would give the wrong answer here.
        EXPECT_EQ(Physics::OverlapSphere({1.1f, 0.5f + by, 0}, 0.01f).size(), count);
        EXPECT_EQ(Physics::OverlapCapsule({21.3f + by, -2, 0}, {21.3f + by, 2, 0}, 0.3f).size(), count);
        EXPECT_EQ(Physics::OverlapCapsule({21.3f + by, 0, 0}, {21.3f + by, 8, 0}, 0.3f).size(), count);
        EXPECT_EQ(Physics::OverlapCapsule({-3, 0.8f + by, 0}, {-0.5f, 0.8f + by, 0}, 0.3f).size(), count);
    }
}

TEST_F(QueryTest, RaysAndOverlapsAgreeWithTheClosestPointOfACapsule) {
    // A fixed seed, so that a failing trial can be repeated.
    RandomSource dice(7);
    // The braces have the three draws made from left to right. As arguments in round brackets they
    // could be drawn in any order, and the points would depend on the compiler.
    const auto somewhere = [&] { return Vec3{dice.Range(-2.f, 2.f), dice.Range(-2.f, 2.f), dice.Range(-2.f, 2.f)}; };
    Collider& capsule = SceneObject::Create("capsule", {}, Euler(30, 50, 70)).Add<CapsuleCollider>(0.5f, 3);
    // Zero for a point inside the capsule, where the closest point is the point itself.
    const auto gapAt = [&](Vec3 point) { return Distance(point, capsule.ClosestPoint(point)); };
    for (int trial = 0; trial < 300; ++trial) {
        const Vec3 from = somewhere(), to = somewhere();
        float leastGap = gapAt(from);
        for (float share = 0; share <= 1; share += 0.005f) leastGap = std::min(leastGap, gapAt(Lerp(from, to, share)));
        // The least gap is only sampled: a segment of up to 6.93 m in steps of 0.005 has samples
        // up to 3.5 cm apart, so it may come out slightly too large. Trials too close to the limit
        // of 0.4 are therefore not compared.
        if (std::abs(leastGap - 0.4f) > 0.02f) {
            EXPECT_EQ(Physics::OverlapCapsule(from, to, 0.4f).size(), leastGap < 0.4f ? 1 : 0);
        }
        const auto hit = Physics::Linecast(from, to);
        if (!hit) {
            // A miss is right if the segment stays clear of the capsule or if it starts inside.
            EXPECT_TRUE(leastGap > 0 || gapAt(from) == 0);
            continue;
        }
        // Going 0.1 out from the hit must open a gap of just 0.1, which holds only if the point is
        // on the surface and the normal is square to it.
        EXPECT_NEAR(gapAt(hit->Point + hit->Normal * 0.1f), 0.1f, 0.002f);
        EXPECT_LT(Dot(hit->Normal, to - from), 0);
    }
}

TEST_F(QueryTest, ASweptBallMissesOnlyWhatItPassesByOrStartsIn) {
    // Each target is turned, so that a box or a hull off its object's middle is tested in its own frame. Along `Side`
    // the ball slides past `Face`, which faces `Out`, early in its sweep.
    struct Target {
        const char* Name;
        Vec3 Face, Out, Side;
    };
    const Quat turn = Euler(0, 30, 20);
    // The hull's corners run from 1 to 3, so its middle is at (2, 2, 2) and away from the object's
    // origin. Its face at x = 3 has its middle at (3, 2, 2).
    const Vec3 cube[] = {{1, 1, 1}, {3, 1, 1}, {1, 3, 1}, {3, 3, 1}, {1, 1, 3}, {3, 1, 3}, {1, 3, 3}, {3, 3, 3}};
    SceneObject::Create("ball", {0, 0, 0}, turn).Add<SphereCollider>(1);
    SceneObject::Create("capsule", {20, 0, 0}, turn).Add<CapsuleCollider>(0.5f, 3);
    SceneObject::Create("box", {40, 0, 0}, turn).Add<BoxCollider>(Vec3(3, 1, 1));
    SceneObject::Create("hull", {60, 0, 0}, turn).Add<MeshCollider>(std::make_shared<CollisionMesh>(cube), true);
    const Target targets[] = {
        {"ball", turn * Vec3(0, 1, 0), turn * Axis::Up, turn * Axis::Forward},
        {"capsule", Vec3(20, 0, 0) + turn * Vec3(0.5f, 0, 0), turn * Axis::Right, turn * Axis::Up},
        {"box", Vec3(40, 0, 0) + turn * Vec3(1.5f, 0, 0), turn * Axis::Right, turn * Axis::Forward},
        {"hull", Vec3(60, 0, 0) + turn * Vec3(3, 2, 2), turn * Axis::Right, turn * Axis::Forward},
    };
    constexpr float Radius = 0.3f;
    constexpr float Hull = 0.005f;  // how far a hull's rounding stands out
    for (const Target& target : targets) {
        SCOPED_TRACE(target.Name);
        for (const float clearance : {-0.02f, 0.02f}) {
            // The sweep starts 3 m back along the face and slides past it. A clearance of -0.02
            // makes the ball graze the target by 2 cm; +0.02 lets it pass.
            const Vec3 start = target.Face + target.Out * (Radius + clearance) - target.Side * 3.f;
            EXPECT_EQ(Physics::SphereCast(start, Radius, target.Side, 10).has_value(), clearance < 0) << clearance;
        }
        // Hides the matcher of the same name until the end of the loop's body; here it is the gap
        // in metres that the ball has to close.
        constexpr float Near = 0.008f;
        const auto near = Physics::SphereCast(target.Face + target.Out * (Radius + Near), Radius, -target.Out, 1);
        ASSERT_TRUE(near);
        EXPECT_EQ(near->Object->Name, target.Name);
        EXPECT_NEAR(near->Distance, Near, Hull + 0.002f);
        // Starts with its middle 0.1 below the surface and so overlaps the target already, which
        // must not count as a hit.
        EXPECT_FALSE(Physics::SphereCast(target.Face - target.Out * 0.1f, Radius, -target.Out, 1));
    }
}

TEST_F(QueryTest, MayBeMadeAndCollidersAddedWhileAStepSendsItsEvents) {
    Ground();
    Recorder& first = Crate("first", {0, 0.6f, 0}).Object().Add<Recorder>();
    Recorder& second = Crate("second", {5, 0.6f, 0}).Object().Add<Recorder>();
    std::vector<std::string> seen;
    // Runs in the middle of a step's events. The new lid must be seen by a ray at once, and the
    // overlap must still find the other crate, which stands 5 m away.
    first.AfterEvent = [&] {
        Block("lid", {0, 3, 0});
        seen.push_back(Physics::Raycast({0, 9, 0}, Axis::Down)->Object->Name);
        for (const Ref<Collider>& collider : Physics::OverlapSphere({5, 0.5f, 0}, 0.2f))
            seen.push_back(collider->Object().Name);
    };
    Steps(15);
    EXPECT_THAT(first.Events, ElementsAre("begin ground"));
    EXPECT_THAT(second.Events, ElementsAre("begin ground"));
    EXPECT_THAT(seen, ElementsAre("lid", "second"));
}

// The turret is driven against one stop and then against the other, and must hold there while the
// torque goes on pushing. Its place on the hull is checked after every step, so that a brief slip
// is not missed.
TEST_F(JointTest, ALightTurretKeepsToItsHingeAndItsLimits) {
    const auto [turret, body, hinge] = HingedTurret();
    for (const auto& [torque, heading] : {std::pair{30.f, 120.f}, std::pair{-30.f, -10.f}}) {
        for (int step = 0; step < 150; ++step) {
            body.AddTorque({0, torque, 0});
            // A violent jolt of 500 m/s backwards, with the turret's 20 kg on a hull of 8000: the
            // hinge has to absorb it within the same step.
            if (step == 50) body.AddRelativeForce({0, 0, -500}, ForceMode::VelocityChange);
            Steps(1);
            ASSERT_TRUE(Near(turret.LocalPosition(), {0, 0.9f, 0}, 0.05f)) << step;
        }
        EXPECT_NEAR(DeltaAngle(heading, turret.LocalEulerAngles().y), 0, 1);
    }
}

TEST_F(JointTest, AHingeHoldsTheBodyThatTakesTheDestroyedOnesPlace) {
    const auto [turret, body, hinge] = HingedTurret();
    Steps(1);
    body.Destroy();
    // Lets the destruction take effect before another body is added. `body` must not be used from
    // here on.
    Frames(1);
    Body& replacement = turret.Add<Body>(20);
    // The hinge is not connected again by hand. If it had lost its object's body, this push would
    // tear the turret off at once.
    replacement.AddRelativeForce({0, 0, -500}, ForceMode::VelocityChange);
    Steps(50);
    EXPECT_TRUE(Near(turret.LocalPosition(), {0, 0.9f, 0}, 0.05f));
}

TEST_F(JointTest, AHingeKeepsToLimitsChangedWhileItTurns) {
    const auto [turret, body, hinge] = HingedTurret();
    // The second range is narrower than where the turret then stands, so the hinge has to bring it
    // back from 120 to 20 + 10 = 30 against the torque.
    for (const auto& [limits, heading] :
         {std::pair{AngleRange{-30, 100}, 120.f}, std::pair{AngleRange{-30, 10}, 30.f}}) {
        hinge.SetLimits(limits);
        for (int step = 0; step < 150; ++step) {
            body.AddTorque({0, 30, 0});
            Steps(1);
        }
        EXPECT_NEAR(DeltaAngle(heading, turret.LocalEulerAngles().y), 0, 1);
    }
}

TEST_F(JointTest, WhatJointsHoldTogetherIsSweptForWhatEachPartMeets) {
    Block("pane", {0, 0, 0}, {4, 0.02f, 4}).SetLayer(3);
    Physics::SetLayersMeet(3, 4, false);
    const auto ball = [](const char* name, float x, int layer) -> Body& {
        SceneObject& ball = SceneObject::Create(name, {x, 2.7f, 0}).SetLayer(layer);
        ball.Add<SphereCollider>(0.05f);
        Body& body = ball.Add<Body>(0.01f).SetUseGravity(false);
        body.SetVelocity({0, -30, 0});
        return body;
    };
    // The side ball meets the pane but passes beside it; the middle one is above it, on a layer that meets it or not.
    for (const bool middleFirst : {true, false}) {
        for (const int middleLayer : {0, 4}) {
            Body* middle = middleFirst ? &ball("middle", 0, middleLayer) : nullptr;
            Body& side = ball("side", 3, 0);
            if (!middle) middle = &ball("middle", 0, middleLayer);
            // Makes the two move as one, although only the middle one is above the pane: the side
            // ball is at x = 3, and the pane ends at 2.
            side.Object().Add<Hinge>(Axis::Forward, AngleRange{-10, 10}).Connect(*middle);
            Steps(5);  // the fifth would take the middle one from 30 cm above the pane to 30 cm below it
            if (middleLayer == 0) {
                EXPECT_GT(middle->Object().Position().y, 0) << middleFirst;
            } else {
                // Ignoring the pane, the middle ball covers five steps of 0.6 m, from 2.7 to -0.3.
                // The side ball's layer does meet the pane, and that must not stop its partner.
                EXPECT_NEAR(middle->Object().Position().y, -0.3f, 0.01f) << middleFirst;
            }
            middle->Object().SetOn(false);
            side.Object().SetOn(false);
        }
    }
}

// `at` is the joint's place in the parent's space and `along` runs from there to the far end, so
// the capsule's centre lies halfway. Only directions along x or y fit, since the capsule's axis is
// chosen from those two. The parent must have its body already, as the joint is connected to it.
SceneObject& Limb(SceneObject& parent, Vec3 at, Vec3 along, float radius, float mass, AngleRange bend, float swing) {
    SceneObject& limb = parent.AddChild("limb", at);
    limb.Add<CapsuleCollider>(radius, Length(along), along / 2.f, along.x != 0 ? CapsuleAxis::X : CapsuleAxis::Y);
    limb.Add<Body>(mass);
    limb.Add<RagdollJoint>(Normalized(along), along.x != 0 ? Axis::Up : Axis::Right, bend, swing, swing / 2)
        .Connect(*parent.Find<Body>());
    return limb;
}

// Gives a test the root, from which the other bodies can be reached, and the shins, whose joints
// are checked by their bend.
struct Ragdoll {
    SceneObject& Hips;
    std::vector<Ref<SceneObject>> Shins;
};

/// Hips, chest and head, thighs and shins, arms and forearms, each jointed to the one before.
Ragdoll MakeRagdoll(Vec3 position, Quat rotation) {
    SceneObject& hips = SceneObject::Create("hips", position, rotation);
    hips.Add<BoxCollider>(Vec3(0.3f, 0.2f, 0.2f));
    // Comes before the limbs, since each connects to the body of its parent. With the chest, the
    // head and four limbs on either side this makes 11 bodies, a number the replay tests count on.
    hips.Add<Body>(12);
    SceneObject& chest = Limb(hips, {0, 0.1f, 0}, {0, 0.45f, 0}, 0.14f, 18, {-20, 40}, 20);
    Limb(chest, {0, 0.45f, 0}, {0, 0.26f, 0}, 0.11f, 5, {-30, 40}, 25);
    std::vector<Ref<SceneObject>> shins;
    for (const float side : {-1.f, 1.f}) {
        SceneObject& thigh = Limb(hips, {side * 0.1f, -0.1f, 0}, {0, -0.42f, 0}, 0.08f, 8, {-90, 20}, 35);
        // A knee: it bends one way only, from 0 to 120 degrees, and has no swing.
        shins.push_back(Limb(thigh, {0, -0.42f, 0}, {0, -0.45f, 0}, 0.06f, 5, {0, 120}, 0));
        SceneObject& arm = Limb(chest, {side * 0.2f, 0.38f, 0}, {side * 0.28f, 0, 0}, 0.05f, 3, {-70, 70}, 70);
        Limb(arm, {side * 0.28f, 0, 0}, {side * 0.35f, 0, 0}, 0.045f, 2, {-60, 60}, 0);
    }
    return {hips, shins};
}

TEST_F(JointTest, AThrownRagdollHoldsTogetherAndSettles) {
    Ground();
    // The ragdolls are 50 m apart so as not to meet, and each is thrown harder than the one
    // before.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto [hips, shins] = MakeRagdoll({attempt * 50.f, 2, 0}, AngleAxis(137, Random().OnUnitSphere()));
        // The whole impulse goes into the hips of 12 kg, which gives them 25 m/s downwards, and
        // the joints have to pass it on to the rest.
        hips.Find<Body>()->AddForce({0, -300, attempt * 200.f}, ForceMode::Impulse);
        Wait(7);

        for (const auto& body : hips.FindAllBelow<Body>())
            EXPECT_TRUE(body->IsSleeping()) << attempt << ' ' << body->Speed();
        EXPECT_NEAR(hips.Position().y, 0.2f, 0.25f);
        for (const auto& shin : shins) {
            EXPECT_TRUE(Near(shin->LocalPosition(), {0, -0.42f, 0}, 0.02f));
            // A straight leg keeps this at (0, -1, 0), which gives a bend of 0. A shin pointing
            // along -z gives atan2(1, 0), or 90 degrees. The range allowed is the knee's own with
            // 5 degrees to spare.
            const Vec3 down = shin->LocalRotation() * Axis::Down;
            const float bend = std::atan2(-down.z, -down.y) * RadToDeg;
            EXPECT_TRUE(bend > -5 && bend < 125) << bend;
        }
    }
}

TEST_F(JointTest, IslandsSolvedSideBySideMoveBitForBitAsOnOneThread) {
    struct Motion {
        Vec3 Position;
        Quat Rotation;
        Vec3 Velocity;
        Vec3 Spin;
        bool operator==(const Motion&) const = default;
    };
    // Apart from each other: a turret turning on its hinge, a leaning stack that topples, a thrown ragdoll, and a
    // kinematic slab pressing on two piles, with a chain swinging from it between them.
    const auto play = [this](int threads) {
        Restart();
        Workers::SetThreads(threads);
        Body& turret = HingedTurret().Rigid;
        for (int i = 0; i < 8; ++i) Crate("stack", {10 + 0.15f * i, 0.5f + i, 0.1f * (i % 3)});
        MakeRagdoll({20, 2, 0}, AngleAxis(137, Normalized(Vec3(0.6f, 0.2f, 0.8f))))
            .Hips.Find<Body>()
            ->AddForce({0, -300, 200}, ForceMode::Impulse);
        for (const float x : {30.f, 33.f}) {
            for (int i = 0; i < 2; ++i) Crate("pile", {x, 0.5f + i, 0});
        }
        // Its underside is at 2.08 - 0.1 = 1.98, while the piles reach up to 2, so it presses 2 cm
        // into both. It spans x from 29 to 34.
        SceneObject& slab = Block("slab", {31.5f, 2.08f, 0}, {5, 0.2f, 1});
        slab.Add<Body>().SetKinematic();
        SceneObject* link = &slab;
        // The first link hangs from the slab, whose body was added above for that reason, and each
        // later one from the link before it.
        for (int i = 0; i < 4; ++i) link = &Limb(*link, {0, -0.1f, 0}, {0, -0.4f, 0}, 0.05f, 2, {-60, 60}, 30);
        link->Find<Body>()->SetVelocity({0, 0, 3});

        for (int step = 0; step < 120; ++step) {
            turret.AddTorque({0, 30, 0});
            Steps(1);
        }
        std::vector<Motion> motions;
        for (const Ref<Body>& body : SceneObject::FindAllInScene<Body>()) {
            const SceneObject& object = body->Object();
            motions.push_back({object.Position(), object.Rotation(), body->Velocity(), body->AngularVelocity()});
        }
        return motions;
    };
    const int threadsBefore = Workers::Threads();
    const std::vector<Motion> alone = play(1);
    const std::vector<Motion> sideBySide = play(Workers::MostThreads);
    // The thread count belongs to the whole process, so it is put back before anything can end the
    // test early.
    Workers::SetThreads(threadsBefore);
    // Hull and turret 2, stack 8, ragdoll 11, piles 4, slab 1 and chain 4 make 30.
    ASSERT_EQ(alone.size(), 30u);
    EXPECT_TRUE(alone == sideBySide) << "bit for bit";
}

TEST_F(JointTest, ACrowdOfRagdollsMovedSideBySideFallsBitForBitAsOnOneThread) {
    // Enough bodies for their moves to be shared out, each ragdoll a hierarchy of its own with a sensor among its
    // limbs, thrown in two heaps onto the ground and onto each other.
    const auto play = [this](int threads) {
        Restart();
        Workers::SetThreads(threads);
        Ground();
        std::vector<Ref<Body>> bodies;
        for (int i = 0; i < 8; ++i) {
            // Whole-number division sets the height: ragdolls 0 and 1 start at 1 m, 2 and 3 at 2.2
            // and so on, in two columns 1.5 m apart.
            const Ragdoll ragdoll = MakeRagdoll({i % 2 * 1.5f, 1 + i / 2 * 1.2f, i % 3 * 0.3f},
                                                AngleAxis(40.f * i, Normalized(Vec3(1, i % 3, 2))));
            ragdoll.Hips.AddChild("sense").Add<SphereCollider>(0.6f).SetTrigger();
            ragdoll.Hips.Find<Body>()->AddForce({i * 20.f - 70, -100, 50}, ForceMode::Impulse);
            for (const Ref<Body>& body : ragdoll.Hips.FindAllBelow<Body>()) bodies.push_back(body);
        }
        std::vector<Vec3> poses;
        for (int step = 0; step < 150; ++step) {
            Steps(1);
            // Poses are taken after every step, not just at the end, so that a difference cannot
            // even itself out unseen.
            for (const Ref<Body>& body : bodies) {
                poses.push_back(body->Object().Position());
                poses.push_back(body->Object().EulerAngles());
            }
        }
        return poses;
    };
    const int threadsBefore = Workers::Threads();
    const std::vector<Vec3> alone = play(1);
    const std::vector<Vec3> sideBySide = play(Workers::MostThreads);
    Workers::SetThreads(threadsBefore);
    ASSERT_EQ(alone.size(), 150u * 8 * 11 * 2);
    // Compares the bytes and is thus stricter than ==, which takes 0 and -0 for equal.
    EXPECT_TRUE(std::memcmp(alone.data(), sideBySide.data(), alone.size() * sizeof(Vec3)) == 0) << "bit for bit";
}

TEST_F(JointTest, RagdollsThrownAtDrivenCarsThroughSensorsMoveBitForBitAsOnOneThread) {
    // Enough of each for every part of a step to be shared out: ragdolls thrown fast enough to be swept, onto each
    // other and against two cars that drive through two wide sensors, their wheels feeling the ground. The cars come
    // last, so that their bodies are not the first to be pushed.
    struct Played {
        std::vector<float> Motions;
        std::vector<std::string> Events;
        int Stays = 0;
    };
    const auto play = [this](int threads) {
        Restart();
        Workers::SetThreads(threads);
        Ground();
        std::vector<Ref<Recorder>> recorders;
        for (const float height : {1.f, 1.5f}) {
            SceneObject& field = Block("field", {0, height, 0}, {14, 3, 14});
            field.Find<BoxCollider>()->SetTrigger();
            // The order in which recorders are gathered is the order in which their events are
            // joined below, so it has to be the same in both runs.
            recorders.push_back(field.Add<Recorder>());
        }
        for (int i = 0; i < 8; ++i) {
            const Ragdoll ragdoll = MakeRagdoll({i % 2 * 1.5f - 0.75f, 1 + i / 2 * 1.2f, i % 3 * 0.3f},
                                                AngleAxis(40.f * i, Normalized(Vec3(1, i % 3, 2))));
            ragdoll.Hips.AddChild("sense").Add<SphereCollider>(0.6f).SetTrigger();
            recorders.push_back(ragdoll.Hips.Add<Recorder>());
            // Even ones stand at x = -0.75 and are thrown towards -x, odd ones the other way,
            // towards the cars at -3 and 3. 400 on hips of 12 kg is some 33 m/s, or about 0.67 m
            // in a step.
            ragdoll.Hips.Find<Body>()->AddForce({(i % 2 * 2 - 1) * 400.f, -100, i * 30.f}, ForceMode::Impulse);
        }
        std::vector<Ref<Wheel>> wheels;
        for (const float x : {-3.f, 3.f}) {
            SceneObject& car = SceneObject::Create("car", {x, 0.1f, -6});
            car.Add<BoxCollider>(Vec3(1.8f, 1, 4.2f), Vec3(0, 0.85f, 0));
            car.Add<Body>(1500).SetCenterOfMass({0, 0.55f, 0});
            for (const Vec3 corner : {Vec3(-1, 1, 1), Vec3(1, 1, 1), Vec3(-1, 1, -1), Vec3(1, 1, -1)}) {
                Wheel& wheel = car.AddChild("wheel", corner * Vec3(0.8f, 0.5f, 1.35f)).Add<Wheel>();
                wheel.TuneFor(1500 / 4);
                wheel.MotorTorque = 400;
                wheels.push_back(wheel);
            }
        }
        Played played;
        for (int step = 0; step < 150; ++step) {
            Steps(1);
            for (const Ref<Body>& body : SceneObject::FindAllInScene<Body>()) {
                for (const Vec3 value : {body->Object().Position(), body->Object().EulerAngles(), body->Velocity()})
                    played.Motions.insert(played.Motions.end(), {value.x, value.y, value.z});
            }
            for (const Ref<Wheel>& wheel : wheels) {
                played.Motions.insert(played.Motions.end(), {wheel->Rpm(), wheel->IsGrounded() ? 1.f : 0.f});
            }
        }
        for (const Ref<Recorder>& recorder : recorders) {
            played.Events.insert(played.Events.end(), recorder->Events.begin(), recorder->Events.end());
            // Stays are added up over all recorders, while the events keep each recorder's own
            // order.
            played.Stays += recorder->Stays;
        }
        return played;
    };
    const int threadsBefore = Workers::Threads();
    const Played alone = play(1);
    const Played sideBySide = play(Workers::MostThreads);
    Workers::SetThreads(threadsBefore);
    // In each of 150 steps, 8 * 11 limbs and 2 cars give 9 numbers apiece, and the 8 wheels give
    // 2.
    ASSERT_EQ(alone.Motions.size(), 150u * ((8 * 11 + 2) * 9 + 8 * 2));
    EXPECT_TRUE(std::memcmp(alone.Motions.data(), sideBySide.Motions.data(), alone.Motions.size() * sizeof(float)) == 0)
        << "bit for bit";
    EXPECT_EQ(alone.Events, sideBySide.Events);
    EXPECT_EQ(alone.Stays, sideBySide.Stays);
    // Without a single stay the comparisons of events could hold for a scene in which nothing
    // touched.
    EXPECT_GT(alone.Stays, 0);
}

class WheelTest : public testing::EngineTest {
protected:
    // The members below are already set when this body runs. The wheels are added front left,
    // front right, rear left, rear right, and the tests steer by that order: 0 and 1 are the front
    // pair.
    WheelTest() {
        car.Add<BoxCollider>(Vec3(1.8f, 1, 4.2f), Vec3(0, 0.85f, 0));
        body.SetCenterOfMass({0, 0.55f, 0});
        for (const Vec3 corner : {Vec3(-1, 1, 1), Vec3(1, 1, 1), Vec3(-1, 1, -1), Vec3(1, 1, -1)}) {
            Wheel& wheel = car.AddChild("wheel", corner * Vec3(0.8f, 0.5f, 1.35f)).Add<Wheel>();
            wheel.TuneFor(1500 / 4);
            wheels.push_back(wheel);
        }
    }

    // Takes a pointer to one of the wheel's float fields, so that a single helper serves brakes,
    // motors and steering.
    void SetAll(float Wheel::*setting, float value) {
        for (const auto& wheel : wheels) (*wheel).*setting = value;
    }

    // Members are set in the order they are declared, and `body` is added to `car`, so `car` has
    // to stay above it.
    SceneObject& ground = Ground();
    SceneObject& car = SceneObject::Create("car");
    Body& body = car.Add<Body>(1500);
    std::vector<Ref<Wheel>> wheels;
};

TEST_F(WheelTest, AParkedCarStandsStillAndSleepsEvenOnASlope) {
    // Flat ground with a light brake, then a slope of 12 degrees with some roll and a strong one.
    for (const auto& [slope, brake] : {std::pair{0.f, 10.f}, std::pair{12.f, 1000.f}}) {
        ground.SetRotation(Euler(slope, 0, slope / 2));
        car.SetPose({0, 0.1f, 0}, ground.Rotation());
        SetAll(&Wheel::BrakeTorque, brake);
        Wait(2);
        const Vec3 parked = car.Position();
        for (int second = 0; second < 60; ++second) {
            // For the first 30 seconds the car is kept awake, so its tyres alone must hold it. For
            // the rest it is left in peace and has to fall asleep.
            if (second < 30) body.WakeUp();  // it is not sleep alone that holds it
            Wait(1);
        }
        EXPECT_TRUE(Near(car.Position(), parked, 0.01f)) << slope;
        EXPECT_TRUE(body.IsSleeping());
        // The ray does not hit a shape it starts in, so the car's own box is not in its way. What
        // it measures is that the tyre just touches the ground.
        EXPECT_NEAR(Physics::Raycast(wheels[0]->WorldPosition(), -car.Up())->Distance, wheels[0]->Radius, 0.01f);
    }
    SetAll(&Wheel::BrakeTorque, 0);
    Wait(1);
    // The car was asleep on the slope, so it must also notice by itself that its brakes were let
    // go.
    EXPECT_GT(body.Speed(), 1);
}

TEST_F(WheelTest, AParkedCarWokenByWhatLandsOnItStandsOnItsTyresFromThatStep) {
    SetAll(&Wheel::BrakeTorque, 1000);
    Wait(2);
    ASSERT_TRUE(body.IsSleeping());
    SceneObject& box = SceneObject::Create("box", car.Position() + Vec3(0, 2.2f, 0));
    box.Add<BoxCollider>(Vec3(0.4f, 0.4f, 0.4f));
    box.Add<Body>(5);
    int step = 0;
    // The box starts with its underside at 2 m above the car's origin and falls about 0.65 m onto
    // its roof, which takes some 18 steps. The loop stops at the very step in which the car wakes.
    for (; step < 60 && body.IsSleeping(); ++step) Steps(1);
    ASSERT_FALSE(body.IsSleeping()) << "the box joins the car's island";
    // Without its tyres for a step, it would fall at a sixth of a metre a second.
    EXPECT_GT(body.Velocity().y, -0.05f) << step;
}

TEST_F(WheelTest, ALandingCarsWheelsStandOnTheGroundWhereItsStepLeftIt) {
    car.SetPosition({0, 1.5f, 0});
    body.SetVelocity({0, -3, 2});
    int grounded = 0;
    for (int step = 0; step < 60; ++step) {
        Steps(1);
        for (const auto& wheel : wheels) {
            // Wheels in the air, or with no drop left, are passed over, as they need not be a
            // radius above the ground.
            if (!wheel->IsGrounded() || wheel->Drop() <= 0) continue;
            ++grounded;
            // Its ray was cast from where the car moved in the step, not from where the step began.
            ASSERT_NEAR(Physics::Raycast(wheel->WorldPosition(), -car.Up())->Distance, wheel->Radius, 0.002f) << step;
        }
    }
    // Out of 240 readings. Without this bound the test could pass with hardly a wheel examined.
    EXPECT_GT(grounded, 100);
}

TEST_F(WheelTest, CornersOnSideGripAloneWithoutTipping) {
    float turned = 0;
    for (int step = 0; step < 500; ++step) {
        // Acts as a simple cruise control: 16,000 on 1500 kg adds about 0.21 m/s in a step, so the
        // speed hovers near 60 km/h. It is reached well before the steering begins at step 120.
        if (body.Speed() < 60 / 3.6f) body.AddRelativeForce({0, 0, 16'000});
        if (step == 120) wheels[0]->SteerAngle = wheels[1]->SteerAngle = 30;
        Steps(1);
        // Summing the rate of turn rather than reading the heading lets the total go beyond 180
        // degrees.
        turned += body.AngularVelocity().y * Time::Step * RadToDeg;
        ASSERT_LT(Angle(car.Up(), Axis::Up), 8);
        // The angle between where the car points and where it goes, which would grow large in a
        // skid.
        ASSERT_LT(Angle(car.Forward(), Flat(body.Velocity())), 15);
        for (const auto& wheel : wheels) ASSERT_TRUE(wheel->IsGrounded());
    }
    EXPECT_NEAR(body.Speed() * 3.6f, 60, 2);
    EXPECT_GT(turned, 220);
}

TEST_F(WheelTest, SoftFrontTyresTurnItGentlyAtSpeedAndAsTightlyWhenSlow) {
    // Degrees of heading gained in a second of steering at a steady speed.
    const auto turned = [&](float peakSlip, float kmh, float steer) {
        // The car is used for several runs, so steering, pose and both velocities are set anew.
        // The second of rolling that follows lets the springs settle before the turn is measured.
        SetAll(&Wheel::SteerAngle, 0);
        wheels[0]->PeakSlip = wheels[1]->PeakSlip = peakSlip * DegToRad;
        car.SetPose({0, 0.1f, 0}, Quat());
        body.SetVelocity({0, 0, kmh / 3.6f});
        body.SetAngularVelocity({});
        Wait(1);
        wheels[0]->SteerAngle = wheels[1]->SteerAngle = steer;
        float heading = 0;
        for (int step = 0; step < 50; ++step) {
            if (body.Speed() < kmh / 3.6f) body.AddRelativeForce({0, 0, 16'000});
            Steps(1);
            heading += body.AngularVelocity().y * Time::Step * RadToDeg;
        }
        return heading;
    };
    const float stiff = 5, soft = 25;  // degrees
    const float quick = turned(stiff, 60, 10);
    // At speed the soft tyres may give less than half the turn of the stiff ones; at 10 km/h the
    // two must agree within 15 percent.
    EXPECT_LT(turned(soft, 60, 10), 0.5f * quick);
    const float slow = turned(stiff, 10, 30);
    EXPECT_NEAR(turned(soft, 10, 30), slow, 0.15f * slow);
}

TEST_F(WheelTest, SoftFrontTyresBackUpStraightOnlyIfTheyAreStiffRollingBackwards) {
    // Degrees that a nudge turns it, rolling back at 60 km/h with no steer.
    const auto swing = [&](float frontBackwards, float rearBackwards) {
        wheels[0]->PeakSlip = wheels[1]->PeakSlip = 25 * DegToRad;
        wheels[0]->PeakSlipBackwards = wheels[1]->PeakSlipBackwards = frontBackwards * DegToRad;
        wheels[2]->PeakSlipBackwards = wheels[3]->PeakSlipBackwards = rearBackwards * DegToRad;
        car.SetPose({0, 0.1f, 0}, Quat());
        body.SetVelocity({});
        body.SetAngularVelocity({});
        // Settles on its springs while at rest; the speed and the nudge come after that, so that
        // nothing else disturbs the heading.
        Wait(1);
        body.SetVelocity({0, 0, -60 / 3.6f});
        body.SetAngularVelocity({0, 0.1f, 0});
        float most = 0;
        for (int step = 0; step < 100; ++step) {
            Steps(1);
            most = std::max(most, std::abs(DeltaAngle(0, Heading(car.Forward()))));
        }
        return most;
    };
    const float rear = wheels[2]->PeakSlip * RadToDeg;
    // The nudge of 0.1 rad/s would by itself turn the car some 11 degrees in the two seconds. More
    // than 30 means that the swing feeds itself, less than 3 that the tyres put it right.
    EXPECT_GT(swing(25, rear), 30);
    EXPECT_LT(swing(rear, 25), 3);
}

TEST_F(WheelTest, MotorSpinsItAndABrakeStopsWithoutReversing) {
    SetAll(&Wheel::MotorTorque, -300);
    Wait(3);
    EXPECT_LT(body.Velocity().z, -5);
    // Speed over the circumference gives turns a second, times 60 for a minute. It is negative
    // here as the car reverses, and the small tolerance means that the tyres barely slip.
    EXPECT_NEAR(wheels[0]->Rpm(), body.Velocity().z / (2 * Pi * wheels[0]->Radius) * 60, 3);

    SetAll(&Wheel::MotorTorque, 0);
    // Far more than is needed to stop a wheel. It must hold the wheel at exactly 0 from the first
    // step and must not drive it the other way.
    SetAll(&Wheel::BrakeTorque, 800'000);
    for (int step = 0; step < 100; ++step) {
        Steps(1);
        ASSERT_EQ(wheels[0]->Rpm(), 0);
        ASSERT_LT(body.Velocity().z, 0.05f);
    }
    EXPECT_LT(body.Speed(), 0.01f);

    // High enough that half a second of falling, about 1.2 m, does not bring it near the ground,
    // so the motor spins free wheels.
    car.SetPosition({0, 50, 0});
    SetAll(&Wheel::BrakeTorque, 0);
    SetAll(&Wheel::MotorTorque, 100);
    Wait(0.5f);
    EXPECT_FALSE(wheels[0]->IsGrounded());
    EXPECT_GT(wheels[0]->Rpm(), 200);
}

}  // namespace
