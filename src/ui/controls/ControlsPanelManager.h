#pragma once

#include <map>

#include "core/Game.h"
#include "ui/controls/Controls.h"

namespace game {

class ControlPanel;
class MenuPanelManager;

/// Keeps one control panel open. It sits on "UI/Canvas/Game/Controls", beside the panel stack that it drives.
class ControlsPanelManager : public Component {
public:
    /// Found even while the controls are hidden; empty in a scene without them.
    static Ref<ControlsPanelManager> Instance();

    /// Throws if two panels have one type.
    void SetUpPanels();
    /// These throw for a type that has no panel.
    void SwitchPanel(ControlsType type);
    void SwitchSubPanel(ControlsType type, int subPanelIndex);
    Ref<SceneObject> GetControlPanel(ControlsType type);
    /// The panel that the stack, or a stack inside it, opens first.
    static Ref<ControlPanel> GetControlPanel(const MenuPanelManager& stack);

private:
    void OnStart() override { OpenFirstPanel(); }
    /// Nothing once a panel is open. The hero may switch panels before this component has started.
    void OpenFirstPanel();

    static inline Ref<ControlsPanelManager> instance;

    Ref<ControlPanel> activePanel;
    std::map<ControlsType, Ref<ControlPanel>> panels;
};

}  // namespace game
