/*
 * Keeps the touch controls on one object, updates them every frame and answers for them by name.
 * OnFrame scans the touches before the controls update in priority order, so queries made after it
 * see this frame's input. GetPan also sets the flag that silences GetZoom and GetRotation, so it
 * has to be called before them for the flag to be current. Deserialize makes a trial run over
 * loose controls before it replaces the live ones.
 */
#include "camera/kit/touch/MobileControls.h"

#include "camera/CameraInstance.h"
#include "camera/CameraManager.h"
#include "core/stored/CorvoSerializier.h"
#include "core/util/EnumNames.h"
#include "core/util/IO.h"
#include "engine/Engine.h"

namespace game::kit {
namespace {

ControlType TypeOf(const BoxedMap& entry) {
    ControlType type{};
    // An entry without a type throws here, while a number outside the enumeration passes the cast
    // and ends in the switch's default branch.
    LayoutEntry{entry, true}.Field("Type", type);
    return type;
}

/// Calls `visit` with a loose control of each entry's kind, and with the entry. Unknown kinds are skipped.
template <class Visit>
void ForEachEntry(const BoxedMap& layout, Visit visit) {
    for (const auto& [key, value] : layout) {
        const auto* entry = value.template As<BoxedMap>();
        if (!entry) throw std::invalid_argument(fmt::format("The layout's \"{}\" is no control", key));
        switch (TypeOf(*entry)) {
            // The loose control mainly carries a static type to `visit`. The trial pass reads the
            // entry into it, which needs no touch processor; the second pass only learns from it
            // which kind to create.
            case ControlType::Stick: visit(Stick(), *entry); break;
            case ControlType::CameraPanel: visit(CameraPanel(), *entry); break;
            case ControlType::Button: visit(Button(), *entry); break;
            case ControlType::Zoom: visit(Zoom(), *entry); break;
            case ControlType::Rotate: visit(Rotate(), *entry); break;
            case ControlType::Pan: visit(Pan(), *entry); break;
            default: break;
        }
    }
}

}  // namespace

Ref<MobileControls> MobileControls::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<MobileControls>("MobileControls");
    return instance;
}

int MobileControls::Priority() const {
    return CameraManager::UpdatePriority - 1;
}

void MobileControls::OnCreate() {
    if (!instance) instance = this;
    // Controls that were already on the object didn't come through Create, so they still lack the
    // touch processor.
    for (const Ref<BaseControl>& control : LiveControls()) control->Init(touchProcessor);
}

void MobileControls::OnFrame() {
    touchProcessor.ScanInput();
    for (const Ref<BaseControl>& control : GetControls()) control->GameUpdate();
}

void MobileControls::OnDeveloperPanel() {
    for (const Ref<BaseControl>& control : GetControls()) {
        if (!control->HideGUI) control->Draw();
    }
}

float MobileControls::GetAxis(std::string_view key) const {
    const Ref<BaseControl> control = TryGetControl(key);
    if (!control) return 0;
    // The first key stands for x and the second for y: a stick made with "Horizontal" and
    // "Vertical" answers the latter with y. If both keys are equal, x wins.
    return key == control->InputKey0 ? control->GetInputAxis().x : control->GetInputAxis().y;
}

bool MobileControls::GetButton(std::string_view key) const {
    // The name is looked up first and the kind is tested afterwards, so another kind of control
    // with the same name and a lower priority number hides the button.
    const Ref<Button> button = TryGetControl(key).As<Button>();
    return button && button->IsPressed();
}

bool MobileControls::GetButtonDown(std::string_view buttonName) const {
    const Ref<Button> button = TryGetControl(buttonName).As<Button>();
    return button && button->State == Button::ButtonState::Begin;
}

bool MobileControls::GetButtonUp(std::string_view buttonName) const {
    const Ref<Button> button = TryGetControl(buttonName).As<Button>();
    // End lasts until the button's next update, which turns it into None, or into Begin for a new
    // press.
    return button && button->State == Button::ButtonState::End;
}

float MobileControls::GetZoom(std::string_view key) const {
    const Ref<Zoom> zoom = TryGetControl(key).As<Zoom>();
    return zoom && zoom->Active && !isPanning ? zoom->ZoomDelta : 0;
}

float MobileControls::GetRotation(std::string_view key) const {
    const Ref<Rotate> rotate = TryGetControl(key).As<Rotate>();
    return rotate && rotate->Active && !isPanning ? rotate->RotateAngle : 0;
}

