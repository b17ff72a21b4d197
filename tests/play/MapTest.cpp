#include "content/city/City.h"
#include "content/figures/Looks.h"
#include "content/hero/Hero.h"
#include "content/map/MapMarks.h"
#include "content/screens/Theme.h"
#include "content/screens/Ui.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Rgba.h"
#include "engine/scene/Scenes.h"
#include "player/path/PlayerPath.h"
#include "player/services/PlayerManager.h"
#include "quests/levels/LevelsProfile.h"
#include "support/QuestTest.h"
#include "ui/map/MiniMap.h"
#include "ui/map/UIMarkManager.h"
#include "world/metro/Metro.h"
#include "world/metro/MetroPanel.h"
#include "world/roads/RoadGraph.h"

namespace game {
namespace {

using content::Landmark;

class MapTest : public QuestTest {
protected:
    static MiniMap& Map() { return *MiniMap::Instance(); }

    /// Where a place is on the full map, in a finger's pixels.
    Vec2 OnScreen(Vec3 place) {
        const Rect view = driver->Find("MapView").front()->Find<RectTransform>()->ScreenRect();
        const Vec2 point = view.Min + Vec2(Map().MiniMapCamera->WorldToViewportPoint(place)) * view.Size();
        return {point.x, App::ScreenSize().y - point.y};
    }
    void Stroke(Vec2 from, Vec2 to) {
        driver->Finger(0, TouchPhase::Began, from);
        driver->Finger(0, TouchPhase::Held, to);
        driver->Finger(0, TouchPhase::Ended, to);
    }
    void OpenMap() {
        driver->Wait(0.5f);
        driver->TapKey(Key::M);
        driver->Wait(0.5f);
    }
    /// Metres across, as the map shows it now.
    static float DrawnWidth(const MarkForMiniMap& mark) {
        return mark.Icon() ? mark.Icon()->Size.x * mark.Icon()->Object().LocalScale().x : 0;
    }
};

TEST_F(MapTest, ATapSetsTheWaypointOnTheNearestWayAndASecondClearsIt) {
    OpenMap();
    ASSERT_EQ(Time::Scale(), 0);
    const Vec3 tapped(146, 0, 83);
    Vec3 nearest(Infinity);
    for (const std::string& text : {content::RoadGraphText(), content::SidewalkGraphText()}) {
        const RoadGraph graph = RoadGraph::FromText(text);
        for (const RoadPoint* point : graph.Points()) {
            if (Distance(point->Point, tapped) < Distance(nearest, tapped)) nearest = point->Point;
        }
    }
    Stroke(OnScreen(tapped), OnScreen(tapped));
    ASSERT_TRUE(Map().UserMark->IsOn());
    EXPECT_TRUE(testing::Near(Flat(Map().UserMark->Position()), Flat(nearest), 0.1f));
    Stroke(OnScreen(tapped), OnScreen(tapped));
    EXPECT_FALSE(Map().UserMark->IsOn());

    driver->TapKey(Key::M);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Map().IsFullScreen);
}

// The scene is loaded again at his death, and his waypoint with it; one he took away stays away.
TEST_F(MapTest, HisWaypointOutlivesHisDeath) {
    const auto dieAndWake = [&] {
        const Ref<PlayerManager> old = PlayerManager::Instance();
        Hero().Die();
        ASSERT_TRUE(driver->WaitUntil([&] { return !old; }, 15));
        // Once the advertisement after a death is over.
        ASSERT_TRUE(driver->WaitUntil([&] { return Time::Scale() == 1 && driver->CanClick("Map"); }, 10));
    };
    OpenMap();
    const Vec3 tapped(146, 0, 83);
    Stroke(OnScreen(tapped), OnScreen(tapped));
    ASSERT_TRUE(Map().UserMark->IsOn());
    const Vec3 waypoint = Map().UserMark->Position();
    driver->TapKey(Key::M);

    dieAndWake();
    ASSERT_TRUE(Map().UserMark->IsOn());
    EXPECT_TRUE(testing::Near(Map().UserMark->Position(), waypoint, 0.01f));

    OpenMap();
    Stroke(OnScreen(waypoint), OnScreen(waypoint));
    ASSERT_FALSE(Map().UserMark->IsOn());
    driver->TapKey(Key::M);
    dieAndWake();
    EXPECT_FALSE(Map().UserMark->IsOn());

    // By way of the menu it is another game, as in a level, and starts without it.
    OpenMap();
    Stroke(OnScreen(waypoint), OnScreen(waypoint));
    ASSERT_TRUE(Map().UserMark->IsOn());
    driver->TapKey(Key::M);
    for (const char* scene : {"Menu", "Game"}) {
        engine::Scenes::Load(scene);
        ASSERT_TRUE(driver->WaitUntil([&] { return engine::Scenes::ActiveName() == scene; }, 10));
    }
    driver->Frames(2);
    EXPECT_FALSE(Map().UserMark->IsOn());
}

// A mission's flag and a waypoint where he stands: what is drawn there is his own mark, at either size of the screen.
TEST_F(MapTest, TheHerosMarkIsDrawnOverAFlagOrAWaypointInTheSamePlace) {
    Quests().AvailableQwests().front()->MarkForMiniMap->Object().SetPosition(Position());
    Map().UserMark->SetPosition(Position());
    Map().UserMark->SetOn(true);
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        OpenMap();
        const Texture shot = Graphics::Capture();
        const Rect view = driver->Find("MapView").front()->Find<RectTransform>()->ScreenRect();
        const Vec2 centre = view.Min + Vec2(Map().MiniMapCamera->WorldToViewportPoint(Position())) * view.Size();
        const float markMetres = DrawnWidth(*Map().PlayerMark->Find<MarkForMiniMap>());
        const float radius = markMetres / (2 * Map().MiniMapCamera->OrthographicSize) * view.Size().y / 2;
        for (const Ref<MarkForMiniMap>& other : SceneObject::FindAllInScene<MarkForMiniMap>())
            EXPECT_LE(DrawnWidth(*other), markMetres) << other->Object().Name << "'s is larger than his";

        // Inside the white ring, only his blue and his white wedge show, and their blend at its edge.
        const Vec3 blue(content::Theme::Sky.r, content::Theme::Sky.g, content::Theme::Sky.b), white(1);
        int inside = 0, his = 0;
        for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
            for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y) {
                if (Distance(Vec2(x, y), centre) > 0.7f * radius) continue;
                const Color pixel = Unpack(shot.At(x, y));
                const Vec3 seen(pixel.r, pixel.g, pixel.b);
                const float along = Clamp01(Dot(seen - blue, white - blue) / LengthSquared(white - blue));
                ++inside;
                his += Distance(seen, Lerp(blue, white, along)) < 0.1f;
            }
        }
        EXPECT_GT(his, 0.98f * inside);
        driver->TapKey(Key::M);
    }
}

