#include "CameraTest.h"
#include "camera/collision/CameraCollision.h"
#include "camera/collision/IgnoreCollision.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

class CollisionTest : public CameraTest {
protected:
    CollisionTest() { BuildRig(); }

    static SceneObject& Pane(float distance, MaterialPtr material) {
        SceneObject& pane = WallBehind(distance);
        pane.Tag = "CameraTransparent";
        pane.Add<MeshRenderer>().SetMaterial(std::move(material));
        return pane;
    }

    /// How far back from its look point the camera may stand with `box` in the way or not, which is then taken away.
    float FreeDistanceBeside(SceneObject& box, Vec3 lookPoint, Vec3 head, Vec3 dir) {
        const float free = CameraCollision::Instance()->ProcessCollision(lookPoint, head, dir, 3.9f).CollisionDistance;
        box.Destroy();
        Frames(1);
        return free;
    }
};

TEST_F(CollisionTest, BackingIntoAWallPullsTheCameraInAndNeverThroughIt) {
    ShortenTheLeastDistance(0.15f);
    const float Wall = 8;
    const float FigureRadius = 0.3f;
    const Vec3 freeOffset = View().Position();
    WallBehind(Wall);

    mover->Velocity = {0, 0, -3};
    while (figure->Position().z > -Wall + FigureRadius + 0.06f) {
        Frames(1);
        ASSERT_GT(View().Position().z, -Wall);
    }
    mover->Velocity = {};
    Wait(1);
    EXPECT_GT(View().Position().z, -Wall + manager->ViewCamera->NearClip);
    EXPECT_EQ(manager->ViewCamera->NearClip, CameraCollision::LowDistanceNearClipPlanes);

    figure->SetPosition({});
    Wait(Settle);
    EXPECT_TRUE(Near(View().Position(), freeOffset, 0.02f));
    EXPECT_GT(manager->ViewCamera->NearClip, CameraCollision::LowDistanceNearClipPlanes);
}

TEST_F(CollisionTest, EachAlgorithmStopsShortOfTheWall) {
    WallBehind(2);
    const auto collision = CameraCollision::Instance();
    const auto free = [&](const char* algorithm) {
        return collision->GetCollisionAlgorithm(algorithm)->Process({}, Axis::Forward, 4);
    };
    EXPECT_NEAR(free("Simple"), 1.5f, 0.02f);
    EXPECT_NEAR(free("Spherical"), 1.45f, 0.02f);
    EXPECT_NEAR(free("Volumetric"), 1, 0.1f);

    collision->Enable(false);
    EXPECT_EQ(collision->ProcessCollision({}, {}, Axis::Forward, 4).CollisionDistance, 4);
}

TEST_F(CollisionTest, WhatIsSolidInTheLayersOfPeopleVehiclesPropsAndSceneryBlocksEveryCast) {
    const auto collision = CameraCollision::Instance();
    for (const int layer :
         {Layer::Default, Layer::Terrain, Layer::Character, Layer::SmallDynamic, Layer::BigDynamic, Layer::Ragdoll,
          Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::Roof, Layer::CameraOnly}) {
        SCOPED_TRACE(layer);
        SceneObject& behind = WallBehind(2).SetLayer(layer);
        SceneObject& ahead = Box({0, 0, 1.5f}, {40, 40, 1}).SetLayer(layer);
        for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
            EXPECT_LT(collision->GetCollisionAlgorithm(algorithm)->Process({}, Axis::Forward, 4), 1.6f) << algorithm;
        }
        EXPECT_LT(collision->ProcessCollision({0, 0, 2}, {}, Axis::Forward, 4).CollisionTarget, 0.5f);
        behind.Destroy();
        ahead.Destroy();
        Frames(1);
    }
}

TEST_F(CollisionTest, APostThatTheViewPassesByButThatHidesTheHeadBringsTheCameraInFrontOfIt) {
    // The look point is off to the side of the head, so the casts along the view miss the post.
    const Vec3 head{0, 2, 0}, lookPoint{0.5f, 1.7f, 0};
    const auto collision = CameraCollision::Instance();
    EXPECT_EQ(collision->ProcessCollision(lookPoint, head, Axis::Forward, 4).CollisionDistance, 4);

    Box({0.1f, 0, -2}, {0.2f, 10, 0.2f});
    EXPECT_EQ(collision->GetCollisionAlgorithm("Spherical")->Process(lookPoint, Axis::Forward, 4), 4);
    const float free = collision->ProcessCollision(lookPoint, head, Axis::Forward, 4).CollisionDistance;
    EXPECT_LT(free, 1.6f);
    EXPECT_GT(free, 0.8f) << "no further in than it takes";
}

