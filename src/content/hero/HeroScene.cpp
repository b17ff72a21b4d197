/*
 * Places the hero in the city and connects him to the camera, the player services and the screens.
 * BuildHero creates the hero and a "PlayerServices" object that carries aiming, death and
 * interaction. BuildHeroScreens then finds those objects in the scene and hands them their bars,
 * buttons, crosshair and death screen. It must therefore run after BuildHero, and after the canvas
 * whose elements it looks up by path.
 */
#include "content/hero/HeroScene.h"

#include "camera/CameraManager.h"
#include "content/city/plan/CityPlan.h"
#include "content/hero/Hero.h"
#include "content/screens/CommonScreens.h"
#include "content/strikes/Strikes.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/progress/LevelManager.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "player/stats/CharacterStatDisplay.h"
#include "ui/hud/UIGame.h"

namespace game::content {
namespace {

constexpr LayerMask Solid = Layer::Scenery | MaskOf({Layer::SmallDynamic, Layer::BigDynamic});
constexpr std::string_view OnGroundControls = "Canvas/Game/Controls/Character/OnGroundControls";

/// Nothing is on yet while the scene is being built.
template <class T>
T& Built() {
    // The result is dereferenced at once, so a T must already be in the scene.
    return *SceneObject::FindInScene<T>(Search::IncludeOff);
}

// Takes the landmark's own facing, unlike RescueAt, which works one out.
SceneObject& PointAt(SceneObject& parent, std::string name, Landmark landmark) {
    const Spot& spot = CityPlan::Get().At(landmark);
    return parent.AddChild(std::move(name), spot.Position, spot.Rotation());
}

/// Brought out of the sea, he faces the island, so that a player still holding W walks up the shore and not back in.
SceneObject& RescueAt(SceneObject& parent, Landmark shore) {
    const Vec3 at = CityPlan::Get().At(shore).Position;
    // The island lies round the world's origin, so the negated position points inland: from x 300,
    // z -400 he looks towards x -300, z 400. A landmark at the origin itself would give no
    // direction.
    return parent.AddChild("Rescue", at, LookRotation(Flat(-at)));
}

void AddDeath(SceneObject& services) {
    PlayerDieManager& death = services.Add<PlayerDieManager>();
    death.BlackScreenLevel = 1;
    death.FadeSpeed = 0.01f;  // slow enough to see him fall
    death.DeadMessage = "GROUNDED";
    death.TextTypingDelay = 0.09f;
    death.HospitalRessurectPoint = PointAt(services, "Revival", Landmark::Hospital);
    death.PoliceRessurectPoint = PointAt(services, "Release", Landmark::PoliceStation);
    // Not at the harbour: the docks are the yakuza's, who walk the whole quay and fall on him as he gets up. Whoever
    // drowns off them is brought round to the town's shore.
    for (const Landmark shore : {Landmark::Beach, Landmark::Lighthouse}) {
        death.Ports.push_back(RescueAt(services, shore));
    }
    services.Add<PlayerKiller>();
}

void AddAiming(SceneObject& services) {
    TargetManager& targets = services.Add<TargetManager>();
    // Aiming and shooting use different masks on purpose. Aim can settle on the sensors and halos
    // round a character, which the shooting mask does not add, while ragdolls and small loose
    // objects are added for shots but not for aim.
    targets.AimingLayerMask =
        Layer::Scenery | MaskOf({Layer::Character, Layer::BigDynamic, Layer::CharacterSensor, Layer::AimHalo});
    targets.ShootingLayerMask = Solid | MaskOf({Layer::Character, Layer::Ragdoll});
    targets.HumanoidWeaponHoldPosition = {0, 1.4f, 0};
    targets.CrosshairColor = Color::White.WithAlpha(0.7f);
    targets.autoAimPositioningSpeed = 12;
    targets.aimingUpdateRate = 0.1f;
}

// `name` must be a child of the main game panel. The blink frame starts fully transparent, so
// nothing shows until its alpha is raised.
StatBar& AddStatBar(std::string_view name) {
    SceneObject& slider = *Ui::Find("Canvas/Game/Main").FindChild(name);
    StatBar& bar = slider.Add<StatBar>();
    bar.blinkingImage = Ui::Box(slider, "Blink", Ui::Fill(-3), Color::White.WithAlpha(0), Image::Round);
    bar.blinkingImage->Outline = 5;
    return bar;
}

void LinkButtons(AnimationController& motor, PlayerInteractionsManager& interactions) {
    const SceneObject& ground = Ui::Find(OnGroundControls);
    // Found through the shared parent, so the two sets of controls have to stay siblings.
    const SceneObject& air = *ground.Parent()->FindChild("InAirControls");
    motor.SprintButton = ground.FindChild("Sprint");
    // Rope and flight have a button in each set, since he can use them both standing and in the
    // air; sprinting has one on the ground alone.
    motor.ShootRopeButtons = {ground.FindChild("ShootRope"), air.FindChild("ShootRope")};
    motor.FlyInputs = {ground.FindChild("Fly"), air.FindChild("Fly")};
    interactions.GetInMetroButton = ground.FindChild("GetInMetroButton");
    interactions.GetInPropsButton = ground.FindChild("GetInPropsButton");
}

void LinkCrosshair(TargetManager& targets) {
    SceneObject& main = Ui::Find("Canvas/Game/Main");
    targets.CrosshairImage = main.FindChild("Crosshair")->Find<Image>();
    // Has no size, as it marks a point and shows nothing.
    targets.CrosshairStart = Ui::Element(main, "CrosshairStart", Ui::Sized(0, 0));
    targets.AutoAimToggle = Ui::Switch(SettingsRow("Auto-aim"), "AutoAim");
}

// Fills the manager's own links through the reference. Panel and black screen start out clear, so
// they hide nothing while he lives.
void AddDeathScreen(PlayerDieManager::UILinks& links) {
    links.MenuManager = Built<UIGame>().PanelManager;
    links.DeadPanel = Ui::Cover(Ui::Find("Canvas"), "Dead", Color::Clear);
    SceneObject& panel = links.DeadPanel->Object();
    // Added before the message, so that the text lies over the black and not under it.
    links.BlackScreen = Ui::Box(panel, "BlackScreen", Ui::Fill(), Color::Clear, 0);
    links.DeadMessageText = Ui::Label(panel, "", Ui::Sized(1400, 220), Ui::Title.OfSize(150).In(Theme::Danger));
}

}  // namespace

void BuildHero() {
    const Spot& hospital = CityPlan::Get().At(Landmark::Hospital);
    // A start left by the previous life wins; without one he begins at the hospital, facing the
    // way that landmark faces.
    const auto [position, rotation] =
        PlayerDieManager::TakeNextLifeStart().value_or(PlayerDieManager::Place{hospital.Position, hospital.Rotation()});
    SceneObject& hero = HeroTemplate().Copy(position, rotation);
    CameraManager& camera = Built<CameraManager>();
    camera.CameraTarget = hero;
    // Starts the camera 4 behind him and 2.2 up, turned with him: at (10, 0, 20) with no rotation
    // it stands at (10, 2.2, 16).
    camera.CameraObject().SetPose(position + rotation * Vec3(0, 2.2f, -4), rotation);

    SceneObject& services = SceneObject::Create("PlayerServices");
    services.Add<LevelManager>();
    services.Add<PlayerInteractionsManager>();
    PlayerManager& players = services.Add<PlayerManager>();
    players.PlayerSignlineMask = MaskOf({Layer::ComplexStaticObject, Layer::Roof});
    players.PlayerSignlineRadius = 60;
    AddAiming(services);
    AddDeath(services);
}

void BuildHeroScreens() {
    Player& player = Built<Player>();
    // The bars are made here because the player exists before the screens do.
    player.Health.StatDisplay = AddStatBar("Health");
    player.stats.stamina.StatDisplay = AddStatBar("Stamina");
    LinkButtons(Built<AnimationController>(), Built<PlayerInteractionsManager>());
    BuildStrikes(player.Object());
    LinkCrosshair(Built<TargetManager>());
    AddDeathScreen(Built<PlayerDieManager>().Links);
}

}  // namespace game::content
