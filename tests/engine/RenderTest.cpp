/*
 * Draws small scenes and compares single pixels of the captured picture with colours worked out by
 * hand. Other tests read draw-call and triangle counts, particle counts, or the transforms used to
 * smooth stepped motion. The fixture sets up the screen and the camera, Cube puts objects in view,
 * and Shows projects a world point to its pixel and reads the colour there. Each look takes a
 * fresh capture, so a test can change a material, the camera or the environment between two
 * expectations. Most positions are chosen so that a wrong order, side or blend would give a
 * clearly different colour.
 */
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Particles.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::Near;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// A small screen, and a camera 10 m behind the origin that looks at it against blue.
class Render : public testing::EngineTest {
protected:
    // The camera member has its initializer, so it already exists when this body runs. Several
    // tests rely on the numbers here: the picture's centre is at pixel (80, 60), and a pixel that
    // nothing covers reads as pure blue.
    Render() {
        App::SetScreenSize(160, 120);
        camera.Backdrop = Backdrop::SolidColor;
        camera.BackgroundColor = Blue;
    }

    // With the default size of 2, a cube at the origin has its near face at z = -1. The material
    // is passed on as it is, so cubes given the same pointer share it until one asks for its own.
    static MeshRenderer& Cube(Vec3 position, MaterialPtr material, Vec3 size = Vec3(2)) {
        SceneObject& object = SceneObject::Create("Cube", position);
        object.SetLocalScale(size);
        return AddMesh(object, Primitives::Cube(), {std::move(material)});
    }

    /// Red, green and blue of the pixel that shows the point.
    Vec3 Seen(Vec3 point) const {
        // The point itself need not be visible: what is read is whatever covers its pixel, so a
        // point inside or behind an object gives the colour of the nearest thing drawn there.
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const Color color = Unpack(Graphics::Capture().At(pixel.x, pixel.y));
        return {color.r, color.g, color.b};
    }

    testing::AssertionResult Shows(Vec3 point, Color color) const {
        // The tolerance leaves room for rounding: a half blend cannot be stored exactly in 8 bits.
        return Near(Seen(point), {color.r, color.g, color.b}, 0.03f);
    }

    // The scene object is made through SceneObject::Create and the fixture keeps just a reference,
    // so a test must not destroy this object and then go on using the camera.
    Camera& camera = SceneObject::Create("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(Render, ProjectionsAgreeWithEachOtherAndWithThePicture) {
    // The camera is moved and turned about all three axes, so a swapped or mirrored axis cannot
    // cancel out as it might in a straight view.
    camera.Object().SetPose({3, 4, -10}, Euler(15, -10, 20));
    const Vec3 point(4, 2, 1);
    Cube(point, Materials::Unlit(Red), Vec3(0.5f));
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(pixel);
        // Walking along the ray by the distance to the point must end at the point. This also
        // holds for the orthographic camera, provided that the ray starts where the pixel lies and
        // not at the eye.
        EXPECT_TRUE(Near(ray.At(Distance(ray.Origin, point)), point));
        // The middle column is 80, so the point must appear clearly to the right; a mirrored
        // picture would put it left of 60.
        EXPECT_GT(pixel.x, 100);
        EXPECT_TRUE(Shows(point, Red));
    }
    // This point lies 20 m behind the camera, which the negative depth must tell. The loop has
    // left the camera orthographic, where a point behind would otherwise project like one in
    // front.
    EXPECT_LT(camera.WorldToViewportPoint({3, 4, -30}).z, 0);
    EXPECT_FALSE(camera.Sees(Bounds::Around({3, 4, -30}, Vec3(1))));
}