TEST_F(CollisionTest, WhatHangsJustOverTheLineOfSightLeavesTheCameraOutAndWhatTheLineRunsIntoBringsItIn) {
    // Looking down a little from behind him, as on foot: the line from his head rises towards the camera. The
    // underside of a crown or a shelter's roof a metre behind him, just over that line, hides nothing of him. With a
    // head point at the top of his hair, as high over the look point as the camera's own cast reaches up, so that
    // what that line runs into can stand clear over the view.
    CameraCollision::Instance()->Object().Find<CollisionConfig>()->SetFloat("Default", "HeadOffset", 2.15f);
    Wait(1);
    const Vec3 head = HeadPoint(), lookPoint{0.3f, 1.7f, 0};
    const Vec3 dir = Normalized(Vec3(0, -0.2f, 1));
    const auto collision = CameraCollision::Instance();
    struct Roof {
        float underside, nearEnd, farEnd;  // metres up; metres along the view from his head, behind him negative
        bool isInTheWay;
    };
    for (const Roof roof : {Roof{2.35f, -0.4f, -1.2f, false}, Roof{2.2f, -0.4f, -1.2f, true},
                            Roof{2.25f, 0.6f, -1.5f, true}}) {  // last: over his head, and the line rises into it
        SCOPED_TRACE(roof.underside);
        SceneObject& box =
            Box({0, roof.underside + 0.25f, (roof.nearEnd + roof.farEnd) / 2}, {2, 0.5f, roof.nearEnd - roof.farEnd});
        EXPECT_EQ(collision->GetCollisionAlgorithm("Spherical")->Process(lookPoint, dir, 3.9f), 3.9f)
            << "the view itself passes under it";
        const float free = FreeDistanceBeside(box, lookPoint, head, dir);
        if (roof.isInTheWay) {
            EXPECT_LT(free, 3.5f);
        } else {
            EXPECT_EQ(free, 3.9f);
        }
    }
}

TEST_F(CollisionTest, ACarRoofJustUnderTheLineToHisShouldersLeavesTheCameraOutAndOneThatItRunsIntoBringsItIn) {
    // He stands 0.7 m in front of the side of a car, and the camera looks at him over its roof, down a little.
    const Vec3 head = HeadPoint(), lookPoint{0.3f, 1.7f, 0};
    const Vec3 dir = Normalized(Vec3(0, -0.14f, 1));
    constexpr float Gap = 0.7f, Width = 1.8f;
    for (const auto [roof, isInTheWay] : {std::pair{1.5f, false}, {1.75f, true}}) {
        SCOPED_TRACE(roof);
        SceneObject& car = Box({0, roof / 2, -Gap - Width / 2}, {4, roof, Width});
        const float free = FreeDistanceBeside(car, lookPoint, head, dir);
        if (isInTheWay) {
            EXPECT_LT(free, 2);
        } else {
            EXPECT_EQ(free, 3.9f) << "the line to his shoulders passes over it";
        }
    }
}

TEST_F(CollisionTest, AWallAlongsideTheLineOfSightLeavesTheCameraOutAndACornerThatCutsAcrossItBringsItIn) {
    // He walks along a wall, brushing it, and the camera looks along it: the look point over his right shoulder is
    // at the wall, and the line back to the camera runs along its face.
    const Vec3 head = HeadPoint(), lookPoint{0.3f, 1.7f, 0};
    const Vec3 dir = Normalized(Vec3(0, -0.14f, 1));
    struct Wall {
        std::string_view name;
        Vec3 centre, size;
        bool isInTheWay;
    };
    for (const Wall wall : {Wall{"a wall alongside", {0.85f, 0, 0}, {1, 40, 40}, false},
                            Wall{"the corner of a wall beside the camera", {0.9f, 0, -2.5f}, {1.3f, 40, 2}, true}}) {
        SCOPED_TRACE(wall.name);
        const float free = FreeDistanceBeside(Box(wall.centre, wall.size), lookPoint, head, dir);
        if (wall.isInTheWay) {
            EXPECT_LT(free, 2.5f);
        } else {
            EXPECT_GT(free, 3.5f);
        }
    }
}