// At every zoom his mark covered the objective's star 40 m off, where a new player looked for the corner to take:
// the star is drawn over him, and zoomed all the way in the two stand apart.
TEST_F(MapTest, TheObjectiveIsDrawnOverHisMarkAndStandsApartFromItZoomedIn) {
    Take(Named("A clean bill of health"));
    Listen();
    const MarkForMiniMap& star = *Quests().MMMark;
    const MarkForMiniMap& his = *Map().PlayerMark->Find<MarkForMiniMap>();
    driver->Go(star.Object().Position() + Vec3(40, 1, 0));
    const Vec3 blue(content::Theme::Sky.r, content::Theme::Sky.g, content::Theme::Sky.b);
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        OpenMap();
        const float apart = Distance(Flat(star.Icon()->Object().Position()), Flat(his.Icon()->Object().Position()));
        ASSERT_NEAR(apart, 40, 2);

        const Texture shot = Graphics::Capture();
        const Rect view = driver->Find("MapView").front()->Find<RectTransform>()->ScreenRect();
        const Vec2 centre =
            view.Min + Vec2(Map().MiniMapCamera->WorldToViewportPoint(star.Icon()->Object().Position())) * view.Size();
        const float radius = DrawnWidth(star) / (4 * Map().MiniMapCamera->OrthographicSize) * view.Size().y;
        int inside = 0, blueInside = 0;
        for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
            for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y) {
                if (Distance(Vec2(x, y), centre) > 0.8f * radius) continue;
                const Color pixel = Unpack(shot.At(x, y));
                ++inside;
                blueInside += Distance(Vec3(pixel.r, pixel.g, pixel.b), blue) < 0.1f;
            }
        }
        EXPECT_EQ(blueInside, 0) << "of " << inside << " in the star, his blue";

        const Vec2 middle = OnScreen(Map().MiniMapCamera->Object().Position());  // fingers spread far apart
        driver->Finger(0, TouchPhase::Began, middle);
        driver->Finger(1, TouchPhase::Began, middle + Vec2(10, 0));
        driver->Finger(1, TouchPhase::Held, middle + Vec2(0.3f * view.Size().x, 0));
        driver->Finger(1, TouchPhase::Ended, middle + Vec2(0.3f * view.Size().x, 0));
        driver->Finger(0, TouchPhase::Ended, middle);
        driver->Frames(1);
        ASSERT_EQ(Map().MiniMapCamera->OrthographicSize, Map().MinOrthographicSize);
        EXPECT_GT(apart, (DrawnWidth(star) + DrawnWidth(his)) / 2) << "they overlap";
        driver->TapKey(Key::M);
    }
}

TEST_F(MapTest, DragsAndPinchesMoveTheViewAndSetNoWaypoint) {
    OpenMap();
    const Vec2 grip = OnScreen({});
    Stroke(grip, grip + Vec2(80, 40));
    EXPECT_LT(Distance(OnScreen({}), grip + Vec2(80, 40)), 2) << "the map stays under the finger";

    driver->Finger(0, TouchPhase::Began, {480, 400});
    driver->Finger(1, TouchPhase::Began, {560, 400});
    driver->Finger(1, TouchPhase::Held, {530, 400});
    EXPECT_NEAR(Map().MiniMapCamera->OrthographicSize, Map().FullMapOrthographicSize + 30 * Map().ZoomSpeed, 1);
    driver->Finger(1, TouchPhase::Held, {700, 400});
    EXPECT_EQ(Map().MiniMapCamera->OrthographicSize, Map().MinOrthographicSize);
    driver->Finger(1, TouchPhase::Ended, {700, 400});
    driver->Finger(0, TouchPhase::Ended, {480, 400});
    EXPECT_FALSE(Map().UserMark->IsOn());
}

TEST_F(MapTest, TheFullMapOpensOnHimWithTheWholeIslandFillingTheViewWhereverHeIsOnItAtEverySize) {
    const content::CityPlan& plan = content::CityPlan::Get();
    std::vector<Vec2> edge;  // the water's edge all round, and the far corners of the quay and the pier's head
    for (const content::CityPlan::ShoreLine& line : plan.Shore) edge.push_back(line.At(line.Grass + line.Sand));
    for (const content::Plot& plot : {plan.Quay, plan.PierHead}) edge.insert(edge.end(), {plot.Min, plot.Max});
    std::vector<Vec2> stands{
        plan.Quay.Max, plan.Quay.Min, plan.PierHead.Centre(), {0, 0}, {Position().x, Position().z}};
    for (size_t i = 0; i < plan.Shore.size(); i += 5) {
        const content::CityPlan::ShoreLine& line = plan.Shore[i];
        stands.push_back(line.At(line.Grass + line.Sand * 0.7f));
    }
    const std::pair<int, int> sizes[] = {{960, 540}, {1920, 1080}, {1024, 768}};
    for (size_t i = 0; i < stands.size(); ++i) {
        const auto [width, height] = sizes[i % std::size(sizes)];
        SCOPED_TRACE(fmt::format("from ({}, {}) at {}x{}", stands[i].x, stands[i].y, width, height));
        App::SetScreenSize(width, height);
        driver->Go({stands[i].x, 1, stands[i].y});
        OpenMap();
        ASSERT_TRUE(Map().IsFullScreen);
        const Camera& view = *Map().MiniMapCamera;
        EXPECT_LT(Distance(Vec2(view.WorldToViewportPoint(Position())), Vec2(0.5f)), 0.01f) << "it opens on him";
        const auto far = std::ranges::max(edge, {}, [&](Vec2 point) {
            const Vec2 seen = view.WorldToViewportPoint({point.x, 0, point.y});
            return std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f));
        });
        const Vec2 seen = view.WorldToViewportPoint({far.x, 0, far.y});
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
            << "the edge at (" << far.x << ", " << far.y << ") is off the map";
        EXPECT_GT(std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)), 0.42f)
            << "the island's far edge is well inside the map";
        const Rect panel = driver->Find("MapView").front()->Find<RectTransform>()->ScreenRect();
        EXPECT_TRUE(panel.Min.x >= 0 && panel.Min.y >= 0 && panel.Max.x <= width && panel.Max.y <= height);
        driver->TapKey(Key::M);
    }
}

