#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"
#include "engine/input/Devices.h"

namespace game {

class MenuPanelManager;
class PanelAnimator;

/// The heads-up display of the game scene, on the object "UI": pausing, leaving, and the end of a level.
class UIGame : public Component {
public:
    static inline Ref<UIGame> Instance;

    Key ScreenshotKey = Key::Keypad0;  ///< developers only, as is the next
    Key PauseKey = Key::KeypadPeriod;
    bool HDScreenshots = false;

    Ref<MenuPanelManager> PanelManager;
    Ref<SceneObject> achievmentUI;  ///< the notice of an achievement
    Ref<PanelAnimator> PausePanel, LoosePanel, WinPanel;
    Ref<Text> Timer, Score;                                    ///< optional
    Ref<Slider> ProgeressBar, HpBar;                           ///< optional
    Ref<Text> netTimerText, ballonTimerText, bubbleTimerText;  ///< each a child of its power's button
    Ref<SceneObject> FlameAdText, LaserADText;                 ///< shown while the power has no charges

    Event<> OnPausePanelOpen;
    Event<> OnExitInMenu;

    static bool IsCompleted() { return isCompleted; }

    void SetProgress(float value);
    void SetHP(float value);
    void SetTime(std::chrono::milliseconds time);
    void SetScore(int score);

    /// Only the first call in a level counts.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }

    void Pause();
    void Resume();
    /// The pause button, and the way back to the HUD from any panel of `PanelManager`.
    void OpenPausePanel();
    void BackToGame();

    void OnClickMainMenu();
    /// Asks first.
    void ExitInMenu();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline PerRun<bool> isCompleted;
};

}  // namespace game