Vec2 MobileControls::GetPan(std::string_view key) {
    const Ref<Pan> pan = TryGetControl(key).As<Pan>();
    // A key that finds no pan clears the flag too, so zoom and rotation are heard again.
    isPanning = pan && pan->IsPanning();
    return isPanning ? pan->PanPosition : Vec2();
}

Ref<BaseControl> MobileControls::TryGetControl(std::string_view key) const {
    for (const Ref<BaseControl>& control : GetControls()) {
        if (control->InputKey0 == key || control->InputKey1 == key) return control;
    }
    return nullptr;
}

std::vector<Ref<BaseControl>> MobileControls::LiveControls() const {
    auto controls = Object().FindAll<BaseControl>();
    // RemoveControl disables a control at once, though it is destroyed later. This filter keeps it
    // out of updates, look-ups and saved layouts in the meantime.
    std::erase_if(controls, [](const Ref<BaseControl>& control) { return !control->IsEnabled(); });
    return controls;
}

std::vector<Ref<BaseControl>> MobileControls::GetControls() const {
    auto controls = LiveControls();
    // Priorities 1, 0, 1 give the second control, then the first, then the third. TryGetControl
    // relies on this order when two controls share a name.
    std::ranges::stable_sort(controls, {}, [](const Ref<BaseControl>& control) { return control->Priority; });
    return controls;
}

Ref<BaseControl> MobileControls::CreateMasterControl(std::string axis0, std::string axis1, ControlType type,
                                                     ControlSide side) {
    // Tested before anything is removed, so an unsuitable type leaves the side's present control
    // in place.
    if (type != ControlType::Stick && type != ControlType::CameraPanel) return nullptr;
    // Has to precede the assignment of the side below, or the new control would be removed along
    // with the old one.
    RemoveMasterControl(side);
    BaseControl& control = type == ControlType::Stick ? static_cast<BaseControl&>(Create<Stick>(std::move(axis0)))
                                                      : Create<CameraPanel>(std::move(axis0));
    control.Side = side;
    control.InputKey1 = std::move(axis1);
    return control;
}

void MobileControls::RemoveMasterControl(ControlSide side) {
    for (const Ref<BaseControl>& control : LiveControls()) {
        if (control->Side == side) RemoveControl(*control);
    }
}

void MobileControls::RemoveControl(BaseControl& button) {
    if (auto* held = dynamic_cast<Button*>(&button)) held->Reset();  // or its input group would stay off
    button.SetEnabled(false);                                        // it lingers until the end of the frame
    button.Destroy();
}

void MobileControls::DuplicateBasicValues(BaseControl& target, const BaseControl& source) {
    target.Position = source.Position;
    target.Size = source.Size;
}

// Copies place, looks and toggle mode. The names, the input group and the hold settings stay the
// target's own.
void MobileControls::DuplicateButtonValues(Button& target, const Button& source) {
    DuplicateBasicValues(target, source);
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Toggle = source.Toggle;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
}

BoxedMap MobileControls::Serialize() const {
    BoxedMap layout;
    for (const Ref<BaseControl>& control : LiveControls()) {
        // The keys count up from "0" with the size of the map. Loading uses them only in an error
        // message.
        layout.Append(std::to_string(layout.size())) = control->SerializeJSON();
    }
    return layout;
}

void MobileControls::Deserialize(const BoxedMap& dic) {
    // Every entry is read once on its own first, so a malformed layout leaves the old controls rather than half a set.
    ForEachEntry(dic, [](BaseControl&& trial, const BoxedMap& entry) { trial.DeserializeJSON(entry); });

    for (const Ref<BaseControl>& control : LiveControls()) RemoveControl(*control);
    // The pan that set the flag may have just been removed; left on, it would silence zoom and
    // rotation until the next GetPan.
    isPanning = false;
    ForEachEntry(dic, [this]<class Control>(const Control&, const BoxedMap& entry) {
        // The name given here doesn't matter, because the entry's own InputKey0 is read over it.
        Create<Control>("").DeserializeJSON(entry);
    });
}

void MobileControls::LoadLayout(Layout layout) {
    const auto file = App::ShippedDataDir() / "Config/MobileLayouts" / fmt::format("{}Layout.json", EnumName(layout));
    const std::string text = IO::ReadTextFile(file).value_or("");
    // An empty document counts as a missing one. One that parses to something other than a map
    // throws below, before a control is touched.
    if (text.empty()) return;
    const Boxed root = CorvoSerializier::JSONDeserialize(text);
    if (!root.As<BoxedMap>()) throw std::invalid_argument(fmt::format("{} is no layout", file.string()));
    Deserialize(*root.As<BoxedMap>());
}

}  // namespace game::kit