TEST_F(MapTest, AFarMarkIsAnArrowOnTheRimWithinItsRange) {
    SceneObject& object = SceneObject::Create("Marked", Position() + Vec3(200, 0, 0));
    object.SetOn(false);
    const MarkForMiniMap& mark = content::AddMapMark(object, {.Icon = "flag", .ArrowRange = 300});
    object.SetOn(true);
    driver->Frames(2);
    const Ref<SceneObject> arrow = mark.Arrow()->Object(), icon = mark.Icon()->Object();
    EXPECT_TRUE(arrow->IsOn() && !icon->IsOn());
    EXPECT_TRUE(testing::Near(Flat(arrow->Position() - Position()), {107, 0, 0}, 0.1f));
    EXPECT_TRUE(testing::Near(arrow->Up(), Axis::Right, 0.01f));

    object.Translate({300, 0, 0});
    driver->Frames(2);
    EXPECT_TRUE(!arrow->IsOn() && icon->IsOn());
    object.Destroy();
    driver->Frames(2);
    EXPECT_FALSE(arrow || icon);
}

// Whichever way a far mark lies, what its arrow on the rim shows of itself lies under nothing that the corner view
// draws over its map: the "N" over the map lay over the arrow of whatever was to the north, and the key over the map's
// foot over the tip of one to the south.
TEST_F(MapTest, NothingOverTheCornerViewHidesAnArrowOnItsRim) {
    const SceneObject& corner = content::Ui::Find("Canvas/Game/Main/Minimap");
    const Rect map = corner.FindChild("Map")->Find<RectTransform>()->ScreenRect();
    // What is drawn over the map: under it lies its rim, and round its middle lie the hero's arrow and the camera's
    // cone.
    std::vector<std::pair<std::string, Rect>> over;
    const std::function<void(const SceneObject&)> gather = [&](const SceneObject& element) {
        for (const SceneObject* child : element.Children()) {
            const Ref<Group> group = child->Find<Group>();
            if (!child->IsOnInHierarchy() || (group && group->Alpha == 0)) continue;
            if (child->Name == "Rim" || child->Name == "VisibleArea" || child->Name == "PlayerIcon") continue;
            const Ref<Graphic> graphic = child->Find<Graphic>();
            if (child->Name != "Map" && graphic && graphic->Color.a > 0)
                over.emplace_back(element.Name + '/' + child->Name, graphic->Frame().ScreenRect());
            gather(*child);
        }
    };
    gather(corner);
    ASSERT_GE(over.size(), 2u) << "the north mark and the map's key";

    SceneObject& object = SceneObject::Create("Marked", Position());
    object.SetOn(false);
    const MarkForMiniMap& mark = content::AddMapMark(object, content::MapMarks::QuestTarget);
    object.SetOn(true);
    const Texture& picture = *mark.ArrowImage;
    for (float bearing = 0; bearing < 360; bearing += 5) {
        object.SetPosition(Position() + Quat(Euler(0, bearing, 0)) * Vec3(0, 0, 200));
        driver->Frames(2);
        const SceneObject& arrow = mark.Arrow()->Object();
        ASSERT_TRUE(arrow.IsOn());
        // The top of its picture points at the mark.
        const float size = MarkForMiniMap::ArrowSize * arrow.LocalScale().x;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y).a < 128) continue;
                const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(picture.Width(), picture.Height()) - 0.5f;
                const Vec3 place = arrow.Position() + (arrow.Right() * share.x - arrow.Up() * share.y) * size;
                const Vec2 shown = map.Min + Vec2(Map().MiniMapCamera->WorldToViewportPoint(place)) * map.Size();
                for (const auto& [name, drawn] : over)
                    ASSERT_FALSE(drawn.Contains(shown)) << name << " hides the arrow of a mark at " << bearing;
            }
        }
    }
    object.Destroy();
}

TEST_F(MapTest, TheCornerArrowPointsTheWayTheHeroRunsAndTheConeTheWayTheCameraLooks) {
    GoToArena();
    const SceneObject& hero = Hero().Object();
    const SceneObject& camera = Camera::Main()->Object();
    const auto arrow = [] { return -Map().PlayerIcon->LocalEulerAngles().z; };
    const auto cone = [] { return -Map().VisibleAreaImage->LocalEulerAngles().z; };
    for (int turn = 0; turn < 6; ++turn) {  // round the compass
        driver->MoveMouse({300, 0});
        driver->KeyDown(Key::W);
        driver->Wait(1.5f);
        const Vec3 from = hero.Position();
        driver->Wait(0.5f);
        const float ran = Heading(hero.Position() - from);
        driver->KeyUp(Key::W);
        EXPECT_LT(std::abs(DeltaAngle(ran, arrow())), 10) << "ran towards " << ran;
        EXPECT_LT(std::abs(DeltaAngle(camera.EulerAngles().y, cone())), 1) << "ran towards " << ran;
    }
    // Standing, he does not turn with the camera, and nor does his arrow.
    driver->Wait(0.5f);
    const float facing = arrow();
    driver->MoveMouse({300, 0});
    driver->Wait(1);
    EXPECT_LT(std::abs(DeltaAngle(facing, arrow())), 1);
    EXPECT_LT(std::abs(DeltaAngle(camera.EulerAngles().y, cone())), 1);
}

