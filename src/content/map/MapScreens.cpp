#include "content/map/MapScreens.h"

#include "content/city/City.h"
#include "content/effects/EffectMaterials.h"
#include "content/map/MapMarks.h"
#include "content/screens/IconPainter.h"
#include "content/screens/KeyTable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "player/path/PlayerPath.h"
#include "ui/controls/TouchPad.h"
#include "ui/hud/UIGame.h"
#include "ui/map/MapPads.h"
#include "ui/map/MiniMap.h"
#include "ui/map/UIMarkManager.h"
#include "world/visuals/MaterialAnimators.h"

namespace game::content {
namespace {

constexpr float PlaneLevel = -60;  ///< metres; well under the sea bed
constexpr float FullViewSize = 860;
constexpr float SideWidth = 400;

struct LandmarkMark {
    Landmark Place;
    std::string_view Icon;
    engine::Color Color;
    const char* Meaning;
};
constexpr LandmarkMark LandmarkMarks[] = {
    {Landmark::Hospital, "plus", Color::Hex(0xff9a9a), "Hospital"},
    {Landmark::PoliceStation, "shield", Color::Hex(0x8fc8ff), "Police station"},
    {Landmark::Garage, "car", Color::Hex(0xa5e6b4), "Garage"},
    {Landmark::Helipad, "helicopter", Color::Hex(0xa5e6b4), "Helipad"},
    {Landmark::Port, "boat", Color::Hex(0xa5e6b4), "Port"},
    {Landmark::MilitaryYard, "tank", Color::Hex(0xc9c58e), "Military yard"},
};

/// His body as a blue disc, the full map's "You", with a point standing out of it the way he faces. Nothing but the
/// point reaches out of the disc, so that at the size of the corner view, turned any way, it reads at a glance as a
/// thing with a front, as neither a dart (its two rear corners) nor a slim wedge (its broad end) did.
TexturePtr HeroArrow() {
    return PaintIcon("map-hero", [](IconPainter& p) {
        const std::vector<Vec2> point{{50, 2}, {66, 38}, {34, 38}};
        const std::vector<Vec2> inner{{50, 11}, {61, 36}, {39, 36}};
        p.Ink(Theme::Ink).Polygon(point, 5).Disc({50, 50}, 28);
        p.Ink(Color::White).Polygon(inner, 1).Disc({50, 50}, 23);
        p.Ink(Theme::Sky).Disc({50, 50}, 17);
    });
}

/// The hero on the full map: a white wedge on a disc of a blue that no other mark has, ringed in white and
/// then in dark so that it stands out on sea, roads and roofs alike.
TexturePtr YouAreHere() {
    return PaintIcon("map-you", [](IconPainter& p) {
        const std::vector<Vec2> wedge{{50, 18}, {62, 70}, {50, 65}, {38, 70}};
        p.Ink(Theme::Ink).Disc({50, 50}, 49).Ink(Color::White).Disc({50, 50}, 44);
        p.Ink(Theme::Sky).Disc({50, 50}, 37).Ink(Color::White).Polygon(wedge, 2);
    });
}

/// The head of an arrow pointing up, with a dark rim to stand out on any ground.
TexturePtr EdgeArrow() {
    return PaintIcon("mark-edge", [](IconPainter& p) {
        const std::vector<Vec2> head{{50, 10}, {88, 78}, {50, 62}, {12, 78}};
        p.Ink(Theme::Ink).Polygon(head, 12).Ink(Color::White).Polygon(head, 2);
    });
}

/// A wedge of light from the middle upwards, the way the camera looks. It lies over the map, so its light is faint and
/// only its sides are bright: lit whole, it washed out the marks ahead of him, and the nearer he came to a station or
/// to his waypoint, the fainter its mark grew.
TexturePtr ViewCone() {
    constexpr float Light = 0.25f, SideLight = 0.9f;  // alpha at his place, of the wedge and of its sides
    return Texture::Generate(96, 96, [](Vec2 uv) {
        const Vec2 out = uv * 2.f - 1.f;
        const float angle = Angle(out, {0, 1});
        const float fill = Light * Clamp01(1 - Length(out));
        const float side = SideLight * InverseLerp(35, 40, angle) * Clamp01(1 - LengthSquared(out));
        return Color::White.WithAlpha(std::max(fill, side) * InverseLerp(44, 40, angle));
    });
}

Template HighlightRing() {
    return {"MapHighlight", [](SceneObject& object) {
                SpriteRenderer& ring = object.SetLayer(Layer::Map).Add<SpriteRenderer>();
                ring.SetMaterial(Materials::Overlay());
                ring.OwnMaterial().Shading = Shading::Pulse;
                ring.Size = Vec2(2.2f * MarkForMiniMap::IconSize);
                ring.SortingOrder = 1;
                object.Add<CircleHighlight>().m_Renderer = ring;
            }};
}

/// The smallest rectangle round the island to the water's edge, with its quay and pier.
Plot Island() {
    const CityPlan& plan = CityPlan::Get();
    Plot island = Plot::Between(plan.Quay.Min, plan.Quay.Max);
    const auto take = [&](Vec2 point) { island = {glm::min(island.Min, point), glm::max(island.Max, point)}; };
    for (const CityPlan::ShoreLine& line : plan.Shore) take(line.At(line.Grass + line.Sand));
    for (const Vec2 corner : {plan.PierHead.Min, plan.PierHead.Max}) take(corner);
    return island;
}

MiniMap& AddMap(SceneObject& root) {
    MiniMap& map = root.AddChild("MiniMap").Add<MiniMap>();
    map.WorldSpace = root.AddChild("WorldSpace", {0, PlaneLevel, 0}, Euler(90, 0, 0)).Add<WorldSpaceForMiniMap>();
    map.WorldSpace->Size = Vec2(CityPlan::WorldSize);
    // It opens on him: from wherever he is on the island, the whole of it is in view, the place he is sent to too.
    // Opened by its button, it is sized for where he stands.
    const Plot island = Island();
    map.FullMapOrthographicSize = MapSizeForTheIsland(island.Min, island.Max);
    // Zoomed all the way in, it comes as close as the corner view, so that what lies a street from him stands apart
    // from his mark.
    map.MinOrthographicSize = map.MiniMapOrthographicSize;
    map.MapTexture = CityMapPicture();
    map.m_HighLightPrefab = HighlightRing();
    map.CornerPicture = std::make_shared<Texture>(280, 280);
    map.FullPicture = std::make_shared<Texture>(int(FullViewSize), int(FullViewSize));

    Camera& camera = map.Object().AddChild("MapCamera", {}, Euler(90, 0, 0)).Add<Camera>();
    camera.Orthographic = true;
    camera.FarClip = -2 * PlaneLevel;
    camera.Backdrop = Backdrop::SolidColor;
    camera.BackgroundColor = Unpack(map.MapTexture->At(0, 0));
    camera.Order = -1;
    map.MiniMapCamera = camera;

    map.UserMark = AddMapMark(root.AddChild("Waypoint"), MapMarks::Waypoint).Object();
    map.UserMark->SetOn(false);
    MarkForMiniMap& hero = AddMapMark(root.AddChild("PlayerMark"), MapMarks::Hero);
    hero.IconImage = YouAreHere();
    map.PlayerMark = hero.Object();
    map.PlayerMark->SetOn(false);

    for (const LandmarkMark& row : LandmarkMarks)
        AddMapMark(root.AddChild("LandmarkMark", CityPlan::Get().At(row.Place).Position), {row.Icon, row.Color, 26});
    return map;
}

Button& AddCornerView(MiniMap& map) {
    SceneObject& corner = Ui::Find("Canvas/Game/Main/Minimap");
    Ui::Box(corner, "Rim", Ui::Fill(-5), Theme::Ink.WithAlpha(0.8f), Image::Round);
    Image& view = Ui::Picture(corner, "Map", Ui::Fill(), map.CornerPicture);
    view.CornerRadius = Image::Round;
    view.BlocksPointer = true;
    map.VisibleAreaImage = Ui::Picture(corner, "VisibleArea", Ui::Sized(190, 190), ViewCone()).Object();
    map.PlayerIcon = Ui::Picture(corner, "PlayerIcon", Ui::Sized(44, 44), HeroArrow()).Object();
    // North is marked on the rim, clear of the map: inside it, the "N" lay over the arrow on the rim of whatever was
    // to the north. Nothing is drawn over the map where an arrow can stand.
    SceneObject& north =
        Ui::Box(corner, "North", Ui::Around(Anchor::Top, {0, 14}, Vec2(30)), Theme::Ink.WithAlpha(0.8f), Image::Round)
            .Object();
    Ui::Label(north, "N", Ui::Fill(), Ui::Hud.OfSize(22));
    Button& button = view.Object().Add<Button>();
    BindKey(button, "Map");
    // Its key sits off the rim at a corner, where it too hides none of them.
    SceneObject& key = *view.Object().FindChild("KeyHint");
    Ui::Put(key, Ui::Around(Anchor::BottomRight, {-26, 26}, key.Find<RectTransform>()->SizeDelta));
    return button;
}

void AddMapPanel(MiniMap& map, Button& opener) {
    const auto [sheet, side] = AddMapSheet(map, "FullMap", "MAP");
    AddLegendLine(side, YouAreHere(), Color::White, "You");
    AddLegendLine(side, MapMarks::QuestStart.Icon, MapMarks::QuestStart.Color, "Mission");
    AddLegendLine(side, MapMarks::QuestTarget.Icon, MapMarks::QuestTarget.Color, "Objective");
    AddLegendLine(side, MapMarks::Waypoint.Icon, MapMarks::Waypoint.Color, "Waypoint");
    AddLegendLine(side, "metro", Color::White, "Metro");
    for (const LandmarkMark& row : LandmarkMarks) AddLegendLine(side, row.Icon, row.Color, row.Meaning);
    Ui::Label(side, "Click or tap to set a waypoint, and again to clear it. Drag to move, scroll or pinch to zoom.",
              Ui::Sized(0, 150), Ui::Note, Anchor::Left);

    Ui::OnClick(opener, [&map, &panel = sheet.Panel] {
        UIGame::Instance->PanelManager->OpenPanel(panel);
        UIGame::Instance->Pause();
        // Just wide enough for the whole island round where he stands, so that it fills as much of the view as it can.
        if (map.Target) {
            const Vec3 him = map.Target->Position();
            map.FullMapOrthographicSize = MapSizeForTheIsland({him.x, him.z}, {him.x, him.z});
        }
        map.ChangeMapSize(true);
    });
    Ui::OnClick(sheet.Close, [&map] {
        map.ChangeMapSize(false);
        UIGame::Instance->BackToGame();
    });
    BindKey(sheet.Close, "Map");
}

template <class View>
View& AddMarkView(SceneObject& object) {
    constexpr float Size = 52;
    Ui::Put(object, Ui::At(Anchor::Center, {}, Vec2(Size)));
    View& view = object.Add<View>();
    view.m_Image = object.Add<Image>();
    view.m_CanvasGroup = object.Add<Group>();
    view.m_EdgeArrow = Ui::Picture(object, "EdgeArrow", Ui::Sized(46, 46), EdgeArrow());
    view.m_EdgeArrowDistance = Size / 2 + 24;
    view.m_EdgeArrow->Object().SetOn(false);
    return view;
}

void AddScreenMarks(Camera& gameCamera) {
    UIMarkManager& marks = Ui::Find("Canvas").Add<UIMarkManager>();
    marks.m_Camera = gameCamera;
    // Nearly the whole view, so that a mark on anything in sight sits on it, and one for what is out of sight keeps to
    // the edge of the screen with its arrow pointing on, the arrow whole on the screen. There it slides along the edge
    // past the HUD.
    marks.m_RectView = {{0.045f, 0.09f}, {0.955f, 0.93f}};
    marks.m_KeepClearOf = {Ui::Find("Canvas/Game")};
    marks.m_MarksData.m_Details = {
        {"Kill", Badge("skull"), Theme::Danger, Vec3(0.8f), {0, 2.4f}},
        {"Pickup", Badge("gift"), Theme::Good, Vec3(0.8f), {0, 1.3f}, 2},
        // As far over the top of a car, such as Bex's open cruiser, as a person's is over his head, so that it reads
        // as on that car and not on what lies beyond it. On a van or the ambulance, it lies on the top of the body.
        {"Vehicle", Badge("car"), Theme::Sky, Vec3(0.9f), {0, 2.0f}, 4},
        // A quest's target goes as he reaches it, so its mark shows however near he comes: hidden within a few
        // metres, a marker just behind him that he had not yet reached was shown by nothing.
        {"Quest", Badge("star"), Theme::Accent, Vec3(1), {0, 2.6f}},
    };
    marks.m_UIMarkSimplePrefab = {"ScreenMark", [](SceneObject& view) { AddMarkView<UIMarkViewBase>(view); }};
    marks.m_MarkParent = Ui::Element(Ui::Find("Canvas/Game"), "Marks");
    marks.m_MarkParent->SetSiblingIndex(0);

    UIMarkView& view = AddMarkView<UIMarkView>(marks.m_MarkParent->AddChild("StaticMark"));
    view.m_DistanceLabel =
        Ui::Label(view.Object(), "", Ui::Around(Anchor::Bottom, {0, -18}, {160, 36}), Ui::Hud.OfSize(26));
    view.m_ColorA = Theme::Accent;
    view.m_ColorB = Color::Hex(0xfff2c4);
    view.m_Curve = [](float time) { return PingPong(time * 2, 1); };
    marks.m_StaticMark = {view, {}, marks.m_MarksData.GetMarkByType("Quest")};
    marks.ActivateStaticMark(false);
}

void AddPathLine(SceneObject& root) {
    SceneObject& object = root.AddChild("PlayerPath");
    LineRenderer& line = object.Add<LineRenderer>();
    line.SetMaterial(EffectMaterials::Strand());
    line.StartWidth = 0.22f;
    line.EndWidth = 0.4f;
    line.StartColor = line.EndColor = Theme::Accent.WithAlpha(0.8f);
    object.Add<PlayerPath>().lineRenderer = line;
}

}  // namespace

MapSheet AddMapSheet(MiniMap& map, std::string name, std::string title) {
    const Ui::Sheet sheet = Ui::Dialog(Ui::Find("Canvas"), std::move(name), std::move(title),
                                       {FullViewSize + SideWidth + 4 * Theme::Margin, 1030});
    Image& view = Ui::Picture(sheet.Body, "MapView", Ui::At(Anchor::Left, {}, Vec2(FullViewSize)), map.FullPicture);
    view.CornerRadius = Theme::ButtonRadius;
    view.BlocksPointer = true;
    view.Object().Add<ZoomPinch>();
    TouchPadForUserMark& taps = view.Object().Add<TouchPadForUserMark>();
    taps.MainRect = view.Frame();
    taps.miniMap = map;
    TouchPad& scroll = view.Object().Add<TouchPad>();
    scroll.HorizontalAxisName = MiniMap::HorizontalScrollAxis;
    scroll.VerticalAxisName = MiniMap::VerticalScrollAxis;
    scroll.Sensitivity = Canvas::ReferenceSize.x / FullViewSize;  // the map stays under the finger
    return {sheet,
            Ui::Column(sheet.Body, "Side", Ui::At(Anchor::Right, {}, {SideWidth, FullViewSize}), Anchor::Top, 8)};
}

float MapSizeForTheIsland(Vec2 lowest, Vec2 highest) {
    constexpr float Margin = 40;  // metres of sea round it, so that its shore stands clear of the frame
    const Plot island = Island();
    const Vec2 reach = glm::max(island.Max - lowest, highest - island.Min);
    return std::max(reach.x, reach.y) + Margin;
}

void AddLegendLine(SceneObject& side, std::string_view icon, Color color, std::string meaning) {
    AddLegendLine(side, Badge(icon), color, std::move(meaning));
}

void AddLegendLine(SceneObject& side, TexturePtr picture, Color color, std::string meaning) {
    SceneObject& line = Ui::Element(side, "Legend", Ui::Sized(0, 56));
    Ui::Picture(line, "Icon", Ui::At(Anchor::Left, {}, Vec2(54)), std::move(picture), color);
    Ui::Label(line, std::move(meaning), Ui::Fill(72, 0, 0, 0), Ui::Body, Anchor::Left);
}

MiniMap& BuildMap(Camera& gameCamera) {
    SceneObject& root = SceneObject::Create("Guidance");
    MiniMap& map = AddMap(root);
    map.GameCamera = gameCamera.Object();
    AddMapPanel(map, AddCornerView(map));
    AddScreenMarks(gameCamera);
    AddPathLine(root);
    return map;
}

}  // namespace game::content
