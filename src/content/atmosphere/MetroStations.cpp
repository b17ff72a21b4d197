/*
 * Builds the metro: the stations with their stairs, signs and cutscenes, the screen with the map
 * and the list, and the links between them. BuildMetro makes the manager first, since the buttons,
 * the panel and the stations are all tied to it, then adds a station and a line in the list for
 * each entry of the city plan. The framing of the map goes on and off with its screen, and puts
 * the marks' layers back afterwards. Stations are built in their own space, so the same places
 * serve them whichever way their stairs face.
 */
#include "content/atmosphere/Atmosphere.h"

#include "content/city/plan/CityPlan.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/map/MapMarks.h"
#include "content/map/MapScreens.h"
#include "content/screens/ControlPanels.h"
#include "content/sounds/SoundObjects.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "ui/map/MiniMap.h"
#include "world/cutscenes/CutsceneSteps.h"
#include "world/metro/Metro.h"
#include "world/metro/MetroPanel.h"
#include "world/visuals/MaterialAnimators.h"
#include "world/visuals/ParticleComponents.h"
#include "world/visuals/Rotators.h"

namespace game::content {
namespace {

// Places are in a station's space: from the top of the stairs, with z down them.
constexpr float EndWall = MetroStation::StairsLength + MetroStation::LandingLength;
// On the landing's floor, 1.2 short of the end wall; the walk down is headed here.
constexpr Vec3 Landing{0, -MetroStation::Depth, EndWall - 1.2f};
constexpr Vec3 LowerStairs{0, -2.3f, 5.5f};
// Less than zero in z, so out in front of the top step. The walk up is headed here, and the death
// box begins here.
constexpr Vec3 Street{0, 0, -4.2f};
// Beyond the end wall and above the street, so one place serves the shots of both ways, down and
// up.
constexpr Vec3 Viewpoint{1.2f, 2.2f, EndWall + 0.6f};

/// Frames the metro's map while it shows: the whole island in the middle and filling the view, wherever the trip
/// starts, and the stations, which are what is tapped, over the waypoint and the hero's own mark.
class MetroMapFraming : public Component {
public:
    Ref<MiniMap> Map;

private:
    static constexpr float OnTop = 11;  ///< over every other mark, whose layers go up to 10

    void OnSwitchedOn() override {
        const Vec3 middle = Flat(Map->WorldSpace->Object().Position());
        Map->Object().SetPosition(middle);
        Map->MiniMapCamera->OrthographicSize = MapSizeForTheIsland({middle.x, middle.z}, {middle.x, middle.z});
        // Filled afresh at each opening: entries left from the last one would spoil the pairing
        // with the metros by index.
        restLayers.clear();
        for (const Ref<Metro>& metro : MetroManager::Instance().Metros) {
            // The layer has to be read before it is raised, or 11 would be what is put back.
            restLayers.push_back(metro->MetroMark->SortLayer);
            metro->MetroMark->SetSortLayer(OnTop);
        }
    }

    void OnSwitchedOff() override {
        // The scene may be going, with the panel open.
        if (!MetroManager::InstanceExists()) return;
        const std::vector<Ref<Metro>>& metros = MetroManager::Instance().Metros;
        // Stops at the shorter list, so a station without a saved layer keeps the one it has, and
        // with nothing saved nothing is touched.
        for (size_t i = 0; i < std::min(metros.size(), restLayers.size()); ++i)
            metros[i]->MetroMark->SetSortLayer(restLayers[i]);
    }