// Walking up to a station, a new player lost its mark on the corner map: the cone of the camera's view, drawn over the
// map, washed out what lay ahead of him, the more the nearer he came. Ahead of him the mark keeps most of the contrast
// that it has behind him, and the cone's sides still show the way he looks, at either size of the screen.
TEST_F(MapTest, TheViewConeLeavesAMarkAheadOfHimReadableOnTheCornerMap) {
    const Metro& station = *MetroManager::Instance().Metros.front();
    const MarkForMiniMap& mark = *station.MetroMark;
    const Vec3 place = station.Object().Position() + Vec3(0, 0, -30);
    const SceneObject& corner = *content::Ui::Find("Canvas/Game/Main/Minimap").FindChild("Map");
    const auto light = [](const Texture& shot, Vec2 at) {
        const Color pixel = Unpack(shot.At(RoundToInt(at.x), RoundToInt(at.y)));
        return (pixel.r + pixel.g + pixel.b) / 3;
    };
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        const auto facing = [&](float heading) {
            driver->Go(place, heading);
            EXPECT_TRUE(driver->WaitUntil(
                [&] { return std::abs(DeltaAngle(Camera::Main()->Object().EulerAngles().y, heading)) < 3; }, 3));
            driver->Frames(2);
            return Graphics::Capture();
        };
        const Texture behind = facing(180), ahead = facing(0);  // where the mark is
        const Vec3 him = Position(), toMark = Flat(mark.Object().Position() - him);
        ASSERT_TRUE(Length(toMark) > 25 && Length(toMark) < 35 && std::abs(Heading(toMark)) < 20);

        const Rect map = corner.Find<RectTransform>()->ScreenRect();
        const auto onScreen = [&](Vec3 at) {
            return map.Min + Vec2(Map().MiniMapCamera->WorldToViewportPoint(at)) * map.Size();
        };
        const auto contrast = [&](const Texture& shot) {
            const Vec2 middle = onScreen(mark.Icon()->Object().Position());
            const float radius = DrawnWidth(mark) / (4 * Map().MiniMapCamera->OrthographicSize) * map.Size().y;
            std::vector<float> lights;
            for (int dx = -int(radius); dx <= int(radius); ++dx) {
                for (int dy = -int(radius); dy <= int(radius); ++dy)
                    if (Length(Vec2(dx, dy)) < 0.75f * radius) lights.push_back(light(shot, middle + Vec2(dx, dy)));
            }
            std::ranges::sort(lights);
            return lights[lights.size() * 9 / 10] - lights[lights.size() / 10];
        };
        EXPECT_GT(contrast(ahead), 0.75f * contrast(behind))
            << "its glyph against its disc, ahead of him and behind him";

        // Along each side of the cone, what it lights ahead of him is brighter than what he has behind him.
        for (const float side : {-38.f, 38.f}) {
            float brighter = 0;  // the mean, at the brightest of a pixel and the four round it
            for (int metres = 15; metres < 35; ++metres) {
                const Vec2 at = onScreen(him + Quat(Euler(0, side, 0)) * Vec3(0, 0, float(metres)));
                float lit = 0, unlit = 0;
                for (const Vec2 step : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                    lit = std::max(lit, light(ahead, at + step));
                    unlit = std::max(unlit, light(behind, at + step));
                }
                brighter += (lit - unlit) / 20;
            }
            EXPECT_GT(brighter, 0.1f) << "the cone's side at " << side;
        }
    }
}

TEST_F(MapTest, TheHerosArrowOnTheMapReachesFarthestTheWayItPoints) {
    // Where the back of the arrow reached out as far as its tip, players turned on a diagonal read it the other way.
    const Texture& arrow = *Map().PlayerIcon->Find<Image>()->Sprite;
    const Vec2 middle = Vec2(arrow.Width(), arrow.Height()) / 2.f;
    Vec2 tip = middle, back = middle;
    const auto visit = [&](const std::function<void(Vec2)>& at) {
        for (int y = 0; y < arrow.Height(); ++y) {
            for (int x = 0; x < arrow.Width(); ++x)
                if (arrow.At(x, y).a > 128) at(Vec2(x, y) + 0.5f);
        }
    };
    visit([&](Vec2 at) {
        if (Distance(at, middle) > Distance(tip, middle)) tip = at;
    });
    visit([&](Vec2 at) {
        if (Dot(at - middle, tip - middle) < 0 && Distance(at, middle) > Distance(back, middle)) back = at;
    });
    EXPECT_NEAR(tip.x, middle.x, 0.05f * arrow.Width()) << "it points straight up the picture";
    EXPECT_LT(Distance(back, middle), 0.8f * Distance(tip, middle));
    // Where a slim wedge's broad end stood out as far as its sides, a player at a glance took that end for its front:
    // round his middle, only the point stands out.
    int outside = 0, outsideOffThePoint = 0;
    visit([&](Vec2 at) {
        if (Distance(at, middle) < 0.65f * Distance(tip, middle)) return;
        ++outside;
        outsideOffThePoint += Angle(at - middle, tip - middle) > 30;
    });
    EXPECT_GT(outside, 0);
    EXPECT_EQ(outsideOffThePoint, 0);
}

TEST_F(MapTest, ScreenMarksStayOnTheSideOfTheirTargetThroughAFullTurn) {
    UIMarkManager& marks = *UIMarkManager::Instance();
    EXPECT_THROW(marks.AddDinamicMark({}, "Nonsense"), std::out_of_range);
    SceneObject& target = SceneObject::Create("Far", Position() + Vec3(0, 0, 300));
    const MarkContainerPtr mark = marks.AddDinamicMark(target, "Kill");
    const SceneObject& view = Camera::Main()->Object();
    for (float turned = 0; turned < 360;) {
        const float before = view.EulerAngles().y;
        driver->MoveMouse({40, 0});
        turned += std::max(DeltaAngle(before, view.EulerAngles().y), 0.5f);
        const Vec2 place = Vec2(mark->mark->Object().Position()) / App::ScreenSize();
        ASSERT_TRUE(marks.m_RectView.Grown(0.001f).Contains(place)) << turned;
        const float right = Dot(Normalized(target.Position() - view.Position()), view.Right());
        EXPECT_TRUE(std::abs(right) < 0.1f || (place.x > 0.5f) == (right > 0)) << turned;
    }

    driver->Wait(2);
    target.SetPosition(view.Position() - view.Forward() * 300.f);
    driver->Frames(1);
    EXPECT_NEAR(mark->mark->Object().Position().y, marks.m_RectView.Min.y * App::ScreenSize().y, 1)
        << "straight behind";
    // Looking up, what is behind and on the ground is still shown low.
    for (int step = 0; step < 20 && view.Forward().y < 0.3f; ++step) driver->MoveMouse({0, -40});
    ASSERT_GT(view.Forward().y, 0.3f);
    target.SetPosition(Position() - Normalized(Flat(view.Forward())) * 30.f);
    driver->Frames(1);
    EXPECT_LT(mark->mark->Object().Position().y, 0.2f * App::ScreenSize().y);
    target.SetOn(false);
    driver->Frames(1);
    EXPECT_EQ(mark->mark->m_CanvasGroup->Alpha, 0);
    marks.RemoveDinamicMarks(mark);
    driver->Frames(1);
    EXPECT_FALSE(mark->mark);
}