TEST_F(CollisionTest, ACrateJustBesideHimThatHidesNoEdgeOfHimLeavesTheCameraOut) {
    // He stands with crates on his left just behind him, the camera looking away from them over them: the cast from
    // his shoulders, as wide as he is, grazes their corner, and the camera came in past it into his head, though
    // neither the line to him nor either edge of him is hidden; and so by a pier that stands out of a shop front. What
    // does hide an edge of him, or the corner of a building, still brings it in.
    const Vec3 head = HeadPoint(), lookPoint{0.3f, 1.7f, 0};
    const Vec3 dir = Normalized(Vec3(0, -0.14f, 1));
    struct Thing {
        std::string_view name;
        float innerSide;  ///< metres left of him, negative
        Vec3 size;
        bool isInTheWay;
    };
    for (const Thing thing : {Thing{"a crate beside him", -0.2f, {0.7f, 2.1f, 0.9f}, false},
                              Thing{"a container beside him", -0.2f, {2.6f, 2.7f, 9}, false},
                              Thing{"a crate in front of his edge", -0.1f, {0.7f, 2.1f, 0.9f}, true},
                              Thing{"a pier beside him", -0.2f, {0.54f, 4.4f, 0.13f}, false},
                              Thing{"a pier in front of his edge", -0.1f, {0.54f, 4.4f, 0.13f}, true},
                              Thing{"a building's corner beside him", -0.2f, {12, 9, 12}, true}}) {
        SCOPED_TRACE(thing.name);
        const Vec3 centre{thing.innerSide - thing.size.x / 2, thing.size.y / 2, -0.3f - thing.size.z / 2};
        const float free = FreeDistanceBeside(Box(centre, thing.size), lookPoint, head, dir);
        if (thing.isInTheWay) {
            EXPECT_LT(free, 2);
        } else {
            EXPECT_EQ(free, 3.9f);
        }
    }
}

TEST_F(CollisionTest, JustPastAWallsEndTheLookPointOverHisShoulderComesInWhereHisHeadHasRoomBehindIt) {
    // He has just walked past the end of a wall on his right, brushing it: the look point over his shoulder is out in
    // the line of its face, and its end is just behind him.
    const Vec3 head = HeadPoint(), lookPoint{0.5f, 1.7f, 0};
    const Vec3 dir = Normalized(Vec3(0, -0.14f, 1));
    const auto collision = CameraCollision::Instance();
    ShortenTheLeastDistance(0.15f);
    struct Case {
        std::string_view name;
        Vec3 centre, size;
        bool overShoulder;
        float pressedTo;  ///< metres: the most the camera has, where the look point stays; 0 where it comes in
    };
    const Vec3 wallsEnd{5.35f, 0, -10.3f}, wall{10, 40, 20};
    for (const Case c : {Case{"past a wall's end", wallsEnd, wall, true, 0},
                         Case{"past a wall's end, a look point over the middle", wallsEnd, wall, false, 0.5f},
                         // Round a block's corner on a curve the look point trails him, and the corner stands just
                         // behind it: a camera in front of it would be in his head.
                         Case{"a block's corner just behind the look point", {1.38f, 0, -1.6f}, {2, 40, 2}, true, 0},
                         Case{"his back to a wall", {0, 0, -0.8f}, {40, 40, 1}, true, 0.5f},
                         // It would stand beside the view, close, and fill it.
                         Case{"a post behind his shoulder", {0.55f, 0, -2}, {0.2f, 10, 0.2f}, true, 2}}) {
        SCOPED_TRACE(c.name);
        SceneObject& box = Box(c.centre, c.size);
        const auto clearance = collision->ProcessCollision(lookPoint, head, dir, 3.9f, c.overShoulder);
        box.Destroy();
        Frames(1);
        if (c.pressedTo == 0) {
            EXPECT_GT(clearance.CollisionDistance, 3.5f);
            EXPECT_LT(clearance.CollisionTarget, 0.3f) << "a camera behind it would stand in the wall";
            EXPECT_GT(clearance.CollisionTarget, 0.15f) << "no further in than it takes";
        } else {
            EXPECT_LT(clearance.CollisionDistance, c.pressedTo);
            EXPECT_EQ(clearance.CollisionTarget, 1);
        }
    }
}

