#pragma once

#include "camera/kit/touch/TouchControls.h"

namespace game::kit {

/// Runs the camera kit's touch controls, which are components on its object, and answers for them by name. A name that
/// no control of the right kind carries reads as zero.
class MobileControls : public Component {
public:
    enum class Layout { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };

    /// Made under the camera root if there is none.
    static Ref<MobileControls> Instance();

    float GetAxis(std::string_view key) const;
    bool GetButton(std::string_view key) const;
    bool GetButtonDown(std::string_view buttonName) const;
    bool GetButtonUp(std::string_view buttonName) const;
    /// These two are silent while the latest `GetPan` has reported a pan.
    float GetZoom(std::string_view key) const;
    float GetRotation(std::string_view key) const;
    Vec2 GetPan(std::string_view key);

    /// Empty if no control has that name.
    Ref<BaseControl> TryGetControl(std::string_view key) const;
    /// By priority, then in the order added.
    std::vector<Ref<BaseControl>> GetControls() const;

    Button& CreateButton(std::string btnName) { return Create<Button>(std::move(btnName)); }
    Zoom& CreateZoom(std::string btnName) { return Create<Zoom>(std::move(btnName)); }
    Rotate& CreateRotation(std::string btnName) { return Create<Rotate>(std::move(btnName)); }
    Pan& CreatePan(std::string btnName) { return Create<Pan>(std::move(btnName)); }
    /// A stick or a camera panel, in place of whatever had that side. Empty for another type.
    Ref<BaseControl> CreateMasterControl(std::string axis0, std::string axis1, ControlType type, ControlSide side);
    void RemoveMasterControl(ControlSide side);
    void RemoveControl(BaseControl& button);
    static void DuplicateBasicValues(BaseControl& target, const BaseControl& source);
    static void DuplicateButtonValues(Button& target, const Button& source);

    BoxedMap Serialize() const;
    /// Replaces all controls. A malformed layout throws and leaves them as they are.
    void Deserialize(const BoxedMap& dic);
    /// From data/Config/MobileLayouts; a missing document changes nothing.
    void LoadLayout(Layout layout);

private:
    /// Before the camera manager refills the input hub.
    int Priority() const override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDeveloperPanel() override;

    template <class Control>
    Control& Create(std::string name) {
        Control& control = Object().Add<Control>();
        control.Init(touchProcessor);
        control.InputKey0 = std::move(name);
        return control;
    }
    /// In the order added.
    std::vector<Ref<BaseControl>> LiveControls() const;

    static inline Ref<MobileControls> instance;

    TouchProcessor touchProcessor{BaseControl::FingerCount};
    bool isPanning = false;
};

}  // namespace game::kit