TEST_F(MapTest, AMarkSitsOnWhatIsInSightAndPointsFromTheEdgeOfTheScreenAtWhatIsNot) {
    UIMarkManager& marks = *UIMarkManager::Instance();
    const Camera& camera = *Camera::Main();
    const SceneObject& eye = camera.Object();
    SceneObject& target = SceneObject::Create("Target");
    const MarkContainerPtr mark = marks.AddDinamicMark(target, "Kill");
    const UIMarkViewBase& view = *mark->mark;
    const Vec2 screen = App::ScreenSize();
    const auto place = [&] { return Vec2(view.Object().Position()); };

    // Near the sides of the view, as the fountain of the first level is.
    for (const Vec2 seen : {Vec2(0.05f, 0.5f), Vec2(0.95f, 0.45f), Vec2(0.6f, 0.88f)}) {
        target.SetPosition(camera.ViewportToWorldPoint({seen.x, seen.y, 40}) - mark->offset);
        driver->Frames(1);
        EXPECT_LT(Distance(place(), seen * screen), 2) << seen.x << ", " << seen.y;
        EXPECT_FALSE(view.IsPinned() || view.m_EdgeArrow->Object().IsOn());
    }
    // In sight but behind the minimap, it is as good as out of sight.
    target.SetPosition(camera.ViewportToWorldPoint({0.06f, 0.88f, 40}) - mark->offset);
    driver->Frames(2);
    EXPECT_TRUE(view.IsPinned());
    EXPECT_FALSE(view.Object().Find<RectTransform>()->ScreenRect().Overlaps(
        content::Ui::Find("Canvas/Game/Main/Minimap").Find<RectTransform>()->ScreenRect()));

    // Just past the camera's side, the point above the target is behind it while the target is not.
    mark->offset = eye.Forward() * -3.f;
    target.SetPosition(eye.Position() + eye.Right() * 20.f + eye.Forward() * 1.f);
    driver->Frames(1);
    EXPECT_GT(place().x, 0.5f * screen.x) << "on the target's side";
    mark->offset = {};

    const Rect rim{marks.m_RectView.Min * screen, marks.m_RectView.Max * screen};
    for (const auto& [away, way] : {std::pair(eye.Forward() * -60.f, Vec2(0, -1)),
                                    {eye.Right() * 300.f + eye.Forward() * 5.f, Vec2(1, 0)},
                                    {eye.Right() * -300.f + eye.Forward() * 5.f, Vec2(-1, 0)}}) {
        target.SetPosition(eye.Position() + away);
        driver->Frames(1);
        const Vec2 at = place();
        const float toRim = std::min({at.x - rim.Min.x, at.y - rim.Min.y, rim.Max.x - at.x, rim.Max.y - at.y});
        const float toEdge = std::min({at.x, at.y, screen.x - at.x, screen.y - at.y});
        EXPECT_NEAR(toRim, 0, 1) << way.x << ", " << way.y;
        EXPECT_LT(toEdge, 0.1f * screen.y) << "not a place in the middle of the view";
        ASSERT_TRUE(view.IsPinned() && view.m_EdgeArrow->Object().IsOnInHierarchy());
        EXPECT_GT(Dot(Normalized(Vec2(view.m_EdgeArrow->Object().Position()) - at), way), 0.9f);
    }
    marks.RemoveDinamicMarks(mark);
}

// A target beside him and one behind him to the same side are pinned to that side of the view alike: the arrow tells
// them apart, turned as far round from straight up as the target lies round from the way that the camera looks, so
// that one behind him on the right points down to the right, and one straight behind points down.
TEST_F(MapTest, APinnedMarksArrowTurnsAsFarRoundAsItsTargetLies) {
    constexpr float Within = 15;  // degrees
    UIMarkManager& marks = *UIMarkManager::Instance();
    const SceneObject& eye = Camera::Main()->Object();
    SceneObject& target = SceneObject::Create("Target");
    const MarkContainerPtr mark = marks.AddDinamicMark(target, "Quest");
    const UIMarkViewBase& view = *mark->mark;
    const Vec3 ahead = Normalized(Flat(eye.Forward())), right = Normalized(Flat(eye.Right()));
    for (const float round : {90.f, 135.f, 160.f, 180.f, -135.f, -90.f}) {  // degrees to the right of ahead
        SCOPED_TRACE(fmt::format("{} degrees round", round));
        const float angle = round * DegToRad;
        target.SetPosition(Position() + (ahead * std::cos(angle) + right * std::sin(angle)) * 100.f);
        driver->Frames(2);
        ASSERT_TRUE(view.IsPinned() && view.m_EdgeArrow->Object().IsOnInHierarchy());
        const Vec2 arrow = Vec2(view.m_EdgeArrow->Object().Position() - view.Object().Position());
        const Vec3 to = target.Position() - eye.Position();
        const float lies = std::atan2(Dot(to, right), Dot(to, ahead)) / DegToRad;
        EXPECT_LT(std::abs(DeltaAngle(std::atan2(arrow.x, arrow.y) / DegToRad, lies)), Within)
            << "degrees between the way that the arrow points and the way that the target lies";
    }
    marks.RemoveDinamicMarks(mark);
}

