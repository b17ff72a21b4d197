#pragma once

#include "core/Game.h"

namespace game {

/// Marks its element as a panel that a `MenuPanelManager` can open, and plays its entrance: a quick fade, in real time.
class PanelAnimator : public Component {
public:
    Ref<SceneObject> Card;  ///< optional: also grows into place

    bool IsOpen() const { return open; }
    void SetOpen(bool isOpen);

private:
    bool open = false;
};

/// Keeps one panel of its group open at a time. An audio source beside it sounds every switch.
class MenuPanelManager : public Component {
public:
    Ref<PanelAnimator> FirstOpen;

    /// Nothing if it is the open one.
    void OpenPanel(Ref<PanelAnimator> panel);
    /// Also reopens the open one.
    void SwitchPanel(Ref<PanelAnimator> panel);
    Ref<PanelAnimator> GetCurrentPanel() const { return currentPanelAnimator; }

    // What the menus' buttons call.
    void ResetSaves();
    void ExitApplication();
    void PrivacyPolicy();
    void FreeCashWatchVedio();

private:
    void OnStart() override;
    void Show(Ref<PanelAnimator> panel);

    Ref<PanelAnimator> currentPanelAnimator;
};

}  // namespace game