TEST_F(Render, ShadowsFallAwayFromTheSunUnlessTheQualityIsLow) {
    camera.Object().SetPose({0, 15, 0}, Euler(90, 0, 0));
    // The light travels down at 45 degrees towards +x, so a shadow moves sideways by as much as
    // its caster is high.
    SceneObject::Create("Sun", {}, Euler(45, 90, 0)).Add<Light>().Type = LightType::Sun;
    // The slab is 1 m thick and centred at -0.5, which puts its top at y = 0, the height of the
    // sampled points.
    Cube({0, -0.5f, 0}, Materials::Lit(Color::White.Shaded(0.6f)), {40, 1, 40});
    Cube({0, 4, 0}, Materials::Standard());

    // The raised cube spans x from -1 to 1 and y from 3 to 5, so its shadow reaches from x = 2 to
    // x = 6 on the ground. The point at 4 is in the middle of it, and the one at -4 is its lit
    // mirror image, equally far from the camera.
    const auto darkening = [&] { return Seen({-4, 0, 0}).g - Seen({4, 0, 0}).g; };
    for (const Quality quality : {Quality::Medium, Quality::High, Quality::Ultra}) {
        Graphics::SetQuality(quality);
        EXPECT_GT(darkening(), 0.15f);
    }
    Graphics::SetQuality(Quality::Low);
    EXPECT_NEAR(darkening(), 0, 0.01f);
}

TEST_F(Render, FogAndTheFarFadeHideWhatIsDistant) {
    Cube({0, 0, 90}, Materials::Unlit(Red), {30, 30, 0.1f});
    Environment::Current().Fog = {.Start = 50, .End = 150, .Color = Green};
    // The wall's face is about 100 m from the camera, halfway between the fog's start at 50 and
    // its end at 150, so red and green mix in equal parts.
    EXPECT_TRUE(Shows({}, {0.5f, 0.5f, 0}));
    Environment::Current().Fog.On = false;
    EXPECT_TRUE(Shows({}, Red));
    // The wall is still just inside the far plane, so it is faded and not clipped. It fades to the
    // fog's green even with the fog off; the blue backdrop would fail the check below.
    camera.FarClip = 101;
    EXPECT_GT(Seen({}).g, 0.9f);
}

TEST_F(Render, WindowsAndLampPoolsShineAtNightOnly) {
    MeshBuilder wall;
    wall.Paint(Color::Black).NightGlow(Green).Panel({-3, 0, 0}, Vec2(2), Axis::Back);
    wall.Glow(Green).Panel({0, 0, 0}, Vec2(2), Axis::Back);
    AddMesh(SceneObject::Create("Wall"), wall.Build());
    // By day a night-only material leaves no trace, so the backdrop shows in its place. NightGlow,
    // set further down, brings out both this cube and the painted window, while the panel with the
    // plain glow shines before that too.
    Cube({3, 0, 0}, Materials::Unlit(Red)).SharedMaterial()->NightOnly = true;

    EXPECT_TRUE(Shows({-3, 0, 0}, Color::Black));
    EXPECT_GT(Seen({}).g, 0.9f);
    EXPECT_TRUE(Shows({3, 0, 0}, Blue));
    Environment::Current().Lighting.NightGlow = 1;
    EXPECT_GT(Seen({-3, 0, 0}).g, 0.9f);
    EXPECT_TRUE(Shows({3, 0, 0}, Red));
}

TEST_F(Render, SeeThroughThingsBlendFromFarToNearAndAnOwnMaterialStaysOwn) {
    const MaterialPtr shared = Materials::Unlit(Red);
    // OwnMaterial separates this cube from the shared material. Without that, the farther cube
    // would turn green as well.
    Cube({0, 0, -3}, shared).OwnMaterial().Color = Green.WithAlpha(0.5f);
    Cube({0, 0, 0}, shared).Tint.a = 0.5f;
    // Over blue, the far red cube gives (0.5, 0, 0.5), and the near green one then gives (0.25,
    // 0.5, 0.25). Drawn in order of creation, near before far, the result would be (0.5, 0.25,
    // 0.25).
    EXPECT_TRUE(Shows({}, {0.25f, 0.5f, 0.25f}));
}