TEST_F(MapTest, AMarkOnTheHudIsDrawnUnderIt) {
    // Marks keep off the HUD where they can; should one still come onto it, the HUD is drawn over it and stays
    // readable. Here nothing is kept clear of, so that the mark lies on each in turn.
    UIMarkManager& marks = *UIMarkManager::Instance();
    const Camera& camera = *Camera::Main();
    SceneObject& target = SceneObject::Create("Target");
    const MarkContainerPtr mark = marks.AddDinamicMark(target, "Vehicle");
    const std::vector<Ref<SceneObject>> keptClearOf = std::exchange(marks.m_KeepClearOf, {});
    // Shots of the screen without and with the mark over `point`, and the most that a colour changes between them
    // within `around`, where the mark is drawn.
    const auto shoot = [&](bool marked, Vec2 point) {
        target.SetOn(marked);
        target.SetPosition(camera.ViewportToWorldPoint(Vec3(point / App::ScreenSize(), 12)) - mark->offset);
        driver->Frames(2);
        return Graphics::Capture();
    };
    const auto mostChange = [&](Vec2 point, const Rect& around) {
        const Texture bare = shoot(false, point), marked = shoot(true, point);
        const Rect drawn = mark->mark->Object().Find<RectTransform>()->ScreenRect();
        EXPECT_TRUE(drawn.Contains(point)) << "the mark lies on it";
        const Rect both{glm::max(around.Min, drawn.Min) + 2.f, glm::min(around.Max, drawn.Max) - 2.f};
        float most = 0;
        for (int x = int(both.Min.x); x < int(both.Max.x); ++x) {
            for (int y = int(both.Min.y); y < int(both.Max.y); ++y) {
                const Color a = Unpack(bare.At(x, y)), b = Unpack(marked.At(x, y));
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return most;
    };
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        App::SetScreenSize(width, height);
        driver->Wait(0.5f);
        // Over the open street, between the quest's card and the buttons, the mark is drawn plainly.
        const Vec2 open = App::ScreenSize() * Vec2(0.35f, 0.45f);
        EXPECT_GT(mostChange(open, {{0, 0}, App::ScreenSize()}), 0.5f)
            << fmt::format("the mark shows over the street at {}x{}", width, height);
        // The rows and the weapon's box, which read over whatever is behind them; a round button lets the world, and so
        // a mark, show through round its picture.
        for (const char* element : {"Purse/Money", "Stamina", "Level/Experience", "Weapon"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", element, width, height));
            const Rect box =
                content::Ui::Find(fmt::format("Canvas/Game/Main/{}", element)).Find<RectTransform>()->ScreenRect();
            // Where both lie, little more of the mark comes through than of the world behind a translucent row.
            EXPECT_LT(mostChange(box.Center(), box), 0.3f);
        }
    }
    marks.m_KeepClearOf = keptClearOf;
    marks.RemoveDinamicMarks(mark);
}

TEST_F(MapTest, AQuestTargetUnderTheHudIsMarkedBelowItWhereItShowsAndElseJustBesideIt) {
    Take(Named("A clean bill of health"));
    Listen();
    ASSERT_TRUE(driver->Sees("'A clean bill of health' starting."));
    driver->Wait(0.2f);  // the line has glided into its row
    UIMarkManager& marks = *UIMarkManager::Instance();
    const Camera& camera = *Camera::Main();
    SceneObject& target = SceneObject::Create("Target");
    marks.SetTargetStaticMark(target);
    const UIMarkViewBase& view = *marks.m_StaticMark.mark;
    const Vec3 above = marks.m_StaticMark.offset;
    ASSERT_GT(above.y, 2) << "a quest's mark stands over its marker";
    const auto rect = [](const SceneObject& element) { return element.Find<RectTransform>()->ScreenRect(); };
    const Rect card = rect(content::Ui::Find("Canvas/Game/Main/Quest/Tracker"));
    const Rect weapon = rect(content::Ui::Find("Canvas/Game/Main/Weapon"));
    const auto& lines = content::Ui::Find("Canvas/Game/Main/Feed").Children();
    const auto shown = std::ranges::find_if(lines, [](const SceneObject* line) {
        const Ref<Text> text = line->Find<Text>();
        return line->IsOnInHierarchy() && text && text->GetText() == "'A clean bill of health' starting.";
    });
    ASSERT_NE(shown, lines.end());
    const Rect line = rect(**shown);
    const Vec2 screen = App::ScreenSize();
    // Where the point that the mark stands on is hidden, and whether the target below it is hidden too (a mark with
    // no height stands on the target itself).
    struct Row {
        Vec2 Hidden;
        Rect Hud;
        bool Whole;
    };
    for (const auto& [hidden, hud, whole] : {Row{{card.Max.x - 6, card.Center().y}, card, true},
                                             {{card.Center().x, card.Min.y + 4}, card, true},
                                             {line.Center(), line, true},
                                             // As a walk's marker stands a few steps off, below the weapon box.
                                             {{weapon.Center().x, weapon.Min.y + 4}, weapon, false},
                                             {{card.Center().x, card.Min.y + 4}, card, false}}) {
        SCOPED_TRACE(fmt::format("at {:.0f}, {:.0f}, {}", hidden.x, hidden.y, whole ? "all hidden" : "foot shows"));
        marks.m_StaticMark.offset = whole ? Vec3() : above;
        constexpr float Away = 12;  // metres
        const Vec3 foot = camera.ViewportToWorldPoint(Vec3(hidden / screen, Away)) - marks.m_StaticMark.offset;
        target.SetPosition(foot);
        driver->Frames(2);
        const Rect place = rect(view.Object());
        EXPECT_FALSE(place.Overlaps(hud));
        EXPECT_LT(Distance(place.Center(), hidden), 0.2f * screen.y) << "not somewhere else on the screen";
        if (whole) {
            ASSERT_TRUE(view.IsPinned() && view.m_EdgeArrow->Object().IsOnInHierarchy());
            const Vec2 arrow = Vec2(view.m_EdgeArrow->Object().Position()) - place.Center();
            EXPECT_GT(Dot(Normalized(arrow), Normalized(hidden - place.Center())), 0.9f)
                << "it points at what hides it";
        } else {
            EXPECT_FALSE(view.IsPinned() || view.m_EdgeArrow->Object().IsOn()) << "it does not point up at the HUD";
            // On the target, between its foot and the point above it.
            const Vec2 seen(camera.WorldToScreenPoint(foot));
            const Vec2 along = hidden - seen;
            const float part = Dot(place.Center() - seen, along) / Dot(along, along);
            EXPECT_GE(part, 0);
            EXPECT_LT(Distance(place.Center(), seen + along * part), 2);
        }
    }
    marks.m_StaticMark.offset = above;
    marks.SetTargetStaticMark({});
}

TEST_F(MapTest, TheQuestArrowOverTheHeroDoesNotHideTheMarkOfATargetFarAhead) {
    Take(Named("A clean bill of health"));
    Listen();
    const Vec3 target = Quests().MarkedTarget()->Position();
    const Vec3 from = target + Vec3(0, 0, 60);
    driver->Go(from, Heading(target - from));
    driver->Wait(1);
    const Camera& camera = *Camera::Main();
    const SceneObject& arrow = *driver->Find("DirectionArrow").front();
    const UIMarkViewBase& view = *UIMarkManager::Instance()->m_StaticMark.mark;
    ASSERT_FALSE(view.IsPinned());
    // The camera looks past the hero's shoulder, so a target a little to one side is behind the arrow unless the
    // arrow is above or below the mark.
    for (int step = 0; step < 30; ++step) {  // through its bobbing
        driver->Frames(1);
        const Rect mark = view.Object().Find<RectTransform>()->ScreenRect().Grown(0.03f * App::ScreenSize().y);
        const float seen = camera.WorldToScreenPoint(arrow.Position()).y;
        EXPECT_TRUE(seen < mark.Min.y || seen > mark.Max.y) << seen << " within " << mark.Min.y << " to " << mark.Max.y;
    }
}

// Over his head the camera saw the arrow end on, as a disc among the crowns and the facades ahead, and a new player
// took it for something stray. Whichever way the target lies, it lies beside him, lower than his head, and the camera
// looks down on it.
TEST_F(MapTest, TheQuestArrowLiesBesideHimWhereTheCameraLooksDownOnIt) {
    constexpr float LeastDip = 10;  ///< degrees below the level of the camera
    Take(Named("A clean bill of health"));
    Listen();
    const Vec3 target = Quests().MarkedTarget()->Position();
    const SceneObject& arrow = *driver->Find("DirectionArrow").front();
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
        SCOPED_TRACE(turn);
        const Vec3 from = target + Vec3(0, 0, 30);
        driver->Go(from, Heading(target - from) + turn);
        driver->Wait(1.5f);
        const Vec3 feet = Position();
        const Vec3 middle = arrow.TransformPoint({0, 0, 0.9f});  // of the flat arrow, which lies ahead of its pivot
        EXPECT_LT(Distance(Flat(middle), Flat(feet)), 1.5f);
        EXPECT_GT(middle.y - feet.y, 0.3f);
        EXPECT_LT(middle.y - feet.y, 1.2f);
        const Vec3 seen = middle - Camera::Main()->Object().Position();
        EXPECT_GT(-std::asin(seen.y / Length(seen)) * RadToDeg, LeastDip);
    }
}

// The first level's last marker, at the park's corner, walked past on the pavement: until he turns back into it, its
// mark stands at the bottom of the view and points down, whether the marker is behind the camera or between the
// camera and him.
TEST_F(MapTest, AMarkerJustBehindHimIsMarkedAtTheBottomOfTheViewUntilHeReachesIt) {
    LevelMode::Pick(0);
    Restart();
    driver->ToMenu();
    driver->Click("Levels");
    driver->Wait(0.5f);
    Qwest* const begun = BeginTheLevel(0);
    ASSERT_TRUE(begun);
    Qwest& level = *begun;
    Listen();
    driver->Wait(0.5f);
    for (int marker = 0; marker < 2; ++marker) {
        const auto* reach = dynamic_cast<const ReachPointTask*>(level.GetCurrentTask());
        ASSERT_TRUE(reach);
        WalkTo(reach->PointPosition);
    }
    const BaseTask* corner = level.GetCurrentTask();
    ASSERT_EQ(corner->TaskText, "Go to the corner");
    const Vec3 marker = Quests().MarkedTarget()->Position();
    const UIMarkViewBase& view = *UIMarkManager::Instance()->m_StaticMark.mark;
    const Vec2 screen = App::ScreenSize();
    for (const float past : {6.f, 4.5f, 3.8f, 3.3f}) {  // metres south of it, facing south
        SCOPED_TRACE(fmt::format("{} m past it", past));
        driver->Go(marker + Vec3(0, 0.1f, -past), 180);
        driver->Wait(1.2f);
        ASSERT_EQ(level.GetCurrentTask(), corner) << "he reached it";
        ASSERT_TRUE(view.Object().IsOnInHierarchy());
        EXPECT_EQ(view.m_CanvasGroup->Alpha, 1);
        ASSERT_TRUE(view.IsPinned());
        EXPECT_LT(view.Object().Position().y, 0.2f * screen.y);
        const Vec2 arrow = Vec2(view.m_EdgeArrow->Object().Position() - view.Object().Position());
        EXPECT_GT(Dot(Normalized(arrow), Vec2(0, -1)), 0.7f);
    }
}

TEST_F(MapTest, TheMarksOnTheRimStayClearOfTheHudTheFeedAndOneAnother) {
    Take(Named("A clean bill of health"));
    Listen();
    UIMarkManager& marks = *UIMarkManager::Instance();
    SceneObject& target = SceneObject::Create("Far", Position());
    marks.SetTargetStaticMark(target);
    marks.ActivateStaticMark(true);
    SceneObject& view = marks.m_StaticMark.mark->Object();
    // The cars a job asks for, far off round the quest's target and on the same side, as a theft marks them.
    std::vector<MarkContainerPtr> cars;
    for (const Vec3 aside : {Vec3(25, 0, 0), Vec3(-40, 0, 10), Vec3(0, 0, -30)}) {
        cars.push_back(marks.AddDinamicMark(SceneObject::Create("Car"), "Vehicle"));
        cars.back()->Target->SetParent(target);
        cars.back()->Target->SetLocalPosition(aside);
    }
    const Text& distance = *view.Find<UIMarkView>()->m_DistanceLabel;
    const SceneObject& camera = Camera::Main()->Object();
    // What is drawn of each: a box may be wider than what shows in it.
    const auto hud = [] {
        std::vector<std::pair<std::string, Rect>> shown;
        const std::function<void(const SceneObject&, const std::string&)> add = [&](const SceneObject& element,
                                                                                    const std::string& name) {
            const Ref<Group> group = element.Find<Group>();
            if (!element.IsOnInHierarchy() || (group && group->Alpha == 0)) return;
            if (const Ref<Graphic> graphic = element.Find<Graphic>(); graphic && graphic->Color.a > 0)
                shown.emplace_back(name, graphic->Frame().ScreenRect());
            for (const SceneObject* child : element.Children()) add(*child, name);
        };
        for (const char* name :
             {"Minimap", "Quest/Tracker", "Health", "Stamina", "Buttons", "Purse", "Wanted", "Weapon"})
            add(content::Ui::Find(std::string("Canvas/Game/Main/") + name), name);
        for (const char* name :
             {"Sprint", "Aim", "Fire", "Jump", "ShootRope", "Crouch", "Walk", "Powers", "MoveJoystick"})
            add(content::Ui::Find(std::string("Canvas/Game/Controls/Character/OnGroundControls/") + name), name);
        add(content::Ui::Find("Canvas/Game/Main/Feed"), "Feed");
        add(*content::Ui::Find("Canvas/Game/Controls/Character").FindDescendant("MoveKeys"), "MoveKeys");
        return shown;
    };
    ASSERT_TRUE(driver->Sees("'A clean bill of health' starting."));
    const auto named = [&](const std::string& name) {
        return std::ranges::count(hud(), name, &std::pair<std::string, Rect>::first);
    };
    EXPECT_TRUE(named("Quest/Tracker") && named("Feed") && named("Powers") && named("MoveKeys"))
        << "the card and the feed are there to keep clear of";

    const auto screen = [] { return App::ScreenSize(); };
    for (const auto& [width, height, fingers] : {std::tuple(1920, 1080, false),
                                                 {1280, 720, false},
                                                 {960, 540, false},
                                                 {1920, 1080, true},
                                                 {1280, 720, true},
                                                 {960, 540, true}}) {
        SCOPED_TRACE(fmt::format("{}x{}{}", width, height, fingers ? " by touch" : ""));
        App::SetScreenSize(width, height);
        if (fingers) {  // the stick shows, and the buttons lose their keys
            driver->Finger(0, TouchPhase::Began, screen() / 2.f);
            driver->Finger(0, TouchPhase::Ended, screen() / 2.f);
        }
        driver->Wait(0.5f);
        ASSERT_EQ(named("MoveJoystick") > 0, fingers);

        // Level, high up and below, all round: the mark rides the sides, the top and the bottom of its rim.
        int pinned = 0;
        for (const float rise : {0.f, 250.f, -150.f}) {
            for (float round = 0; round < 360; round += 4) {
                target.SetPosition(camera.Position() + Euler(0, camera.EulerAngles().y + round, 0) * Vec3(0, 0, 300) +
                                   Vec3(0, rise, 0));
                driver->Frames(1);
                // On the edge of the screen, nearer to a control than about its own width, a mark reads as one more
                // control; beside a target in sight, it keeps a third of its width.
                const Rect rim{marks.m_RectView.Min * screen(), marks.m_RectView.Max * screen()};
                const auto room = [&](Vec2 at) {
                    const float toRim =
                        std::min({at.x - rim.Min.x, at.y - rim.Min.y, rim.Max.x - at.x, rim.Max.y - at.y});
                    return (toRim < 1 ? 48 : 18) * Canvas::Scale();
                };
                std::vector<Rect> onRim;
                for (const UIMarkViewBase* mark :
                     {marks.m_StaticMark.mark.Get(), cars[0]->mark.Get(), cars[1]->mark.Get(), cars[2]->mark.Get()}) {
                    if (!mark->IsPinned() || mark->m_CanvasGroup->Alpha == 0) continue;  // on the target, or hidden
                    const Rect place = mark->Object().Find<RectTransform>()->ScreenRect();
                    for (const auto& [name, box] : hud())
                        ASSERT_FALSE(place.Grown(room(place.Center())).Overlaps(box))
                            << mark->Object().Name << " by " << name << " at " << round << ", " << rise;
                    for (const Rect& other : onRim)
                        ASSERT_FALSE(place.Overlaps(other)) << "two marks in one at " << round << ", " << rise;
                    onRim.push_back(place);
                    const Rect arrow = mark->m_EdgeArrow->Frame().ScreenRect();
                    for (const auto& [name, box] : hud())
                        ASSERT_FALSE(arrow.Overlaps(box))
                            << mark->Object().Name << "'s arrow over " << name << " at " << round << ", " << rise;
                    const Rect whole = Rect{Vec2(), screen()}.Grown(1);
                    EXPECT_TRUE(whole.Contains(arrow.Min) && whole.Contains(arrow.Max))
                        << "its arrow leaves the screen at " << round << ", " << rise;
                }
                if (!marks.m_StaticMark.mark->IsPinned()) continue;
                ++pinned;
                // Nor does its distance touch a key hint.
                const Rect label = Rect::Around(distance.Frame().ScreenRect().Center(),
                                                distance.PreferredSize(Infinity) * Canvas::Scale());
                for (const auto& [name, box] : hud())
                    ASSERT_FALSE(label.Grown(3).Overlaps(box))
                        << distance.GetText() << " by " << name << " at " << round << ", " << rise;
            }
        }
        EXPECT_GT(pinned, 60);
    }
    marks.ActivateStaticMark(false);
    for (const MarkContainerPtr& car : cars) marks.RemoveDinamicMarks(car);
}

TEST_F(MapTest, ThePathLineGoesRoundTheBlocksOrStraightToWhatCannotBeWalkedTo) {
    const LineRenderer& line = *SceneObject::FindInScene<PlayerPath>()->lineRenderer;
    PlayerPath::SetDestination(SceneObject::Create("Goal", At(Landmark::Port).Position));
    driver->Frames(3);
    ASSERT_GT(line.Points.size(), 2u);
    EXPECT_LT(Distance(line.Points.front(), Position()), 0.5f);
    EXPECT_LT(Distance(line.Points.back(), At(Landmark::Port).Position), 0.5f);

    driver->Go(At(Landmark::TowerTop).Position);
    driver->Frames(3);
    EXPECT_THAT(line.Points, testing::Each(testing::Field(&Vec3::y, testing::Lt(2)))) << "it stays in the street";

    PlayerPath::Destination()->SetPosition(At(Landmark::TowerTop).Position);
    driver->Frames(3);
    EXPECT_EQ(line.Points.size(), 2u);
    PlayerPath::SetDestination({});
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(MapTest, ThePathLineIsWorkedOutAgainAtEveryStep) {
    GoToArena();
    // The arena's floor, with a ledge too high to step onto along it to the east.
    constexpr float Ledge = 0.6f;
    NavGeometry yard;
    yard.AddFloor(Arena + Vec3(-15, 0, 0), {30, 60});
    yard.AddFloor(Arena + Vec3(15, Ledge, 0), {30, 60});
    SceneObject::Create("Yard", Arena).Add<NavSurface>().Mesh = std::make_shared<NavMesh>(yard);
    SceneObject::Create("Ledge", Arena + Vec3(15, Ledge / 2, 0))
        .SetLayer(Layer::Terrain)
        .Add<BoxCollider>(Vec3(30, Ledge, 60));
    driver->Go(Arena + Vec3(-0.5f, 0, 0), 0);
    const LineRenderer& line = *SceneObject::FindInScene<PlayerPath>()->lineRenderer;
    PlayerPath::SetDestination(SceneObject::Create("Goal", Arena + Vec3(-10, 0, 20)));
    driver->Frames(2);
    ASSERT_FALSE(line.Points.empty());
    const Vec3 before = line.Points.front();
    EXPECT_NEAR(before.y, Arena.y + 0.1f, 0.05f) << "along the floor";

    Hero().Object().SetPosition(Arena + Vec3(0.5f, Ledge, 0));  // a metre east, up on the ledge
    driver->Frames(1);
    ASSERT_FALSE(line.Points.empty());
    EXPECT_GT(line.Points.front().y, before.y + Ledge / 2) << "not under the ledge";
    PlayerPath::SetDestination({});
}

TEST_F(MapTest, ThePathLineStartsAtWhoeverIsPlayingNow) {
    const Template other("Other", [](SceneObject& hero) {
        const content::Look& look = content::Looks::Robots().front();
        content::BuildHeroBody(hero, look, content::HeroRagdoll("OtherRagdoll", look));
    });
    const LineRenderer& line = *SceneObject::FindInScene<PlayerPath>()->lineRenderer;
    GoToArena();
    PlayerManager& players = *PlayerManager::Instance();
    const Ref<Player> original = players.Player;
    players.SwitchPlayer(other);
    driver->KeyDown(Key::W);
    driver->Wait(2);
    driver->KeyUp(Key::W);
    ASSERT_GT(Distance(Position(), original->Object().Position()), 4);

    PlayerPath::SetDestination(SceneObject::Create("Goal", Arena + Vec3(30, 0, 0)));
    driver->Frames(3);
    ASSERT_FALSE(line.Points.empty());
    EXPECT_LT(Distance(Flat(line.Points.front()), Flat(Position())), 0.5f);
    PlayerPath::SetDestination({});
    players.ResetPlayer();
}

}  // namespace
}  // namespace game
