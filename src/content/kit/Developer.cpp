/*
 * Builds three demonstration scenes for the camera kit, a developer's button that leads to them,
 * and the game's cheat panel. Each scene's builder first makes the figure that the camera follows,
 * then calls BuildDemo, which lays the village, rig, waypoint mark, touch pictures and overlays
 * round it and returns the demo component for the scene's own settings. Registering a scene only
 * hands over its builder. The cheat panel belongs to the game itself, and part of it is left out
 * unless the app is in developer mode.
 */
#include "content/kit/Developer.h"

#include "camera/CameraManager.h"
#include "camera/input/CursorLocking.h"
#include "camera/kit/demo/DemoCharacters.h"
#include "camera/kit/demo/DemoOverlays.h"
#include "camera/kit/demo/Demos.h"
#include "camera/kit/demo/Enemies.h"
#include "camera/kit/modes/FreeCameraModes.h"
#include "camera/kit/modes/KitConfigs.h"
#include "camera/kit/modes/StrategyCameraModes.h"
#include "content/city/plan/CityPlan.h"
#include "content/effects/Effects.h"
#include "content/figures/Looks.h"
#include "content/kit/KitModels.h"
#include "content/people/People.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/CoreServices.h"
#include "content/screens/IconPainter.h"
#include "content/screens/KeyTable.h"
#include "content/screens/Ui.h"
#include "content/weapons/Weapons.h"
#include "core/developer/CheatManager.h"
#include "engine/Engine.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "player/aiming/TargetManager.h"
#include "player/services/PlayerManager.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "weapons/combos/ComboEffects.h"
#include "weapons/effects/HeroEffects.h"