TEST_F(CollisionTest, BackedRoundABlocksCornerTheCameraComesInWhileItsSideFillsTheViewButFacingAFrontItStaysOut) {
    // The view is turned 60 degrees into the side of a block on its left, which stands nearer than he is, from the
    // edge of the picture to past its outer quarter, with nothing between the camera and him.
    const Vec3 head = HeadPoint(), lookPoint{0.26f, 1.7f, 0.15f};
    const Vec3 dir = Normalized(Vec3(-0.87f, -0.14f, 0.5f));
    struct Case {
        std::string_view name;
        Vec3 centre, size;
        bool comesIn;
    };
    // He has backed round its corner, which is behind him: its side ends before him.
    for (const Case c : {Case{"a block's side beside the camera", {-10.2f, 0, -10.5f}, {20, 40, 20}, true},
                         // The same side running on past him: he faces it, and brought in, the camera would show his
                         // head against it.
                         Case{"a front that he faces", {-10.2f, 0, 0}, {20, 40, 40}, false}}) {
        SCOPED_TRACE(c.name);
        SceneObject& box = Box(c.centre, c.size);
        const auto clearance = CameraCollision::Instance()->ProcessCollision(lookPoint, head, dir, 3.9f, true);
        box.Destroy();
        Frames(1);
        if (c.comesIn) {
            EXPECT_LT(clearance.CollisionDistance, 3.5f);
            EXPECT_GE(clearance.CollisionDistance, 1.65f) << "no nearer than shows half of him";
        } else {
            EXPECT_GT(clearance.CollisionDistance, 3.8f);
        }
    }
}

TEST_F(CollisionTest, WallAtTheShoulderSlidesTheLookPointToTheHead) {
    Box({0.9f, 0, 0}, {1, 40, 40});
    Wait(1);
    EXPECT_LT(View().Position().x, 0.25f);
}

TEST_F(CollisionTest, PassesThroughTriggersThePlayerAndWhatIsIgnoredInThisMode) {
    WallBehind(1).Find<Collider>()->SetTrigger(true);
    WallBehind(1).Tag = "Player";
    WallBehind(1).Add<IgnoreCollision>();
    WallBehind(2).Add<IgnoreCollision>().NeededCameraMods = {Modes::Type::Fly};
    Wait(1);
    EXPECT_NEAR(View().Position().z, -1.5f, 0.2f);

    manager->SetMode(Modes::Type::Fly);
    Wait(Settle);
    EXPECT_NEAR(View().Position().z, -Tuning().GetFloat("Distance"), 0.05f);
}

TEST_F(CollisionTest, WhatIsSeeThroughFadesAlsoWhenTheCastStartsInsideIt) {
    SceneObject& round = Box({0, 0, -0.5f}, {2, 2, 2});
    round.Tag = "CameraTransparent";
    const MaterialPtr bark = Materials::Lit();
    round.Add<MeshRenderer>().SetMaterial(bark);
    const auto collision = CameraCollision::Instance();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(collision->GetCollisionAlgorithm("Spherical")->Process({}, Axis::Forward, 4), 4);
        Frames(1);
    }
    EXPECT_NEAR(bark->Color.a, 0.5f, 0.05f);
}

// Climbing a front with his head under an awning, the look point stands in the shape round the awning, which ends a
// hand's breadth off the wall that he faces. The ray along the view, which starts in that wall when the sphere round
// the look point reaches it, met the back of that shape, beyond the look point, and the camera came in to his head.
TEST_F(CollisionTest, WhatIsSolidBeyondTheLookPointLeavesTheCameraOutAndWhatIsBehindItStillBringsItIn) {
    const auto spherical = [] {
        return CameraCollision::Instance()->GetCollisionAlgorithm("Spherical")->Process({}, Axis::Forward, 4);
    };
    Box({0, 0, 0.8f}, {40, 40, 1});       // the wall, its face 0.3 m beyond the look point
    Box({0, 0, -0.2f}, {2, 0.8f, 0.9f});  // round the look point, to 0.05 m off the wall
    Frames(1);
    EXPECT_EQ(spherical(), 4);
    WallBehind(2);
    Frames(1);
    EXPECT_NEAR(spherical(), 1.85f, 0.02f);
}

