#pragma once

#include "core/performance/PerformanceTests.h"
#include "engine/gui/Widgets.h"

namespace game {

class LoadSceneController;
class MenuPanelManager;

/// Tests that run at the same time.
struct TestGroup {
    std::string Name;
    std::vector<Ref<PerformanceTest>> PerformanceTests;
};

/// Runs the groups one after another, turns their average score into a quality level, and returns to the menu.
class PerformanceDetecting : public Component {
public:
    // The average must lie above these.
    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;  ///< below it the detection also stops early
    float ResultToLowQuality = 20;  ///< otherwise the result panel warns the player
    float MinRam = 600;             ///< megabytes

    std::vector<TestGroup> TestGroups;
    Ref<SceneObject> ResultPanel;
    Ref<LoadSceneController> MainMenuLoader, BonusGameLoader;
    Ref<Slider> ProgressBar;
    Ref<Text> ProgressText;
    Ref<Text> Test;  ///< shows the memory size
    bool IsDebug = false;

    /// Whether this profile has been through the detection.
    static bool IsDetected();

    void PlayAnyway();
    void PlayBonusGame();
    /// True when they are not met.
    bool MinimumRequirements() const;
    void EndTest(float result, PerformanceTest& test);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDeveloperPanel() override;
    /// NaN without scores, which is neither above nor below any threshold.
    float Average() const;
    void StartGroup();
    void Conclude(float res);

    std::vector<std::pair<Ref<PerformanceTest>, float>> testResults;
    float detectingTime = 0;  ///< estimated seconds left
    size_t index = 0;
    bool testEnd = false;
};

/// In the menu: sends a profile that has not been measured to the detection, with the loader beside it.
class PerformanceDetectingManager : public Component {
public:
    Ref<game::MenuPanelManager> MenuPanelManager;

private:
    /// Before the first panel opens.
    int Priority() const override { return -1; }
    void OnStart() override;
};

}  // namespace game