namespace game::content {
namespace {

// These names register the scenes, lead to them from the exits and tell BuildDemo which exit to
// drop, so use the constants and not the text.
constexpr const char* DummyScene = "CameraKit";
constexpr const char* PlayersScene = "CameraKitPlayers";
constexpr const char* FightScene = "CameraKitFight";

/// The demonstrations have no on-screen controls of the game's kind, and mostly a free mouse.
constexpr KeyBinding Always(std::string_view name, Key positive, Key negative = Key::None) {
    return {name, positive, negative, MouseMotion::None, 1, false, false};
}
constexpr KeyBinding Always(std::string_view name, MouseMotion motion, float scale) {
    return {name, Key::None, Key::None, motion, scale, false, false};
}

// Where an entry has two keys, the first drives the axis up and the second down. One button may
// serve two names, as the left one does for "Pan" and "Fire", so something that reads both would
// get them together.
constexpr KeyBinding KitBindings[] = {
    Always("Horizontal", Key::D, Key::A),
    Always("Vertical", Key::W, Key::S),
    Always("Horizontal_R", Key::Right, Key::Left),
    Always("Vertical_R", Key::Up, Key::Down),
    Always("Mouse X", MouseMotion::X, 100),
    Always("Mouse Y", MouseMotion::Y, 100),
    Always("Mouse ScrollWheel", MouseMotion::Wheel, 0.5f),
    Always("Pan", Key::MouseLeft),
    Always("Waypoint", Key::MouseRight),
    Always("RotatePan", Key::MouseMiddle),
    Always("RotateLeft", Key::Q),
    Always("RotateRight", Key::E),
    Always("ZoomIn", Key::Z),
    Always("ZoomOut", Key::X),
    Always("Fire", Key::MouseLeft),
    Always("Aim", Key::MouseRight),
    Always("Jump", Key::Space),
    Always("Sprint", Key::LeftShift),
    Always("Walk", Key::LeftAlt),
};

/// Swaps the game's keys for the kit's while its scene lasts.
class KitKeys : public Component {
    void OnCreate() override { VirtualInput::SetBindings(KitBindings); }
    // Leaving the scene destroys this component. Without the call the menu and the game would go
    // on with the kit's keys.
    void OnDestroy() override { SetUpKeys(); }
};

/// The icon on a disc.
TexturePtr ButtonPicture(std::string_view icon, Color disc) {
    constexpr int Pixels = 128;
    constexpr float IconShare = 0.6f;
    const TexturePtr sign = Icon(icon);
    return Texture::Generate(Pixels, Pixels, [&](Vec2 uv) {
        // Shrinks the icon to the middle 60 %: uv 0.2 maps to 0 and 0.8 to 1. Beyond that the edge
        // pixels repeat, so an icon needs a clear border. The limit of 0.999 keeps the index
        // inside, 127 for a width of 128. The width serves both axes, so the icon must be square.
        const glm::ivec2 at(glm::clamp((uv - 0.5f) / IconShare + 0.5f, 0.f, 0.999f) *
                            static_cast<float>(sign->Width()));
        // Only the icon's alpha counts; its own colours are dropped and it comes out white.
        const Color color = Lerp(disc, Color::White, sign->At(at.x, at.y).a / 255.f);
        // Softens the rim over one pixel: half a pixel inside the circle gives 0.5 * 128 / 128 =
        // half the alpha, a whole pixel or more gives all of it.
        return color.WithAlpha(color.a * Clamp01((0.5f - Length(uv - 0.5f)) * Pixels));
    });
}

void PaintTouchControls() {
    auto& pictures = *kit::BaseControl::MobileResources;
    pictures["StickBase"] = PaintIcon("KitStickBase", [](IconPainter& sheet) {
        sheet.Ink(Theme::Glass).Disc({50, 50}, 48).Ink(Color::White).Ring({50, 50}, 47, 2);
    });
    pictures["StickKnob"] = PaintIcon("KitStickKnob", [](IconPainter& sheet) { sheet.Disc({50, 50}, 48); });
    // Each control gets two pictures, such as "Sprint" and "SprintPressed", which differ only in
    // the colour of the disc.
    for (const auto& [name, icon] : {std::pair("Sprint", "sprint"), {"Crouch", "crouch"}, {"Aim", "aim"}}) {
        pictures[name] = ButtonPicture(icon, Theme::Glass);
        pictures[name + std::string("Pressed")] = ButtonPicture(icon, Theme::Accent);
    }
}

template <class Mode, class Tuning>
void AddMode(SceneObject& rig, std::string name) {
    SceneObject& object = rig.AddChild(std::move(name));
    // The tuning goes on before the mode, so it is already there if the mode looks for it on being
    // created.
    object.Add<Tuning>();
    object.Add<Mode>();
}

void AddPresets(SceneObject& hub) {
    hub.Add<kit::DemoThirdPersonInput>();
    hub.Add<kit::RTSInput>();
    hub.Add<kit::RPGInput>();
    hub.Add<kit::OrbitInput>();
    hub.Add<kit::FPSInput>();
    hub.Add<kit::TestCustomInput>();
}

/// The game's rig with the kit's modes, presets and touch controls.
void BuildKitRig(SceneObject& target) {
    CameraManager& manager = BuildCameraRig(false);
    manager.CameraTarget = target;
    // Starts the camera 4 behind the target and 2.2 above its origin, measured in the target's own
    // space, so it is right whichever way the target faces.
    manager.CameraObject().SetPosition(target.TransformPoint({0, 2.2f, -4}));

    SceneObject& rig = *manager.Object().Parent();
    AddMode<kit::RTSCameraMode, kit::RTSConfig>(rig, "RTS");
    AddMode<kit::RPGCameraMode, kit::RPGConfig>(rig, "RPG");
    AddMode<kit::OrbitCameraMode, kit::OrbitConfig>(rig, "Orbit");
    AddMode<kit::LookAtCameraMode, kit::LookAtConfig>(rig, "LookAt");
    AddMode<kit::FPSCameraMode, kit::FPSConfig>(rig, "FPS");
    AddMode<kit::DebugCameraMode, kit::DebugConfig>(rig, "Debug");
    // The presets go on the "CameraInput" object, which BuildCameraRig must have made by now.
    AddPresets(*rig.FindChild("CameraInput"));
    rig.AddChild("MobileControls").Add<kit::MobileControls>().SetEnabled(false);
    // Puts the manager behind the modes in the order of children. It has to come after the last
    // AddChild, or the later child would end up behind it.
    manager.Object().SetSiblingIndex(rig.ChildCount() - 1);

    CursorLocking& cursor = rig.Add<CursorLocking>();
    cursor.LockKey = Key::Tab;
    cursor.UnlockKey = Key::Escape;
}

void AddWaypointMark() {
    // The quarter turn points the mark's z axis at the ground, so the picture is cast straight
    // down.
    SceneObject& mark = SceneObject::Create("RTSProjector", {}, Euler(90, 0, 0));
    Projector& projector = mark.Add<Projector>();
    projector.Sprite = PaintIcon("KitWaypoint", [](IconPainter& sheet) {
        sheet.Ring({50, 50}, 43, 9).Disc({50, 50}, 9);
    });
    mark.Add<kit::RTSProjector>().projector = projector;
}

template <class Demo>
Demo& BuildDemo(SceneObject& target, std::string_view scene) {
    // The target must exist before this is called, since the rig is placed by it.
    BuildVillage();
    BuildKitRig(target);
    AddWaypointMark();
    PaintTouchControls();

    SceneObject& overlays = SceneObject::Create("Demo");
    // On an object of the scene, so the keys change back when the scene goes.
    overlays.Add<KitKeys>();
    overlays.Add<kit::HelpScreen>();
    Demo& demo = overlays.Add<Demo>();
    demo.Exits = {{"One dummy", DummyScene},
                  {"Several players", PlayersScene},
                  {"Zombie fight", FightScene},
                  {"Back to the menu", "Menu"}};
    // A scene offers no exit to itself: the fight keeps the two other demonstrations and the menu.
    std::erase_if(demo.Exits, [scene](const auto& exit) { return exit.second == scene; });
    return demo;
}

void BuildDummyScene() {
    auto& spawner = SceneObject::Create("SpawnDespawn").Add<kit::SpawnDespawn>();
    spawner.CharacterControllerPrefab = DummyTemplate("Dummy", Looks::Hero());
    // The template is kept beside the copy in use, so that a fresh figure can be made after this
    // one is gone.
    spawner.CharacterControllerCurrent = spawner.CharacterControllerPrefab.Copy();
    BuildDemo<kit::DummyDemo>(*spawner.CharacterControllerCurrent, DummyScene).Spawner = spawner;
}

void BuildPlayersScene() {
    SceneObject& players = SceneObject::Create("Players");
    DummyTemplate("Dummy", Looks::Hero()).Copy({}, {}, players);
    DummyTemplate("PoliceDummy", Looks::Police().front()).Copy({-3, 0, 6}, Euler(0, 150, 0), players);
    DummyTemplate("RobotDummy", Looks::Robots().front()).Copy({3, 0, 8}, Euler(0, 200, 0), players);
    // Child 0 is the copy made first, the hero's dummy at the origin, so the order of the copies
    // above decides whom the camera follows at the start.
    BuildDemo<kit::MultiplayerDemo>(players.Child(0), PlayersScene).playersParent = players;
}

void AddFightOverlays(SceneObject& overlays) {
    auto& bar = overlays.Add<kit::HealthBar>();
    // Shares of the screen: 0.38 + 0.24 / 2 = 0.5, so the bar is centred. A change of width needs
    // a new left edge.
    bar.Position = {0.38f, 0.03f};
    bar.Size = {0.24f, 0.025f};
    // One pixel is enough for a plain colour that is stretched over the bar.
    bar.HealthBarEmpty = Texture::Generate(1, 1, [](Vec2) { return Theme::Glass; });
    bar.HealthBarFull = Texture::Generate(1, 1, [](Vec2) { return Theme::Danger; });

    auto& tally = overlays.Add<kit::ZombieHUD>();
    tally.Position = {0.9f, 0.5f};
    tally.Size = {0.09f, 0.16f};
    tally.Pos2 = {0.955f, 0.526f};
    tally.Size2 = 0.036f;
    // Later shapes cover earlier ones, so the glass panel is painted first and the eyes after the
    // skull.
    tally.HUD = PaintIcon("KitTally", [](IconPainter& sheet) {
        sheet.Ink(Theme::Glass).Box({0, 0}, {100, 100}, 12);
        sheet.Ink(Palette::Rose).Line({{13, 34}, {23, 22}, {34, 34}, {45, 22}}, 9);
        sheet.Ink(Palette::LightLeaf).Disc({29, 69}, 15).Box({21, 76}, {37, 89}, 3);
        sheet.Ink(Theme::Ink).Disc({23, 69}, 4).Disc({35, 69}, 4);
    });

    // Fully clear to begin with, so nothing shows until the splash raises its alpha.
    overlays.Add<kit::BloodScreenSplash>().bloodTexture =
        Ui::Box(Ui::MakeCanvas(), "Blood", Ui::Fill(), Palette::Blood.WithAlpha(0), 0);
}

void AddUndead() {
    auto& spawner = SceneObject::Create("ZombieSpawner", VillagePond).Add<kit::ZombieSpawner>();
    spawner.ZombiePrefab = ZombieTemplate();
    spawner.WormPrefab = WormTemplate();
    // One zombie and one worm stand there from the start, apart from those that the spawner makes
    // from the same templates.
    spawner.ZombiePrefab.Copy({-3, 0, 13}, Euler(0, 180, 0));
    spawner.WormPrefab.Copy(VillagePond, Euler(0, 180, 0));

    SceneObject& sparks = SceneObject::Create("SparksSFX");
    Effects::Sparks(sparks);
    sparks.Add<kit::SparksSFX>();
    SceneObject& spray = SceneObject::Create("WaterSpraySFX");
    Effects::Splash(spray);
    spray.Add<kit::WaterSpraySFX>();
}

void BuildFightScene() {
    // The services and the factions come before the survivor is copied, so that the figures find
    // them in place.
    BuildCoreServices();
    BuildFactions();
    // The demo shares its object with the keys and the help screen, and the fight's own overlays
    // join them there.
    SceneObject& overlays = BuildDemo<kit::DemoMain>(SurvivorTemplate().Copy(), FightScene).Object();
    AddWeaponServices();
    SceneObject::FindInScene<SpeedEffect>(Search::IncludeOff)->Object().SetOn(false);  // it goes by the hero
    TargetManager& shots = overlays.Add<TargetManager>();
    shots.ShootingLayerMask = Layer::Scenery | MaskOf({Layer::Character});
    shots.SetEnabled(false);  // it casts the shots, but there is no hero to aim for
    AddFightOverlays(overlays);
    AddUndead();
}

/// A post by the hospital, for tuning weapons: the log tells the damage that it takes.
void AddPracticeTarget() {
    // The middle lies at half the height, 0.9, so the post stands on the ground. Mesh and collider
    // both use these values and so stay in line.
    constexpr Vec3 Size{0.6f, 1.8f, 0.6f}, Middle{0, Size.y / 2, 0};
    SceneObject& post = SceneObject::Create("Practice target", CityPlan::Get().At(Landmark::Hospital).At({3, 0, 2}));
    // On the layer of characters, so that shots meant for people meet it too.
    AddMesh(post.SetLayer(Layer::Character), MeshBuilder().Paint(Palette::Orange).BevelBox(Middle, Size, 0.1f).Build());
    DPSMeter& meter = post.Add<DPSMeter>();
    meter.MainCollider = post.Add<BoxCollider>(Size, Middle);
}

}  // namespace

// The scenes must be registered before the button, or an exit of a demo, loads one of them by
// name.
void RegisterCameraKitScenes() {
    Scenes::Register(DummyScene, BuildDummyScene);
    Scenes::Register(PlayersScene, BuildPlayersScene);
    Scenes::Register(FightScene, BuildFightScene);
}

void AddCameraKitButton() {
    if (!App::IsDeveloper()) return;
    const Ui::Place belowPurse = Ui::At(Anchor::TopRight, {-Theme::Margin, -120}, {330, 84});
    Button& button = Ui::TextButton(Ui::Find("Canvas/Home"), "Camera kit", belowPurse, Ui::Tone::Plain, "video");
    Ui::OnClick(button, [] { Scenes::Load(DummyScene); });
}

void BuildCheats() {
    SceneObject& object = SceneObject::Create("CheatManager");
    CheatManager& cheats = object.Add<CheatManager>();
    cheats.cheatPanel = object.AddChild("CheatPanel");
    CheatPanel& panel = cheats.cheatPanel->Add<CheatPanel>();
    panel.Cheats = cheats;
    panel.Tests = cheats.cheatPanel->Add<TestsHelper>();
    // From here on for developers only. For others the panel's Switch stays unset, so code that
    // uses it must allow for that.
    if (!App::IsDeveloper()) return;
    AddPracticeTarget();
    panel.Switch = cheats.cheatPanel->Add<PlayerSwitchTest>();
    // The prefab is borrowed from a shop item already in the scene, which may be switched off.
    // That item must therefore be built before the cheats.
    panel.Switch->NewPlayerPref = SceneObject::FindInScene<GameItemPlayerChanger>(Search::IncludeOff)->NewPlayerPrefab;
}

}  // namespace game::content
