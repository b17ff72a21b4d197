/*
 * Switches the camera, the input preset and the touch layout together, and plays camera effects,
 * from windows of buttons. The windows are built from tables, so a new row there brings its own
 * button. A mode button leads to the virtual `Apply`, where each kind of demonstration does its
 * own preparation before passing the setup on to its base. The managers, the touch controls and
 * the projector are used without a check, so they must exist before the first `Apply`, which comes
 * at start. A separate component feeds the custom preset frame by frame.
 */
#include "camera/kit/demo/Demos.h"

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/input/CursorLocking.h"
#include "camera/kit/demo/DemoCharacters.h"
#include "camera/kit/demo/Enemies.h"
#include "camera/kit/modes/StrategyCameraModes.h"
#include "engine/gui/DevPanel.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Scenes.h"

namespace game::kit {
namespace {

using Layout = MobileControls::Layout;
using Mode = Modes::Type;

// `SetupOf` takes the first row with the wanted mode, so the row with the custom preset must stay
// below the plain RTS one.
constexpr DemoSetup Setups[] = {
    {"Third person", Mode::ThirdPerson, InputPreset::ThirdPerson, Layout::ThirdPerson},
    {"RPG", Mode::RPG, InputPreset::RPG, Layout::RPG},
    {"RTS", Mode::RTS, InputPreset::RTS, Layout::RTS},
    {"Orbit", Mode::Orbit, InputPreset::Orbit, Layout::Orbit},
    {"Look at", Mode::LookAt, InputPreset::ThirdPerson, Layout::ThirdPerson},
    {"Dead", Mode::Dead, InputPreset::Orbit, Layout::Empty},
    {"FPS", Mode::FPS, InputPreset::FPS, Layout::FPS},
    {"Debug", Mode::Debug, InputPreset::Orbit, Layout::Empty},
    {"RTS, custom input", Mode::RTS, InputPreset::Custom, Layout::Empty},
};

template <class Effect>
void Play() {
    EffectManager::Instance()->Create<Effect>()->Play();
}

void PlayExplosion() {
    // The position is set on one call of `Create` and the effect played through another, which
    // relies on both giving the same effect. `FireKick` and `Fall` are set up in the same way.
    EffectManager::Instance()->Create<ExplosionCFX>()->position =
        CameraManager::Instance()->CameraObject().TransformPoint(Axis::Forward);
    Play<ExplosionCFX>();
}

void PlayFireKick() {
    constexpr float Degrees = 4;
    EffectManager::Instance()->Create<FireKick>()->KickAngle = Degrees;
    Play<FireKick>();
}

void PlayFall() {
    constexpr float LandingSpeed = 10;  // m/s
    EffectManager::Instance()->Create<Fall>()->ImpactVelocity = LandingSpeed;
    Play<Fall>();
}

constexpr std::pair<const char*, void (*)()> Effects[] = {
    {"Sprint", Play<SprintShake>},
    {"Stomp", Play<Stomp>},
    {"Explosion", PlayExplosion},
    {"FireKick", PlayFireKick},
    {"Fall", PlayFall},
    {"Yes", Play<Yes>},
    {"No", Play<No>},
    {"Earthquake", Play<Earthquake>},
};

// These are opposite corners, not a corner and a size. The windows stand in one column with 10
// pixels between them: the first ends at 350 and the next begins at 360.
constexpr Rect ModesArea{{10, 10}, {220, 350}};
constexpr Rect EffectsArea{{10, 360}, {220, 490}};
constexpr Rect InputArea{{10, 500}, {220, 580}};
constexpr float SecondColumn = 110;  ///< pixels

/// The modes that stay where the camera is would otherwise start inside the target's head.
void StepBackFromEyes(CameraManager& camera) {
    constexpr Vec3 Back{0, 1.5f, -5};
    const Ref<CameraMode> mode = camera.GetCurrentCameraMode();
    if (!mode || mode->Type() != Mode::FPS) return;
    SceneObject& view = camera.CameraObject();
    // The heading is flattened first, so looking up or down does not change the height or the
    // distance of the step: it is 1.5 up and 5 back.
    view.Translate(LookRotation(Flat(view.Forward())) * Back);
}

}  // namespace

const DemoSetup& Demo::SetupOf(Modes::Type mode) {
    // The result of the search is used unchecked, so `mode` must have a row in `Setups`.
    return *std::ranges::find(Setups, mode, &DemoSetup::Mode);
}

void Demo::OnCreate() {
    // Under a simulated clock the generator is left as it is, since a seed from the time would
    // make such runs differ.
    if (!Clock::IsSimulated()) Random() = RandomSource(Clock::Now().time_since_epoch().count());
}

void Demo::OnStart() {
    Apply(SetupOf(Mode::ThirdPerson));
}

void Demo::Apply(const DemoSetup& setup) {
    CameraManager& camera = *CameraManager::Instance();
    // Must come before `SetMode`, because it looks at the mode that is being left. A change from
    // FPS to FPS needs no step back.
    if (setup.Mode != Mode::FPS) StepBackFromEyes(camera);
    camera.SetMode(setup.Mode);
    InputManager::Instance()->SetInputPreset(setup.Preset);
    // Drops what the former preset left in the slots, so that an old pan or turn does not act on
    // the new mode.
    InputManager::Instance()->ResetInputArray();
    MobileControls::Instance()->LoadLayout(setup.Layout);
    RTSProjector::Instance->Disable();  // the next waypoint shows it
}

void Demo::OnDeveloperPanel() {
    DevPanel::Window(Title(), ModesArea, [this] { DrawModes(); });
    DevPanel::Window("Camera effects", EffectsArea, DrawEffects);
    DevPanel::Window("Input", InputArea, DrawInput);
}

void Demo::DrawModes() {
    int shown = 0;
    for (const DemoSetup& setup : Setups) {
        if (!Offers(setup)) continue;
        // `shown` counts the buttons drawn, not the rows of the table, so a setup that is not
        // offered leaves no gap. The second, fourth and so on join the row of the one before; with
        // five, the last stands alone.
        if (shown++ % 2 == 1) DevPanel::SameRow(SecondColumn);
        if (DevPanel::Button(setup.Label)) Apply(setup);
    }
    DevPanel::Separator();
    DrawExtras();
    DevPanel::Separator();
    for (const auto& [label, scene] : Exits) {
        if (DevPanel::Button(label)) Scenes::Load(scene);
    }
}

void Demo::DrawEffects() {
    int shown = 0;
    for (const auto& [label, play] : Effects) {
        if (shown++ % 2 == 1) DevPanel::SameRow(SecondColumn);
        if (DevPanel::Button(label)) play();
    }
}

void Demo::DrawInput() {
    InputManager& hub = *InputManager::Instance();
    // The toggle writes to `MobileInput` itself, and the touch controls are told only when it
    // reports a change.
    if (DevPanel::Toggle("Touch controls", hub.MobileInput)) MobileControls::Instance()->SetEnabled(hub.MobileInput);

    MoveMethod& method = hub.Object().Find<RPGInput>()->MoveOption;
    bool usesStick = method == MoveMethod::Stick;
    DevPanel::Toggle("RPG walks by stick", usesStick);
    // Written back at each drawing, so a method other than `Stick` becomes `Waypoint`.
    method = usesStick ? MoveMethod::Stick : MoveMethod::Waypoint;
}

bool DemoMain::Offers(const DemoSetup& setup) const {
    return setup.Mode != Mode::Dead && setup.Mode != Mode::FPS && setup.Mode != Mode::Debug &&
           setup.Preset != InputPreset::Custom;
}

void DemoMain::DrawExtras() {
    if (DevPanel::Button("Spawn zombie")) ZombieSpawner::Instance->SpawnZombie();
    if (DevPanel::Button("Spawn worm")) ZombieSpawner::Instance->SpawnWorm();
    if (DevPanel::Button("Spawn hell")) ZombieSpawner::Instance->SpawnHell();
}

void DummyDemo::Apply(const DemoSetup& setup) {
    // Comes before the base's `Apply`, so that the character is there when the mode starts.
    // `Spawner` may be empty, in which case the mode is applied without spawning.
    if (Spawner) Spawner->Spawn();
    EffectManager::Instance()->StopAll();
    Demo::Apply(setup);
    const bool looksWithMouse = setup.Mode == Mode::ThirdPerson || setup.Mode == Mode::FPS;
    // Only the modes that turn with the mouse capture it. With touch controls on, the pointer
    // stays free in these too.
    looksWithMouse && !InputManager::Instance()->MobileInput ? CursorLocking::Lock() : CursorLocking::Unlock();
}

void DummyDemo::DrawExtras() {
    if (DevPanel::Button("Spawn")) Apply(SetupOf(Mode::ThirdPerson));
    DevPanel::SameRow(SecondColumn);
    if (DevPanel::Button("Despawn")) Spawner->Despawn();
}

void MultiplayerDemo::Apply(const DemoSetup& setup) {
    CameraManager& camera = *CameraManager::Instance();
    // After "Select None" there is no target, so the next mode button takes the first player
    // again. `playersParent` needs at least one child for this.
    if (!camera.CameraTarget) camera.SetCameraTarget(playersParent->Child(0));
    DummyDemo::Apply(setup);
}

void MultiplayerDemo::DrawExtras() {
    CameraManager& camera = *CameraManager::Instance();
    for (int i = 0; i < playersParent->ChildCount(); ++i) {
        if (DevPanel::Button(fmt::format("Select Player {}", i + 1))) camera.SetCameraTarget(playersParent->Child(i));
    }
    if (!DevPanel::Button("Select None")) return;
    // Calls the base's version by name, since this class's own would pick a player when there is
    // none. The mode changes before the target is cleared, so the former mode is not left without
    // one.
    DummyDemo::Apply(SetupOf(Mode::RTS));  // a mode that needs no target
    camera.SetCameraTarget(nullptr);
}

void DemoThirdPersonInput::UpdateInput(Inputs& inputs) {
    constexpr float TurnScale = 0.01f;
    // The base fills the slots first; the turn and the reset are then written over its values. A
    // turn of 50 becomes 0.5.
    FPSInput::UpdateInput(inputs);
    SetInput(inputs, InputType::Rotate, InputManager::Instance()->GetInput(InputType::Rotate, Vec2()) * TurnScale);
    SetInput(inputs, InputType::Reset, Keys::IsHeld(Key::R));
}

void TestCustomInput::OnFrame() {
    const Ref<CustomInput> custom = InputManager::Instance()->GetInputPresetCurrent().As<CustomInput>();
    if (!custom) return;
    // Clears the slots in each frame, even with the pointer over a panel, so that a pan or zoom
    // lasts only as long as its input. Under another preset the method has already returned, and
    // that preset's slots stay untouched.
    InputManager::Instance()->ResetInputArray();
    if (DevPanel::HasMouse()) return;
    if (const float wheel = VirtualInput::Axis("Mouse ScrollWheel"); wheel != 0) custom->OnZoom(wheel);
    if (Keys::WentUp(Key::MouseLeft)) custom->OnWaypoint();
    if (Keys::IsHeld(Key::MouseLeft)) custom->OnPan(Mouse::Position());
}

}  // namespace game::kit