TEST_F(Render, CopiesShareACallAndWhatIsOutOfSightCostsNone) {
    std::vector<Ref<MeshRenderer>> cubes;
    for (int i = 0; i < 10; ++i) cubes.push_back(Cube({i - 5, 0, i}, Materials::Standard()));
    // The next three cubes must not be counted, each for another reason: one is behind the camera,
    // one is tiny and 210 m away, and one is on a layer that the culling mask leaves out.
    Cube({0, 0, -30}, Materials::Lit());
    Cube({0, 0, 200}, Materials::Lit(), Vec3(0.1f));
    Cube({0, 0, 0}, Materials::Lit()).Object().SetLayer(21);
    camera.CullingMask = MaskOf({0});
    cubes[0]->Object().Destroy();
    cubes[4]->SetEnabled(false);
    Frames(1);

    const DrawStats stats = Graphics::DrawUnseen();
    EXPECT_EQ(stats.DrawCalls, 1);
    // Of the ten copies one is destroyed and one disabled, which leaves eight cubes of 12
    // triangles. Any of the unseen cubes would add 12 more.
    EXPECT_EQ(stats.Triangles, 8 * 12);
}

TEST_F(Render, TwinsShareACallEachInItsOwnColourAndOneFadesAlone) {
    const MaterialPtr model = Materials::Unlit(Red);
    std::vector<MaterialPtr> twins;
    // Each cube gets a twin of its own, so these are three separate materials; the single draw
    // call shows that twins are still batched together.
    for (const float x : {-3.0f, 0.0f, 3.0f}) twins.push_back(Cube({x, 0, 0}, Materials::Twin(model)).SharedMaterial());
    twins[1]->Color = Green;
    EXPECT_EQ(Graphics::DrawUnseen().DrawCalls, 1);
    EXPECT_TRUE(Shows({-3, 0, 0}, Red));
    EXPECT_TRUE(Shows({0, 0, 0}, Green));

    // Fading takes this twin out of the shared call, hence the second one. Half red over the blue
    // backdrop gives (0.5, 0, 0.5), and the other twins stay opaque.
    twins[2]->Color.a = 0.5f;
    EXPECT_EQ(Graphics::DrawUnseen().DrawCalls, 2);
    EXPECT_TRUE(Shows({3, 0, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({-3, 0, 0}, Red));
}

// A trunk between the camera and what it shows, faded, over a wall of another colour: the two at half strength
// make a grey pillar that reads as nobody's. A golden line on the ground runs on behind it. Another, faded too, stands
// just beside the subject and a little beyond it, as a kerb tree does that he walks past, and a third just beside the
// eye, as one does that the camera passes.
TEST_F(Render, WhatFadesOnlyInTheWayIsSeeThroughInFrontOfTheSubjectAndItselfElsewhere) {
    constexpr Color Bark{0.5f, 0.3f, 0.1f}, Wall{0, 0.5f, 0.5f}, Suit{1, 0.5f, 0}, Gold{1, 0.8f, 0};
    camera.BackgroundColor = Wall;
    const Vec3 subject(0, 2, 10);
    Cube(subject, Materials::Unlit(Suit), Vec3(1));
    const MaterialPtr trunk = Materials::Unlit(Bark.WithAlpha(0.5f));
    trunk->FadesOnlyInTheWay = true;
    Cube({0, 0, 3}, Materials::Twin(trunk), {0.6f, 20, 0.6f});
    SceneObject& ground = SceneObject::Create("Line", {0, -1, 15}, Euler(90, 0, 0));
    // The quad is turned to lie flat, so its 50 m run along z, from -10 to 40, at y = -1.
    ground.SetLocalScale({4, 50, 1});
    AddMesh(ground, Primitives::Quad(), {Materials::Overlay(Gold)});

    camera.Subject = Bounds::Around(subject, Vec3(1));
    // The eye is at z = -10 and the subject at z = 10, so 13/20 of the way is z = 3, inside the
    // trunk and right on the line of sight to the subject.
    const Vec3 inFront = Lerp(camera.Object().Position(), subject, 13 / 20.f);
    EXPECT_TRUE(Shows(inFront, Lerp(Bark, Suit, 0.5f)));
    EXPECT_TRUE(Shows({0, 5, 3}, Bark));
    // This line of sight drops 0.5 m over 13 m and so meets the ground at z = 16, on the golden
    // line. Gold would be mixed in if the trunk were see-through here.
    EXPECT_TRUE(Shows({0, -0.5f, 3}, Bark)) << "over the line beyond it";
    Cube({0.75f, 0, 12}, Materials::Twin(trunk), {0.6f, 20, 0.6f});
    // The line of sight passes the subject's depth at about x = 0.69, outside its edge at 0.5, and
    // misses the first trunk as well.
    EXPECT_TRUE(Shows({0.75f, 2, 11.7f}, Bark)) << "beside the subject and beyond it, where it hides nothing";
    Cube({0.5f, 0, -9.2f}, Materials::Twin(trunk), {0.3f, 20, 0.3f});
    // Pure wall colour means that the trunk is not drawn here at all; at half strength it would
    // read (0.25, 0.4, 0.3).
    EXPECT_TRUE(Shows({0.35f, 0.3f, -9.2f}, Wall)) << "close beside the eye, where it would fill the side of the view";

    // Empty bounds mean that there is no subject to keep clear, so the material falls back to its
    // plain alpha everywhere.
    camera.Subject = {};
    EXPECT_TRUE(Shows({0, 5, 3}, Lerp(Bark, Wall, 0.5f))) << "without a subject it is see-through all over";
}

// A car faded in the way is drawn in two materials that fade together, its paint and its trim, in that order, and its
// glass. Drawn whole round the subject, the seats behind its bonnet were drawn over it, and the cab looked gone; and
// the seats behind its windows were drawn over the glass. Its nearer part hides the farther one, faded or not, its
// glass is over what lies behind it, and a nearer part that has gone close to the eye hides nothing.
TEST_F(Render, WhatFadesOnlyInTheWayHidesItsOwnPartsBehindIt) {
    constexpr Color Bonnet = Red, Seats = Green, Wall{0, 0.5f, 0.5f};
    camera.BackgroundColor = Wall;
    camera.Subject = Bounds::Around({0, 2, 10}, Vec3(1));
    const auto faded = [](Color color) {
        MaterialPtr material = Materials::Unlit(color.WithAlpha(0.5f));
        material->FadesOnlyInTheWay = true;
        return material;
    };
    const Vec3 bonnet(-3, 0, 2), seats(-3, 0, 4), window(-3, -1.5f, 3);
    const Vec3 eye = camera.Object().Position();
    // The small box lies on the line from the eye to the upper seats, 0.6 m out. If it still hid
    // what is behind it, the last check would not find the seats' green.
    const Vec3 close = eye + Normalized(seats + Vec3(0, 1.5f, 0) - eye) * 0.6f;  ///< nearer than it is ever drawn
    MeshBuilder mesh;
    // The bonnet and the close box share slot 0, and the seats take slot 1. The seats also reach
    // behind the bonnet as the camera sees it, so a bonnet that did not hide them would be painted
    // over.
    mesh.Slot(0).Box(bonnet, Vec3(1)).Box(close, Vec3(0.1f)).Slot(1).Box(seats, Vec3(2, 4, 1));
    mesh.Slot(2).Box(window, {1.5f, 0.6f, 0.05f});
    const MaterialPtr glass = Materials::Overlay(Color::White.WithAlpha(0.5f));
    // The window is a box, so with both sides drawn the white could blend twice and give 0.75 in
    // red and blue where the check expects 0.5.
    glass->TwoSided = false;
    AddMesh(SceneObject::Create("Car"), mesh.Build(), {faded(Bonnet), faded(Seats), glass});

    EXPECT_TRUE(Shows(bonnet, Bonnet)) << "the bonnet in front of the seats";
    EXPECT_TRUE(Shows(seats + Vec3(0, -1.5f, 0), Lerp(Seats, Color::White, 0.5f))) << "the seats behind a window";
    EXPECT_TRUE(Shows(seats + Vec3(0, 1.5f, 0), Seats)) << "the seats behind a part gone close to the eye";
}

// A passer-by's health bar beyond a car faded in the way, near him: its black back is drawn in the first order and its
// red front in the next. Drawn after the car, the front was hidden by it and the bar read as empty, while the back
// showed through. Each shows through, whatever its order, where the car is see-through, and is hidden where it is
// whole.
TEST_F(Render, WhatLiesBeyondAThingFadedInTheWayShowsThroughItWhateverItsOrder) {
    constexpr Color Bark{0.5f, 0.3f, 0.1f}, Wall{0, 0.5f, 0.5f}, Suit{1, 0.5f, 0}, Back{0.2f, 0.2f, 0.2f};
    camera.BackgroundColor = Wall;
    const Vec3 subject(0, 2, 10);
    // The subject's front is at z = 8.5, so the strips at z = 7 stand between it and the faded
    // panel at z = 3.
    Cube(subject, Materials::Unlit(Suit), Vec3(3));
    camera.Subject = Bounds::Around(subject, Vec3(3));
    const MaterialPtr faded = Materials::Unlit(Bark.WithAlpha(0.5f));
    faded->FadesOnlyInTheWay = true;
    Cube({0, 2, 3}, faded, {12, 6, 0.2f});
    const auto strip = [](Vec3 at, int order, Color color) {
        SceneObject& object = SceneObject::Create("Strip", at);
        object.SetLocalScale({0.8f, 0.4f, 1});
        AddMesh(object, Primitives::Quad(), {Materials::Overlay(color)}).SortingOrder = order;
    };
    // Seen from the eye, the first two strips fall within the subject's outline. The third is at
    // about x = 4.7 at the subject's depth, far outside the edge at 1.5, where the panel is whole.
    const Vec3 back(-0.6f, 2, 7), front(0.6f, 2, 7), beside(4, 2, 7);
    strip(back, 0, Back);
    strip(front, 1, Red);
    strip(beside, 1, Red);
    EXPECT_TRUE(Shows(back, Lerp(Bark, Back, 0.5f)));
    EXPECT_TRUE(Shows(front, Lerp(Bark, Red, 0.5f))) << "drawn in a later order";
    EXPECT_TRUE(Shows(beside, Bark)) << "beside him, where it is whole";
}

TEST_F(Render, ASkinFollowsItsBonesFarFromItsOwnObject) {
    // The figure stands 500 m away, so a skin placed or culled by its own object would never reach
    // the picture.
    SceneObject& figure = SceneObject::Create("Figure", {500, 0, 0});
    SceneObject& root = figure.AddChild("Root");
    SceneObject& head = root.AddChild("Head", {0, 2, 0});
    SkinnedRenderer& skin = figure.Add<SkinnedRenderer>();
    // Bone 1 is the second entry in the list given to Bind, the head. The box is modelled at (0,
    // 2, 0), where the head rests, so it must end up centred on the head wherever that goes.
    skin.Mesh = MeshBuilder().Bone(1).Box({0, 2, 0}, Vec3(1)).Build();
    skin.SetMaterial(Materials::Unlit(Red));
    // Binding comes before the head moves, because the pose at this moment is the rest pose that
    // later movement is measured from.
    skin.Bind({root, head});

    head.SetPosition({3, -1, 0});
    EXPECT_TRUE(Shows({3, -1, 0}, Red));
}

TEST_F(Render, ACameraDrawsUprightIntoATextureThatOthersShow) {
    Camera& map = SceneObject::Create("Map", {100, 0, -10}).Add<Camera>();
    map.Target = std::make_shared<Texture>(32, 32);
    map.Orthographic = true;
    map.Backdrop = Backdrop::SolidColor;
    map.BackgroundColor = Green;
    // The cube covers x from 100.5 to 104.5 and y from 0.5 to 4.5, the upper right of the map
    // camera's view. It is far outside the main camera's view, which can show it only by way of
    // the sprite.
    Cube({102.5f, 2.5f, 0}, Materials::Unlit(Red), Vec3(4));
    SpriteRenderer& display = SceneObject::Create("Display").Add<SpriteRenderer>();
    display.Sprite = map.Target;
    display.Size = Vec2(4);

    EXPECT_TRUE(Shows({1, 1, 0}, Red));
    // An upside-down picture would show red here, and one mirrored sideways would show it at the
    // next point.
    EXPECT_TRUE(Shows({1, -1, 0}, Green));
    EXPECT_TRUE(Shows({-1, 1, 0}, Green));
}

TEST_F(Render, ProgressRevealsALineFromItsStartAndATrailFadesBehind) {
    LineRenderer& line = SceneObject::Create("Rope").Add<LineRenderer>();
    // The line is 8 m long, so half its length ends at x = 0. The uneven middle point tells length
    // from point count: half of the points would end at x = -3.
    line.Points = {{-4, 0, 0}, {-3, 0, 0}, {4, 0, 0}};
    line.StartWidth = line.EndWidth = 1;
    line.OwnMaterial().Progress = 0.5f;
    EXPECT_TRUE(Shows({-0.5f, 0, 0}, Color::White));
    EXPECT_TRUE(Shows({0.5f, 0, 0}, Blue));

    TrailRenderer& trail = SceneObject::Create("Fist", {0, 3, 0}).Add<TrailRenderer>();
    trail.StartWidth = trail.EndWidth = 1;
    for (int i = 0; i < 10; ++i) {
        trail.Object().Translate({0.3f, 0, 0});
        // A frame passes after each move so that the trail can follow the path, which runs from x
        // = 0 to x = 3 across the sampled point.
        Frames(1);
    }
    EXPECT_TRUE(Shows({1, 3, 0}, Color::White));
    Wait(trail.Lifetime + 0.1f);
    EXPECT_TRUE(Shows({1, 3, 0}, Blue));
}

TEST_F(Render, TheCrosshatchDrawsLinesOverAPlainPicture) {
    const auto shadesInARow = [] {
        const Texture picture = Graphics::Capture();
        std::set<int> shades;
        // Row 60 is the middle of the picture. The scene holds nothing but the backdrop, so the
        // row has a single shade until the effect draws over it.
        for (int x = 0; x < picture.Width(); ++x) shades.insert(picture.At(x, 60).r);
        return shades.size();
    };
    EXPECT_EQ(shadesInARow(), 1u);
    camera.Effect = Crosshatch{};
    EXPECT_GT(shadesInARow(), 1u);
}

TEST_F(Render, ScreenshotsAreWrittenAtAMultipleAndAFailureIsLogged) {
    std::filesystem::create_directories(dataDir);
    Graphics::SaveScreenshot(dataDir / "shot.png", 2);
    // On Linux this device can be opened but fails each write as if the disk were full, which
    // reaches the failure of the writing itself.
    Graphics::SaveScreenshot("/dev/full");
    // The files are looked at after a frame has run, not straight after the request.
    Frames(1);
    EXPECT_GT(std::filesystem::file_size(dataDir / "shot.png"), 100u);
    EXPECT_EQ(Logged("Cannot write /dev/full"), 1);
    EXPECT_EQ(Graphics::Capture(2).Width(), 320);
}

TEST_F(Render, MotionInStepsIsDrawnBetweenThemButATeleportIsNot) {
    SceneObject& body = SceneObject::Create("Body");
    StepMotion motion;
    motion.BeginStep(body);
    body.SetPose({1, 0, 0}, Euler(0, 90, 0));
    motion.EndStep();
    // After the step the nose is at (2, 0, 0). A lag of 0 takes it back to the start pose, at (0,
    // 0, 1), and a lag of 0.5 puts the body at x = 0.5, turned by 45 degrees.
    const Vec3 nose = body.TransformPoint(Axis::Forward);
    EXPECT_TRUE(Near(TransformPoint(motion.Lag(0), nose), Axis::Forward));
    EXPECT_TRUE(Near(TransformPoint(motion.Lag(0.5f), nose), Vec3(0.5f, 0, 0) + DirectionOfHeading(45)));

    motion.BeginStep(body);
    // A jump of 99 m in one step counts as a teleport, so nothing is left to smooth and the shift
    // is zero.
    body.SetPosition({100, 0, 0});
    motion.EndStep();
    EXPECT_TRUE(Near(motion.Shift(0), {}));
}

TEST_F(Render, ASharedBurstPlaysOnceAtEachPlaceAndLeavesTheGamesDiceAlone) {
    SceneObject& effect = SceneObject::Create("Effect");
    Particles& top = effect.Add<Particles>();
    Particles& layer = effect.AddChild("Layer").Add<Particles>();
    layer.Style = {.Burst = 5, .Lifetime = {0.5f, 1}, .Size = {1}, .Colors = {Red}};
    // This is a copy of the generator taken before anything plays. If the particles drew from the
    // game's generator, the next bits of the two would differ.
    RandomSource untouched = Random();

    for (const float x : {-3.f, 3.f}) {
        effect.SetPosition({x, 0, 0});
        top.Play();
        layer.Play();
    }
    // Five particles at each of two places make ten, so playing the parent and then its layer in
    // one place gives one burst, not two.
    EXPECT_EQ(layer.Count(), 10);
    EXPECT_TRUE(Shows({-3, 0, 0}, Red));
    EXPECT_EQ(Random().Bits(), untouched.Bits());
    Wait(1.1f);
    EXPECT_FALSE(layer.IsPlaying());
}

TEST_F(Render, ALoopKeepsItsRateWaitsWhilePausedAndLivesOnAfterStop) {
    Particles& smoke = SceneObject::Create("Smoke").Add<Particles>();
    smoke.Style = {.Loops = true, .PerSecond = 20, .Lifetime = {3}};
    smoke.Play();
    Wait(1);
    EXPECT_NEAR(smoke.Count(), 20, 1);
    Time::SetScale(0);
    Frames(30);
    // Thirty frames at time scale 0 add nothing, but an explicit advance still works: 0.5 s at 20
    // per second brings 20 up to 30.
    smoke.Advance(0.5f);
    EXPECT_NEAR(smoke.Count(), 30, 1);
    // Time must run again before the wait, or the particles would not age and the check after Stop
    // would prove nothing. The oldest reach 2.5 s of their 3 s, so all 30 are still there.
    Time::SetScale(1);
    smoke.Stop();
    Wait(1);
    EXPECT_NEAR(smoke.Count(), 30, 1);
    smoke.Object().SetOn(false);
    EXPECT_EQ(smoke.Count(), 0);
}

TEST_F(Render, APooledBurstWaitsUntilItHasBeenPutInPlace) {
    Particles& blast = SceneObject::Create("Blast").Add<Particles>();
    blast.Object().SetOn(false);
    blast.PlaysWhenSwitchedOn = true;
    blast.Style.Burst = 1;
    // Switching on starts the burst while the object is still at the origin. The move comes before
    // the next frame, so the particle must appear at x = 50.
    blast.Object().SetOn(true);
    blast.Object().SetPosition({50, 0, 0});
    Frames(1);
    EXPECT_TRUE(Near(blast.WorldBounds().Center(), {50, 0, 0}));
}

}  // namespace
}  // namespace engine
