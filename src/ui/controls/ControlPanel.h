#pragma once

#include "core/Game.h"
#include "ui/controls/Controls.h"

namespace engine {
class Image;
}

namespace game {

class ControlButtonManager;
class JoyPad;
class Joystick;
class PanelAnimator;
class TouchPad;

/// The on-screen controls of one way of getting about. Opening it enables the sticks and pads that belong to it.
class ControlPanel : public Component {
public:
    game::ControlsType ControlsType = game::ControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    game::ControlsType GetPanelType() const { return ControlsType; }
    Ref<PanelAnimator> GetPanelAnimator() const;
};

/// Lives inside another panel, and is never opened by its type.
class SubPanel : public ControlPanel {};

/// The left thumb moves, the right one looks, or aims while it holds the attack button.
struct ThumbControls {
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;

    void EnableThumbs(bool enabled);
};

class SubCharacterPanel : public SubPanel, public ThumbControls {
public:
    void OnOpen() override { EnableThumbs(true); }
    void OnClose() override { EnableThumbs(false); }
};

class CharacterControlPanel : public ControlPanel, public ThumbControls {
public:
    void OnOpen() override { EnableThumbs(true); }
    void OnClose() override { EnableThumbs(false); }
};

class CharacterFlyControlPanel : public CharacterControlPanel {};

/// Shows one of its sub-panels at a time; the first must start open.
class SubPanelsController : public ControlPanel {
public:
    std::vector<Ref<SceneObject>> ControlPanels;

    using ControlPanel::OnOpen;
    void OnOpen(int index);

private:
    int currentPanelIndex = 0;
};

class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override { EnableSticks(true); }
    void OnClose() override { EnableSticks(false); }

private:
    void EnableSticks(bool enabled);
};

/// Keeps its get-out button hidden until the hero has climbed in.
class BoardedControlPanel : public ControlPanel {
public:
    Ref<SceneObject> GetOutButton;
    float GetInAnimationLength = 0;  ///< seconds

    void OnOpen() override;
    void OnClose() override;

private:
    virtual void EnableControls(bool enabled) = 0;
};

class BikeControlPanel : public BoardedControlPanel {
public:
    std::vector<Ref<Joystick>> Joysticks;
    Ref<ControlButtonManager> ButtonManager;

private:
    void EnableControls(bool enabled) override;
};

class TankControlPanel : public BikeControlPanel {
public:
    Ref<Image> ReloadIndicator;

    static TankControlPanel& Instance();

private:
    static inline Ref<TankControlPanel> instance;
};

class MechControlPanel : public BoardedControlPanel, public ThumbControls {
public:
    Ref<Image> ReloadIndicator;
    Ref<SceneObject> RotateRight, RotateLeft;

    static MechControlPanel& Instance();

    void EnableToSideRotationButtons() { ShowRotationButtons(true); }
    void OnClose() override;

private:
    void EnableControls(bool enabled) override { EnableThumbs(enabled); }
    void ShowRotationButtons(bool show);

    static inline Ref<MechControlPanel> instance;
};

class HelicopterControlPanel : public BoardedControlPanel, public ThumbControls {
public:
    Ref<Image> ReloadIndicator;

    HelicopterControlPanel() { GetInAnimationLength = 5; }
    /// Empty in a scene without one.
    static Ref<HelicopterControlPanel> Instance();

private:
    void EnableControls(bool enabled) override { EnableThumbs(enabled); }

    static inline Ref<HelicopterControlPanel> instance;
};

}  // namespace game
