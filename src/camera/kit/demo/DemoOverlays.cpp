/*
 * Draws the fight's overlays and the help window from fields that other code sets. The tally, the
 * health bar and the red flash are each reached through an `Instance`, which is set when the
 * component is created, so callers must wait until then. Drawing only reads these values, except
 * that the flash counts its own time down and the help window changes its own switches. The help
 * text is picked afresh from the input hub and the current camera mode, so it follows a change of
 * either.
 */
#include "camera/kit/demo/DemoOverlays.h"

#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/gui/Graphic.h"
#include "engine/input/Devices.h"
#include "player/damage/HitEntity.h"

namespace game::kit {
namespace {

constexpr Vec2 HelpSize{290, 200};  ///< pixels
constexpr Vec2 EditorSize{450, 480};
constexpr float Margin = 10;

Rect OnScreen(Vec2 position, Vec2 size) {
    return Rect::FromSize(position * App::ScreenSize(), size * App::ScreenSize());
}

// Keeps `size` in pixels, unlike `OnScreen`: on a screen 1920 wide, the help window starts at 1920
// - 10 - 290 = 1620.
Rect AtRightEdge(float top, Vec2 size) {
    return Rect::FromSize({App::ScreenSize().x - Margin - size.x, top}, size);
}

const char* KeysOf(Modes::Type mode) {
    using enum Modes::Type;
    switch (mode) {
        case ThirdPerson:
        case FPS:
            return "W A S D      move\nMouse        look\nShift, Alt   sprint, walk\nRight mouse  aim\nC            "
                   "crouch";
        case RTS:
            return "Left drag    scroll\nW A S D      scroll\nRight click  go there, attack\nWheel, Z X   zoom\n"
                   "Q E, middle  turn";
        case RPG: return "Right mouse  go there, attack\nWheel, Z X   zoom\nQ E, middle  turn";
        case Orbit:
            return "Right drag   orbit\nLeft drag    pan\nW A S D      pan\nWheel        zoom\nR            centre on "
                   "pointer";
        case LookAt: return "W A S D      move; the camera stays";
        case Debug: return "W A S D      fly\nMouse        look, while captured";
        default: return "The camera circles by itself.";
    }
}

const char* GesturesOf(Modes::Type mode) {
    using enum Modes::Type;
    switch (mode) {
        case ThirdPerson:
        case FPS: return "Left half    move\nRight half   look";
        case RTS: return "Drag         scroll\nTap          go there, attack\nPinch        zoom\nTwist        turn";
        case RPG: return "Touch        go there, attack\nPinch        zoom\nTwist        turn";
        case Orbit: return "Drag         pan\nPinch        zoom\nTwist        orbit";
        case LookAt: return "Left half    move; the camera stays";
        // Modes without gestures of their own show their keys, even with touch controls on.
        default: return KeysOf(mode);
    }
}

const char* ControlsOf(Modes::Type mode) {
    const InputManager& hub = *InputManager::Instance();
    // Tested before the mode, because this preset replaces the usual controls of whichever mode
    // runs with it.
    if (hub.InputPreset == InputPreset::Custom) return "Left drag    scroll\nLeft click   go there\nWheel        zoom";
    return hub.MobileInput ? GesturesOf(mode) : KeysOf(mode);
}

}  // namespace

void ZombieHUD::OnDeveloperPanel() {
    DevPanel::Picture(OnScreen(Position, Size), HUD);
    // The font scales with the screen's height alone: a `Size2` of 0.05 gives 54 pixels on a
    // height of 1080.
    DevPanel::Caption(Pos2 * App::ScreenSize(), fmt::format("{}\n\n{}", worms, zombies), Size2 * App::ScreenSize().y,
                      Color::White);
}

void HealthBar::OnDeveloperPanel() {
    DevPanel::Picture(OnScreen(Position, Size), HealthBarEmpty);
    // Drawn second, so that the filled bar lies over the empty one.
    DevPanel::Picture(OnScreen(Position, Size), HealthBarFull, health);
}

void BloodScreenSplash::OnFrame() {
    // `Hit` starts the count again at its full length, and this fades the picture in a straight
    // line. With the defaults, 0.25 s after a hit the alpha is 0.5 * 0.75 = 0.375. `timeout` goes
    // on falling below zero, where the clamp holds the alpha at 0. `FadeoutTimer` must be above
    // zero, since it divides.
    bloodTexture->Color.a = MaxAlpha * Clamp01(timeout / FadeoutTimer);
    timeout -= Time::Delta();
}

void HelpScreen::OnDeveloperPanel() {
    // Read outside the window, so that the key can also bring it back once hidden.
    if (Keys::WentDown(Key::H)) show = !show;
    if (show) DevPanel::Window("Help (H)", AtRightEdge(Margin, HelpSize), [this] { DrawHelp(); });

    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    if (!showLiveGUI || !mode) return;
    // The top is 2 * 10 + 200 = 220, which leaves a margin below the help window's end at 210,
    // whether or not that window is shown.
    DevPanel::Window("Configuration", AtRightEdge(2 * Margin + HelpSize.y, EditorSize),
                     [&] { mode->Configuration()->GUIWindow(); });
}

void HelpScreen::DrawHelp() {
    const CameraManager& camera = *CameraManager::Instance();
    DevPanel::Toggle("Help", show);
    DevPanel::Toggle("Live configuration", showLiveGUI);
    DevPanel::Separator();
    if (const Ref<CameraMode> mode = camera.GetCurrentCameraMode()) DevPanel::Label(ControlsOf(mode->Type()));
    if (InputManager::Instance()->MobileInput && !App::Options().MouseIsFinger) {
        DevPanel::Label("Left button  a finger\nAlt + left   a second, that stays put");
    }
    DevPanel::Label("Tab, Escape  capture, free the mouse");
    // Without a target, or with one that has no `HitEntity`, `player` is null and the hint is left
    // out.
    const Ref<HitEntity> player = camera.CameraTarget ? camera.CameraTarget->Find<HitEntity>() : nullptr;
    if (player && player->IsDead()) DevPanel::Label("Press 'R' to resurect player.");
}

}  // namespace game::kit
