/*
 * Indexes the control panels below its object by type and moves between them through the panel
 * stack beside it. Each switch first makes sure that a first panel is open, so `activePanel` is
 * set before anything is closed.
 */
#include "ui/controls/ControlsPanelManager.h"

#include "ui/controls/ControlPanel.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    // The scene is searched only while the cached reference tests empty.
    if (!instance) instance = SceneObject::FindInScene<ControlsPanelManager>(Search::IncludeOff);
    return instance;
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (const auto& panel : Object().FindAllBelow<ControlPanel>(Search::IncludeOff)) {
        // Sub panels stay out of the map, so one may carry a main panel's type without tripping
        // the duplicate check.
        if (panel.As<SubPanel>()) continue;
        if (!panels.emplace(panel->GetPanelType(), panel).second) {
            throw std::invalid_argument(panel->Object().Path() + " has the type of another control panel");
        }
    }
}

void ControlsPanelManager::OpenFirstPanel() {
    if (activePanel) return;
    SetUpPanels();
    MenuPanelManager& stack = *Object().Find<MenuPanelManager>();
    // Resolved before the stack opens anything: if no panel is found, the throw leaves
    // `activePanel` empty.
    activePanel = GetControlPanel(stack);
    stack.OpenPanel(stack.FirstOpen);
    activePanel->OnOpen();
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    OpenFirstPanel();
    // An unknown type throws here, before the current panel is closed.
    const Ref<ControlPanel> panel = panels.at(type);
    if (!panel || panel == activePanel) return;
    activePanel->OnClose();
    Object().Find<MenuPanelManager>()->OpenPanel(panel->GetPanelAnimator());
    panel->OnOpen();
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int subPanelIndex) {
    SwitchPanel(type);
    // If the type was open already, SwitchPanel did nothing and only the sub panel changes.
    if (const auto controller = activePanel.As<SubPanelsController>()) controller->OnOpen(subPanelIndex);
}

Ref<SceneObject> ControlsPanelManager::GetControlPanel(ControlsType type) {
    SetUpPanels();
    return panels.at(type)->Object();
}

Ref<ControlPanel> ControlsPanelManager::GetControlPanel(const MenuPanelManager& stack) {
    const SceneObject& first = stack.FirstOpen->Object();
    if (const auto panel = first.Find<ControlPanel>()) return panel;
    if (const auto inner = first.Find<MenuPanelManager>()) return GetControlPanel(*inner);
    Log::Error("Check {} for a ControlPanel or a MenuPanelManager", first.Path());
    throw std::invalid_argument("Can't find ControlPanel component or MenuPanelManager");
}

}  // namespace game
