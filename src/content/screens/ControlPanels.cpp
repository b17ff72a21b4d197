#include "content/screens/ControlPanels.h"

#include "content/screens/KeyTable.h"
#include "content/screens/Ui.h"
#include "ui/controls/ControlButtons.h"
#include "ui/controls/ControlPanel.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/MouseCapture.h"
#include "ui/controls/TouchPad.h"

namespace game::content {
namespace {

/// Where a button sits under the right thumb: its middle, from the bottom right corner.
struct Spot {
    float X, Y, Size;

    operator Ui::Place() const { return Ui::Around(Anchor::BottomRight, {-X, Y}, Vec2(Size)); }
};

constexpr Spot Main{175, 175, 170};
constexpr Spot Beside{360, 115, 124}, Diagonal{350, 275, 108}, Above{225, 360, 108}, AboveEdge{90, 340, 108};
constexpr Spot FarLow{505, 100, 96}, FarMiddle{490, 225, 96};
constexpr Spot HighEdge{90, 480, 104}, HighAbove{225, 500, 104}, HighDiagonal{365, 425, 104};
constexpr Spot Doorway{515, 385, 124}, SecondDoorway{650, 290, 112}, ThirdDoorway{500, 540, 112};

constexpr Vec2 StickRest{250, 235};
/// A press moves the wheel so that its rim lies under the finger, up to its radius for a press by the hub and further
/// for a press off the wheel: it rests two radii and a little from the edges, and takes presses within `WheelReach` of
/// its hub either way (a square), so that it stays whole on the screen and below the quest card. Nearer the corner no
/// rim that lies under the finger would keep it whole.
constexpr float WheelSize = 260;
constexpr Vec2 WheelRest{WheelSize + 20, WheelSize + 20};
constexpr float WheelReach = 210;
/// A or D turns the wheel as a hand does, so that a tap at speed moves the car over by a lane rather than onto the
/// pavement, and lets it go quicker, so that the car straightens as soon as the key is up: within the frame in which
/// it is let go from full lock, at 60 frames a second.
constexpr KeyTravel SteeringKeys{.RiseSeconds = 0.33f, .FallSeconds = 0.015f};
constexpr float FadedForKeys = 0.8f;
constexpr float MountSeconds = 1.5f, ClimbSeconds = 2.5f;

// Sticks and pads

SceneObject& TouchArea(SceneObject& panel, std::string name, const Ui::Place& place) {
    Image& area = Ui::Box(panel, std::move(name), place, Color::Clear, 0);
    area.BlocksPointer = true;
    return area.Object();
}

void UseLookAxes(AxisControl& control) {
    control.HorizontalAxisName = "Horizontal_R";
    control.VerticalAxisName = "Vertical_R";
}

TouchPad& AddLookPad(SceneObject& panel) {
    TouchPad& pad = TouchArea(panel, "LookPad", Ui::Fill()).Add<TouchPad>();
    UseLookAxes(pad);
    return pad;
}

/// The corner that the left thumb owns; for the keyboard it shows which keys stand in.
SceneObject& LeftThumbArea(SceneObject& panel, std::string name, AxisOption axes,
                           const Ui::Place& place = {Anchor::BottomLeft, {0.36f, 0.55f}, Anchor::BottomLeft}) {
    SceneObject& hints = Ui::Element(panel, "MoveKeys", Ui::At(Anchor::BottomLeft, {100, 56}, {}));
    const auto hint = [&](Vec2 offset, std::string_view axis, float direction) {
        AddKeyHint(Ui::Element(hints, "Key", Ui::At(Anchor::Center, offset, {})), axis, direction);
    };
    hint({-40, 0}, "Horizontal", -1);
    hint({40, 0}, "Horizontal", 1);
    if (axes == AxisOption::Both) {
        hint({0, 38}, "Vertical", 1);
        hint({0, 0}, "Vertical", -1);
    }

    SceneObject& area = TouchArea(panel, std::move(name), place);
    area.Add<DeviceFade>(1.f, 0.f);
    return area;
}

SceneObject& AddRing(SceneObject& parent, std::string name, const Ui::Place& place) {
    SceneObject& ring = Ui::Box(parent, std::move(name), place, Theme::Ink.WithAlpha(0.25f), Image::Round).Object();
    Ui::Box(ring, "Rim", Ui::Fill(), Color::White.WithAlpha(0.5f), Image::Round).Outline = 3;
    return ring;
}

Joystick& AddStick(SceneObject& panel, AxisOption axes = AxisOption::Both) {
    SceneObject& area = LeftThumbArea(panel, "MoveJoystick", axes);
    Joystick& stick = area.Add<Joystick>();
    stick.AxesToUse = axes;
    stick.Base = AddRing(area, "Base", Ui::Around(Anchor::BottomLeft, StickRest, Vec2(260)));
    stick.Thumb = Ui::Box(area, "Thumb", Ui::Around(Anchor::BottomLeft, StickRest, Vec2(112)),
                          Color::White.WithAlpha(0.75f), Image::Round)
                      .Object();
    return stick;
}

void AddSteeringWheel(SceneObject& panel) {
    SceneObject& area = LeftThumbArea(panel, "SteeringWheel", AxisOption::OnlyHorizontal,
                                      Ui::Around(Anchor::BottomLeft, WheelRest, Vec2(2 * WheelReach)));
    SceneObject& rim = AddRing(area, "Wheel", Ui::Around(Anchor::Center, {}, Vec2(WheelSize)));
    Ui::Picture(rim, "Spokes", Ui::Fill(), Icon("steering"), Color::White.WithAlpha(0.75f));
    Wheel& wheel = area.Add<Wheel>();
    wheel.WheelImage = rim.Find<RectTransform>();
    wheel.MaxMinRotationAngle = 70;
    wheel.WheelMoveSmoothness = 14;
    wheel.ClockwiseIsPositive = true;
    wheel.Keys = SteeringKeys;
}

// Buttons

/// For the keyboard its disc and rim fade, but not its picture nor what is added to it later: a key hint stays solid,
/// so that nothing behind the button (the golden guide line) can tint the hint and make it look switched on, and the
/// picture stays white on a disc still dark enough for it to read over a passer-by's white shirt.
SceneObject& FadingButton(SceneObject& panel, std::string name, std::string_view icon, const Ui::Place& place) {
    SceneObject& button = Ui::HudButton(panel, std::move(name), icon, place).Object();
    for (SceneObject* face : button.Children()) {
        if (face->Name != "Icon") face->Add<DeviceFade>(1.f, FadedForKeys);
    }
    return button;
}

/// Holds the button `input` of `Controls`; its object has that name too, unless one is given.
SceneObject& HeldButton(SceneObject& panel, std::string input, std::string_view icon, const Ui::Place& place,
                        std::string name = {}) {
    SceneObject& button = FadingButton(panel, name.empty() ? input : std::move(name), icon, place);
    AddKeyHint(button, input);
    button.Add<ButtonHandler>().Name = std::move(input);
    return button;
}

/// Appears when there is something to do, so it stands out.
SceneObject& Offered(SceneObject& button) {
    button.FindChild("Rim")->Find<Image>()->Color = Theme::Accent;
    button.SetOn(false);
    return button;
}

SceneObject& OfferButton(SceneObject& panel, std::string name, std::string_view key, std::string_view icon,
                         const Ui::Place& place) {
    Button& button = Ui::HudButton(panel, std::move(name), icon, place);
    BindKey(button, key);
    return Offered(button.Object());
}

void AxisButton(SceneObject& panel, ControlButtonManager& axis, float value, std::string name, std::string_view icon,
                const Ui::Place& place) {
    SceneObject& button = FadingButton(panel, std::move(name), icon, place);
    AddKeyHint(button, axis.AxisName, value);
    button.Add<ButtonOnDown>().OnDownEvents.Add(&axis, [&axis, value] { axis.SetAxis(value); });
    button.Add<ButtonOnUp>().OnUpEvents.Add(&axis, [&axis] { axis.SetAxis(0); });
}

ControlButtonManager& AddAxis(SceneObject& panel, std::string name) {
    ControlButtonManager& axis = panel.Add<ControlButtonManager>();
    axis.AxisName = std::move(name);
    return axis;
}

/// The button that fires and, dragged, aims. It is its own stick's thumb.
JoyPad& AddAttackButton(SceneObject& panel, std::string_view icon, std::vector<std::string> pressed, Spot spot = Main) {
    SceneObject& base = Ui::Element(panel, "AimBase", spot);
    SceneObject& button = HeldButton(panel, "Fire", icon, spot);
    JoyPad& pad = button.Add<JoyPad>();
    UseLookAxes(pad);
    pad.Thumb = button;
    pad.Base = base;
    pad.MovementRange = 80;
    pad.PadControlStyle = ControlStyle::Look;
    pad.JoySensitivityLimit = 0.9f;
    pad.JoySensitivity = 0.002f;
    pad.SetEnabled(false);
    button.Add<LookControlsSwitcher>().InputButtons = std::move(pressed);
    return pad;
}

Image& AddReloadRing(SceneObject& button) {
    Image& ring = Ui::Box(button, "ReloadIndicator", Ui::Fill(-4), Theme::Accent, Image::Round);
    ring.Object().SetSiblingIndex(2);  // under the key hint
    ring.Outline = 9;
    ring.Fill = FillMethod::Radial;
    ring.FillAmount = 0;
    return ring;
}

void AddThumbs(SceneObject& panel, ThumbControls& thumbs, std::string_view attackIcon,
               std::vector<std::string> pressed) {
    thumbs.RotatePad = AddLookPad(panel);
    thumbs.MoveJoystick = AddStick(panel);
    thumbs.AimJoystick = AddAttackButton(panel, attackIcon, std::move(pressed));
}

// Panels

template <class Panel>
Panel& AddPanel(SceneObject& parent, std::string name, ControlsType type) {
    // The aiming pad measures from the bottom right corner.
    SceneObject& object =
        Ui::Element(parent, std::move(name), {Anchor::BottomLeft, Anchor::TopRight, Anchor::BottomRight});
    object.SetOn(false);
    object.Add<PanelAnimator>();
    Panel& panel = object.Add<Panel>();
    panel.ControlsType = type;
    return panel;
}

void AddPowers(SceneObject& panel) {
    SceneObject& row = Ui::Row(panel, "Powers", Ui::At(Anchor::Bottom, {0, 44}, {520, 84}));
    for (const auto& [input, icon] : {std::pair{"Laser", "laser"}, {"Flame", "flame"}}) {
        SceneObject& button = HeldButton(row, input, icon, Ui::Sized(84, 84));
        Ui::Picture(button, "AdHint", Ui::Around(Anchor::TopRight, {-10, -10}, Vec2(36)), Icon("video"), Theme::Accent)
            .Object()
            .SetOn(false);
    }
    for (const auto& [input, icon] :
         {std::pair{"Webthrow", "net"}, {"Ballonthrow", "balloon"}, {"Bubblethrow", "bubble"}}) {
        SceneObject& button = HeldButton(row, input, icon, Ui::Sized(84, 84));
        Ui::Write(Ui::Element(button, "Timer", Ui::TopStrip(30, -32)), "", Ui::Hud.OfSize(24));
    }
}

SceneObject& AddHeroControls(SceneObject& character, std::string name, ControlsType type, std::string_view flyIcon) {
    SubCharacterPanel& sub = AddPanel<SubCharacterPanel>(character, std::move(name), type);
    SceneObject& panel = sub.Object();
    AddThumbs(panel, sub, "fist", {"Aim", "Fire"});
    HeldButton(panel, "Sprint", "sprint", Diagonal);
    HeldButton(panel, "Aim", "aim", Above);
    HeldButton(panel, "ShootRope", "rope", AboveEdge).SetOn(false);
    HeldButton(panel, "Fly", flyIcon, HighEdge).SetOn(false);
    return panel;
}

PanelAnimator& AddCharacterPanel(SceneObject& controls) {
    SubPanelsController& character = AddPanel<SubPanelsController>(controls, "Character", ControlsType::Character);
    SceneObject& ground = AddHeroControls(character.Object(), "OnGroundControls", ControlsType::OnFoot, "fly");
    SceneObject& air = AddHeroControls(character.Object(), "InAirControls", ControlsType::OnFly, "land");
    character.ControlPanels = {ground, air};
    ground.SetOn(true);
    character.Object().SetOn(true);

    HeldButton(ground, "Jump", "jump", Beside);
    HeldButton(ground, "Crouch", "crouch", FarLow);
    HeldButton(ground, "Walk", "walk", FarMiddle);
    AddPowers(ground);
    Offered(HeldButton(ground, "SuperKick", "kick", HighDiagonal));
    Offered(HeldButton(ground, "Action", "transform", Doorway, "Transformation"));
    OfferButton(ground, "TakeDownButton", "TakeDown", "dagger", HighAbove);
    OfferButton(ground, "GetInButton", "GetIn", "car", Doorway);
    OfferButton(ground, "GetInMetroButton", "GetIn", "metro", ThirdDoorway);
    OfferButton(ground, "GetInPropsButton", "GetIn", "skateboard", SecondDoorway);
    OfferButton(ground, "GetOffButton", "GetOut", "exit", SecondDoorway);
    return *character.GetPanelAnimator();
}

/// Returns the get-out button.
SceneObject& AddWaysOut(SceneObject& panel) {
    Offered(HeldButton(panel, "Action", "transform", HighEdge, "Transformation"));
    return OfferButton(panel, "GetOutButton", "GetOut", "exit", HighEdge);
}

ControlButtonManager& AddPedals(SceneObject& panel) {
    ControlButtonManager& pedals = AddAxis(panel, "Vertical");
    AxisButton(panel, pedals, 1, "Gas", "up", Main);
    AxisButton(panel, pedals, -1, "Brake", "down", Beside);
    return pedals;
}

void AddRadio(SceneObject& panel) {
    AxisButton(panel, AddAxis(panel, "Radio"), 1, "Radio", "radio", HighAbove);
}

void AddCarPanel(SceneObject& controls) {
    SceneObject& panel = AddPanel<CarControlPanel>(controls, "Car", ControlsType::Car).Object();
    AddLookPad(panel);
    AddSteeringWheel(panel);
    AddPedals(panel);
    AddRadio(panel);
    AddWaysOut(panel);
}

template <class Panel>
Panel& AddSteeredPanel(SceneObject& controls, std::string name, ControlsType type, float getInSeconds) {
    Panel& panel = AddPanel<Panel>(controls, std::move(name), type);
    AddLookPad(panel.Object());
    panel.Joysticks = {AddStick(panel.Object(), AxisOption::OnlyHorizontal)};
    panel.ButtonManager = AddPedals(panel.Object());
    panel.GetOutButton = AddWaysOut(panel.Object());
    panel.GetInAnimationLength = getInSeconds;
    return panel;
}

SceneObject& AddTwoWheelerPanel(SceneObject& controls, std::string name, ControlsType type) {
    SceneObject& panel = AddSteeredPanel<BikeControlPanel>(controls, std::move(name), type, MountSeconds).Object();
    ControlButtonManager& lean = AddAxis(panel, "Lean");
    AxisButton(panel, lean, -1, "LeanBack", "turn-left", Above);
    AxisButton(panel, lean, 1, "LeanForward", "turn-right", AboveEdge);
    return panel;
}

void AddTankPanel(SceneObject& controls) {
    TankControlPanel& tank = AddSteeredPanel<TankControlPanel>(controls, "Tank", ControlsType::Tank, ClimbSeconds);
    tank.ReloadIndicator = AddReloadRing(AddAttackButton(tank.Object(), "rocket", {"Fire"}, {335, 320, 150}).Object());
    AddRadio(tank.Object());
}

template <class Panel>
Panel& AddGunshipPanel(SceneObject& controls, std::string name, ControlsType type) {
    Panel& panel = AddPanel<Panel>(controls, std::move(name), type);
    AddThumbs(panel.Object(), panel, "ammo", {"Fire"});
    panel.ReloadIndicator = AddReloadRing(HeldButton(panel.Object(), "Fire2", "rocket", Beside));
    panel.GetOutButton = AddWaysOut(panel.Object());
    AddRadio(panel.Object());
    return panel;
}

void AddCopterPanel(SceneObject& controls) {
    SceneObject& panel = AddGunshipPanel<HelicopterControlPanel>(controls, "Copter", ControlsType::Copter).Object();
    ControlButtonManager& lift = AddAxis(panel, "Vertical_Heli");
    AxisButton(panel, lift, 1, "Climb", "up", AboveEdge);
    AxisButton(panel, lift, -1, "Descend", "down", Above);
}

void AddMechPanel(SceneObject& controls) {
    MechControlPanel& mech = AddGunshipPanel<MechControlPanel>(controls, "Mech", ControlsType::Mech);
    mech.GetInAnimationLength = ClimbSeconds;
    mech.RotateLeft = HeldButton(mech.Object(), "TurnLeft", "turn-left", Above);
    mech.RotateRight = HeldButton(mech.Object(), "TurnRight", "turn-right", AboveEdge);
    mech.RotateLeft->SetOn(false);
    mech.RotateRight->SetOn(false);
}

}  // namespace

void BuildControls(SceneObject& parent) {
    SceneObject& controls = Ui::Element(parent, "Controls");
    controls.Add<MenuPanelManager>().FirstOpen = AddCharacterPanel(controls);
    controls.Add<ControlsPanelManager>();
    AddCarPanel(controls);
    AddRadio(AddTwoWheelerPanel(controls, "Moto", ControlsType::Moto));
    HeldButton(AddTwoWheelerPanel(controls, "Bike", ControlsType::Bike), "Jump", "jump", Diagonal);
    AddTankPanel(controls);
    AddCopterPanel(controls);
    AddMechPanel(controls);
}

SceneObject& BuildTutorialControls(SceneObject& parent) {
    SceneObject& panel = Ui::Element(parent, "TutorialControls");
    // Clear of the stick: the tutorial's panel hands a finger to all that lies under it.
    AddLookPad(panel).Object().Find<RectTransform>()->AnchorMin = {0.36f, 0};
    AddStick(panel);
    HeldButton(panel, "Fire", "fist", Main);
    HeldButton(panel, "Jump", "jump", Beside);
    HeldButton(panel, "Sprint", "sprint", Diagonal);
    HeldButton(panel, "ShootRope", "rope", AboveEdge);
    return panel;
}

std::vector<Ref<Button>> ControlButtons(std::string_view name) {
    std::vector<Ref<Button>> buttons = Ui::Find("Canvas/Game/Controls").FindAllBelow<Button>(Search::IncludeOff);
    std::erase_if(buttons, [&](const Ref<Button>& button) { return button->Object().Name != name; });
    return buttons;
}

}  // namespace game::content