// Weighing the room that a view it does not take would have, as a car's camera does on each side before it swings
// round to look along a reverse, fades nothing and leaves the near plane as the view taken set it.
TEST_F(CollisionTest, RoomMeasuredForAViewNotTakenFadesNothingAndKeepsTheNearPlane) {
    // Off to the right of him, away from the view that the camera takes behind him.
    SceneObject& pane = Box({1.5f, 0, 0}, {1, 40, 40});
    pane.Tag = "CameraTransparent";
    const MaterialPtr glass = Materials::Lit();
    pane.Add<MeshRenderer>().SetMaterial(glass);
    Box({2, 0, 0}, {1, 40, 40});
    const Vec3 towardsHim = -Axis::Right;
    const auto collision = CameraCollision::Instance();
    const float nearPlane = manager->ViewCamera->NearClip;
    ASSERT_GT(nearPlane, CameraCollision::LowDistanceNearClipPlanes);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_NEAR(collision->MeasureRoom({}, {}, towardsHim, 4).CollisionDistance, 1, 0.1f);
        EXPECT_EQ(manager->ViewCamera->NearClip, nearPlane);
        Frames(1);
    }
    EXPECT_EQ(glass->Color.a, 1);

    for (int frame = 0; frame < 30; ++frame) {
        collision->ProcessCollision({}, {}, towardsHim, 4);
        Frames(1);
    }
    EXPECT_LT(glass->Color.a, 0.6f) << "the view taken fades it";
}

// What fades only in the way clears the view of what the camera follows: a car and the skin of its driver, wherever
// they have gone, but not the beams of its headlights.
TEST_F(CollisionTest, WhileSomethingFadesTheCameraKnowsTheBoxOfWhatItFollows) {
    SceneObject& body = figure->AddChild("Body", {0, 0.5f, 0});
    body.SetLocalScale({2, 1, 4});
    AddMesh(body, Primitives::Cube());
    SceneObject& beams = figure->AddChild("Beams", {0, 0.5f, 10});
    beams.SetLocalScale({4, 2, 16});
    AddMesh(beams, Primitives::Cube()).OwnMaterial().NightOnly = true;
    SkinnedRenderer& driver = figure->AddChild("Driver").Add<SkinnedRenderer>();
    driver.Bones = {figure->AddChild("Hips", {0, 0.6f, 0}), figure->AddChild("Head", {0, 1.6f, 0})};

    Pane(1, Materials::Lit());
    mover->Velocity = {2, 0, 0};
    Wait(1);
    const Bounds subject = manager->ViewCamera->Subject;
    EXPECT_TRUE(Near(subject.Center(), figure->Position() + Vec3(0, 0.9f, 0), 0.05f));
    EXPECT_TRUE(Near(subject.Size(), {2, 1.8f, 4}, 0.01f));
}

// Each fades at its own pace: with one smoothing shared by all, a pane drawn fainter than the fade, which rises to it,
// held back one that falls to it, and a lamp post in the way beside a poster case left the case all but whole.
TEST_F(CollisionTest, TwoThingsInTheWayAtOnceBothFade) {
    const MaterialPtr faint = Materials::Lit({1, 1, 1, 0.3f}), glass = Materials::Lit();
    Pane(1, faint);
    Pane(2, glass);
    Wait(0.5f);
    EXPECT_NEAR(faint->Color.a, 0.5f, 0.02f);
    EXPECT_NEAR(glass->Color.a, 0.5f, 0.02f);
}