    std::vector<float> restLayers;
};

/// Each step has an object of its own, which also marks its place.
CutscenePlayerMoveToPoint& AddWalk(SceneObject& cutscene, Vec3 goal) {
    auto& walk = cutscene.AddChild("Walk", goal).Add<CutscenePlayerMoveToPoint>();
    // The goal is the very object the step sits on, so moving that object moves the goal.
    walk.EndPosition = walk.Object();
    walk.MoveSpeed = 0.75f;
    walk.DistanceToPoint = 1;
    walk.IsMainAction = true;
    return walk;
}

CustscenCameraControl& AddShot(SceneObject& cutscene) {
    auto& shot = cutscene.AddChild("Shot", Viewpoint).Add<CustscenCameraControl>();
    shot.CameraPosition = shot.Object();
    shot.CameraMode = {"WatchingCamera", [](SceneObject& mode) { mode.Add<WatchingCameraMode>(); }};
    return shot;
}

// Goes dark with a fromAlpha of 0 and clears with 1, as the end is 1 minus the start. A value
// between them gives only part of a fade, and one half gives none.
AnimatePanel& AddFade(SceneObject& cutscene, float fromAlpha, float seconds) {
    auto& fade = cutscene.AddChild("Fade").Add<AnimatePanel>();
    fade.StartColor = Theme::Ink.WithAlpha(fromAlpha);
    fade.EndColor = Theme::Ink.WithAlpha(1 - fromAlpha);
    fade.TimeOut = seconds;
    // Falls with the square of the time: half a second gives 9 / 0.25 = 36, a whole one gives 9.
    // The time must not be zero.
    fade.Speed = 9 / Square(seconds);  // all but a hundredth of the way
    return fade;
}

void AddCutscenes(Metro& metro) {
    SceneObject& down = metro.Object().AddChild("WayDown");
    AnimatePanel& fadeOut = AddFade(down, 0, 0.5f);
    // The dark scene has no walk in it, so the fade is its main action. On the way up the walk has
    // that part, and the fade only runs beside it.
    fadeOut.IsMainAction = true;
    metro.MainEnterCutsceneManager = down.Add<CutsceneManager>();
    // First he walks to the landing, then the picture goes dark. Each scene has a shot object of
    // its own, but both stand at the same viewpoint.
    metro.MainEnterCutsceneManager->Scenes = {{"Stairs", {AddWalk(down, Landing), AddShot(down)}, true, 15},
                                              {"Dark", {fadeOut, AddShot(down)}, true}};

    SceneObject& up = metro.Object().AddChild("WayUp");
    metro.MainExitCutsceneManager = up.Add<CutsceneManager>();
    metro.MainExitCutsceneManager->Scenes = {{"Stairs", {AddWalk(up, Street), AddFade(up, 1, 1), AddShot(up)}, true}};
}

/// The train pulls away: its sound, its light in the tunnel's mouth and a gust of dust.
SceneObject& AddArrivalEffect(SceneObject& station) {
    SceneObject& effect = station.AddChild("Departure", {0, 1.2f - MetroStation::Depth, EndWall - 0.1f});
    AudioSource& train = AddGameSound(effect, 0.8f);
    train.Clip = Clip(Sfx::MetroRide);
    train.PlayOnSwitchOn = true;
    SpriteRenderer& glow = effect.Add<SpriteRenderer>();
    // A copy, so that changing the alpha of this glow leaves whatever else uses the shared halo as
    // it is.
    glow.SetMaterial(std::make_shared<Material>(*EffectMaterials::Halo()));
    glow.Tint = Palette::LampLight;
    glow.Size = Vec2(2.6f);
    effect.Add<MaterialAlphaControl>();
    SceneObject& gust = Effects::AddLayer(effect, "Gust", EffectMaterials::Puff(),
                                          {.Loops = true,
                                           .PerSecond = 14,
                                           .Lifetime = {1, 1.6f},
                                           .Speed = {2, 4},
                                           .Spread = 25,
                                           .Direction = Axis::Back,
                                           .Gravity = -1.5f,
                                           .Size = {0.5f, 0.9f},
                                           .Growth = 2.5f,
                                           .Colors = {Palette::Dust.WithAlpha(0.25f), Palette::Dust.WithAlpha(0)}})
                            .Object();
    gust.Add<FadeOutParticles>();
    gust.Add<EffectsParticleSystemScaler>();
    // Lasts as long as the sound, so the clip has to be set before this line.
    effect.Add<DelayedDisableObject>().Delay = train.Clip->Length;
    // Off until a departure: switching it on starts the sound, and the delay then puts it away for
    // the next time.
    effect.SetOn(false);
    return effect;
}

Metro& AddStation(SceneObject& parent, const MetroStation& plan) {
    SceneObject& station = parent.AddChild(plan.Name + " Station", plan.Entrance.Position, plan.Entrance.Rotation());
    Metro& metro = station.Add<Metro>();
    // Turned round, because z runs down the stairs and he arrives facing up them.
    metro.EnterPoint = station.AddChild("Arrival", LowerStairs, Euler(0, 180, 0));
    // Takes in the whole way: from the landing's floor to 2 above the street, and from the street
    // end of the walk to the end wall.
    metro.DeathBox = {{-MetroStation::Width / 2, -MetroStation::Depth, Street.z},
                      {MetroStation::Width / 2, 2, EndWall}};
    metro.ArrivalEffect = AddArrivalEffect(station);
    AddCutscenes(metro);

    SpriteRenderer& sign = station.AddChild("Roundel", {0, 5.5f, 0.2f}).Add<SpriteRenderer>();
    sign.Object().SetRotation(Euler(0, 180, 0));
    sign.Sprite = Badge("metro");
    sign.Size = Vec2(1.7f);
    sign.Object().Add<Billboard>();

    metro.MetroMark = station.Add<MetroMarkForMiniMap>();
    // Station and mark refer to each other. The list's buttons call the mark, so it must be there
    // before the station is returned.
    metro.MetroMark->MainMetro = metro;
    Dress(*metro.MetroMark, {"metro", Color::White, 26, 4});

    // The hero's sensor reaches 3 m: it meets the second from the foot of the stairs, and never from the street.
    station.SetLayer(Layer::Pickup);
    station.Add<BoxCollider>(Vec3(2, 2, 0.2f), Vec3(0, 1, 0)).SetTrigger();
    // A low strip resting on the landing: 0.4 high with its centre 0.2 above the floor, and 0.6
    // beyond the place the walk down is headed for.
    station.Add<BoxCollider>(Vec3(MetroStation::Width, 0.4f, 0.2f), Vec3(0, 0.2f - MetroStation::Depth, EndWall - 0.6f))
        .SetTrigger();
    return metro;
}

void AddCutscenePanel(SceneObject& canvas) {
    CutscenePanel& panel = canvas.Add<CutscenePanel>();
    panel.MenuManager = canvas.Find<MenuPanelManager>();
    // Needs the menu manager from the line before, whose first panel is taken as the main one.
    panel.mainAnimator = panel.MenuManager->FirstOpen;
    panel.CutsceneAnimator = Ui::Cover(canvas, "Cutscene", Color::Clear);
    SceneObject& screen = panel.CutsceneAnimator->Object();
    // The veil is the image of the cover itself; the two bars are separate objects inside it.
    panel.Veil = screen.Find<Image>();
    for (const Ui::Place& bar : {Ui::TopStrip(110), Ui::BottomStrip(110)}) Ui::Box(screen, "Bar", bar, Theme::Ink, 0);
}

/// A station's line in the list, greyed out at the station he is at: there is nowhere to ride to there.
class StationChoice : public Component {
public:
    Ref<Metro> Station;
    Ref<Button> Choose;

private:
    // Asked on every frame, since the lines are built once while the current station changes with
    // each ride.
    void OnFrame() override { Choose->Interactable = MetroManager::Instance().CurrentMetro != Station; }
};

MetroPanel& AddMetroPanel(const Ui::Sheet& sheet) {
    SceneObject& screen = sheet.Panel.Object();
    screen.Find<Image>()->Color = Theme::Ink;
    MetroPanel& panel = screen.Add<MetroPanel>();
    panel.MetroPaneleAnimator = sheet.Panel;
    // Looked up on the sheet's parent, so the sheet must already have its place in the tree.
    panel.MenuManager = screen.Parent()->Find<MenuPanelManager>();
    panel.MenuMapSprite = panel.MetroMapSprite = Badge("metro");
    panel.NormalScale = 1.25f;
    panel.AnimationSettings = {1.5f, MetroMarkForMiniMap::SelectedColor, Color::Hex(0xb8ffc4), 1.2f};
    return panel;
}

}  // namespace

void BuildMetro(MiniMap& map) {
    MetroManager& manager = SceneObject::Create("Metro").Add<MetroManager>();
    // Several buttons may share this name, and each of them gets the handler.
    for (const Ref<Button>& button : ControlButtons("GetInMetroButton"))
        button->Clicked.Add(&manager, &MetroManager::GetInMetro);
    AddCutscenePanel(Ui::Find("Canvas"));

    const auto [sheet, side] = AddMapSheet(map, "MetroMap", "METRO");
    manager.MetroPanel = AddMetroPanel(sheet);
    // Sits on the sheet's own object, so that it is switched on and off together with the sheet.
    sheet.Panel.Object().Add<MetroMapFraming>().Map = map;
    sheet.Close.Clicked.Add(&manager, &MetroManager::ExitMetro);
    AddLegendLine(side, "metro", MetroMarkForMiniMap::CurrentColor, "You are here");
    AddLegendLine(side, "metro", MetroMarkForMiniMap::SelectedColor, "Destination");
    Ui::Label(side, "Tap a station to choose it, and again to ride there.", Ui::Sized(0, 110), Ui::Note, Anchor::Left);
    for (const MetroStation& plan : CityPlan::Get().MetroStations) {
        Metro& metro = AddStation(manager.Object(), plan);
        Button& choose = Ui::TextButton(side, plan.Name, Ui::Sized(0));
        // The line calls its station's mark, so that the choice is kept in one place for both the
        // list and the map.
        choose.Clicked.Add(&*metro.MetroMark, &MetroMarkForMiniMap::MarckOnClick);
        StationChoice& choice = choose.Object().Add<StationChoice>();
        choice.Station = metro;
        choice.Choose = choose;
    }
}

}  // namespace game::content