// In a real window on a busy machine, at fewer than ten frames a second, nothing the camera looked through faded: each
// frame was longer than the time a thing stays in the way after it is last reported, so each was let go in the frame
// that reported it, and a garden tree's trunk just in front of the camera hid half of him. At each frame rate, down to
// the slowest frame the game runs, a pane in the way fades while it is, and comes back once it is not.
TEST_F(CollisionTest, WhatIsInTheWayFadesAtAFewFramesASecond) {
    const MaterialPtr glass = Materials::Lit();
    SceneObject& pane = Pane(1, glass);
    for (const double frame : {1 / 60.0, 1 / 12.0, 1 / 8.0, 1 / 5.0}) {
        pane.SetOn(true);
        float most = 0;  // of the alpha, once it has had time to fade
        for (double time = frame; time < 1; time += frame) {
            run->Frame(frame);
            if (time > 0.4) most = std::max(most, glass->Color.a);
        }
        EXPECT_NEAR(most, 0.5f, 0.02f) << "at " << RoundToInt(1 / frame) << " frames a second";
        pane.SetOn(false);
        for (int count = 0; count < RoundToInt(1.5 / frame); ++count) run->Frame(frame);
        EXPECT_EQ(glass->Color.a, 1) << "at " << RoundToInt(1 / frame) << " frames a second";
    }
}

// Someone's words stop the game's time, and a job may put a car down just beside the camera as they begin: it stood
// drawn whole over half of him until they ended, since the camera, held still, looked for nothing in its way, and no
// fade moves while time stands. Put in the way while the game stands still, a pane is faded from its next frame on,
// the camera does not move, and once the game goes on and the pane is gone it comes back.
TEST_F(CollisionTest, WhatComesIntoTheWayWhileTheGameStandsStillIsFadedAtOnce) {
    const Vec3 rest = View().Position();
    Time::SetScale(0);
    Frames(1);
    const MaterialPtr paint = Materials::Lit();
    SceneObject& car = Pane(1, paint);
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_EQ(paint->Color.a, 0.5f) << "frame " << frame;
    }
    Wait(0.5f);  // of real time: the game's time stands
    EXPECT_EQ(paint->Color.a, 0.5f);
    EXPECT_TRUE(Near(View().Position(), rest, 0.001f));

    Time::SetScale(1);
    car.SetOn(false);
    Wait(1.5f);
    EXPECT_EQ(paint->Color.a, 1);
}

// A car in the way is drawn in its paint, its trim (seats, dashboard and wheel), its glass and, in its wheels, what
// everything shares: its trim stood whole behind the faded paint and hid a third of him. What of it fades only in the
// way fades with its paint and comes back with it; its glass and what it shares with others are left alone.
TEST_F(CollisionTest, AThingsFurtherMaterialsThatFadeOnlyInTheWayFadeWithItsFirstAndComeBack) {
    const auto inTheWay = [] {
        MaterialPtr material = Materials::Twin(Materials::Lit());
        material->FadesOnlyInTheWay = true;
        return material;
    };
    const MaterialPtr paint = inTheWay(), trim = inTheWay(), glass = Materials::Translucent(),
                      shared = Materials::Lit();
    SceneObject& car = Pane(1, paint);
    car.Find<MeshRenderer>()->Materials = {paint, trim, glass, shared};
    Wait(1);
    EXPECT_NEAR(paint->Color.a, 0.5f, 0.01f);
    EXPECT_NEAR(trim->Color.a, 0.5f, 0.01f);
    EXPECT_EQ(glass->Color.a, 1);
    EXPECT_EQ(shared->Color.a, 1);

    car.SetOn(false);
    Wait(1.5f);
    EXPECT_EQ(paint->Color.a, 1);
    EXPECT_EQ(trim->Color.a, 1);
}

TEST_F(CollisionTest, PanesThatShareAMaterialFadeAndComeAllTheWayBack) {
    const Vec3 rest = View().Position();
    const MaterialPtr glass = Materials::Lit({1, 1, 1, 0.9f});
    SceneObject& first = Pane(1, glass);
    Wait(1);
    SceneObject& second = Pane(2, glass);
    Wait(1);
    EXPECT_NEAR(glass->Color.a, 0.5f, 0.01f);
    EXPECT_TRUE(Near(View().Position(), rest, 0.01f));

    first.Destroy();
    second.SetOn(false);
    Wait(1.5f);
    EXPECT_EQ(glass->Color.a, 0.9f);

    second.SetOn(true);
    Wait(1);
    Restart();
    EXPECT_EQ(glass->Color.a, 0.9f) << "the material outlives the scene";
}

}  // namespace
}  // namespace game
