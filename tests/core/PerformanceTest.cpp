/*
 * Checks how performance is measured and how scores become a quality level. DetectionTest loads
 * the real scene, swaps in a detection with scripted scores and waits for the menu before it reads
 * the level. MeasurementTest runs the measuring components themselves.
 */
#include "core/performance/PerformanceDetecting.h"
#include "engine/scene/Scenes.h"
#include "support/PlayTest.h"
#include "ui/settings/QualityManager.h"

namespace game {
namespace {

/// Reports a set score when its time is up.
class ScriptedTest : public PerformanceTest {
public:
    explicit ScriptedTest(float scripted) : score(scripted) {}

private:
    void OnFrame() override {
        // Frames can pass before the test is initialised, and ending then would report a score for
        // a run that has not begun.
        if (isInit) EndTesting(score);
    }

    float score;
};

class DetectionTest : public testing::PlayTest {};

TEST_F(DetectionTest, TheAverageScoreChoosesTheLevelAndALowOneStopsEarly) {
    using enum QualityLvls;
    // 95 is still High and 96 is Ultra. 60 and 100 average 80, which is High, while 49 ends the
    // run as Low although 49 and 200 would average 124.5. No scores at all also give Low.
    const std::pair<std::vector<float>, QualityLvls> cases[] = {
        {{96}, Ultra}, {{95}, High}, {{70}, Mid}, {{50}, Low}, {{}, Low}, {{60, 100}, High}, {{49, 200}, Low}};
    for (const auto& [scores, level] : cases) {
        App::SetSleepTimeout(App::SystemSleepSetting);
        Scenes::Load("PerformanceDetecting");
        driver->Frames(1);
        EXPECT_EQ(App::SleepTimeout(), App::NeverSleep);  // for as long as it counts frames
        // A detection with the default thresholds takes over the scene's screens before it starts.
        PerformanceDetecting& original = *SceneObject::FindInScene<PerformanceDetecting>();
        // Switched off before another frame passes, so that two detections do not drive the same
        // screens.
        original.SetEnabled(false);
        PerformanceDetecting& detection = original.Object().Add<PerformanceDetecting>();
        detection.ResultPanel = original.ResultPanel;
        detection.MainMenuLoader = original.MainMenuLoader;
        detection.ProgressBar = original.ProgressBar;
        detection.ProgressText = original.ProgressText;
        detection.Test = original.Test;
        for (const float score : scores)
            detection.TestGroups.push_back({"", {detection.Object().Add<ScriptedTest>(score)}});
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::ActiveName() == "Menu"; }, 1));
        EXPECT_EQ(QualityManager::QualityLvl(), level) << testing::PrintToString(scores);
    }
}

class MeasurementTest : public testing::EngineTest {};

TEST_F(MeasurementTest, CreationsThatAllFailStillEndTheTest) {
    InstantiateTest& test = SceneObject::Create("Test").Add<InstantiateTest>();
    test.DetectingTime = 1;
    // No object to copy is set, so the creations fail; the run must still end, with a score, one
    // step after the fiftieth.
    test.InstantiateObjectsCount = 100;
    test.Init();
    Steps(50);
    EXPECT_FALSE(test.IsEnd);
    Steps(1);
    EXPECT_TRUE(test.IsEnd);
    EXPECT_EQ(test.Result, -1000);
}

TEST_F(MeasurementTest, ASecondRunScoresAsTheFirst) {
    SceneObject& object = SceneObject::Create("Tests");
    FpsTest& frames = object.Add<FpsTest>();
    CPUTest& processor = object.Add<CPUTest>();
    frames.DetectingTime = processor.DetectingTime = 1;
    for (int round = 0; round < 2; ++round) {
        frames.Init();
        processor.Init();
        EXPECT_FALSE(frames.IsEnd || processor.IsEnd);
        Wait(1.1f);
        EXPECT_TRUE(frames.IsEnd && processor.IsEnd);
        // Compared in both rounds, since frames left over from the first would push the second
        // score out of 101 to 104.
        EXPECT_NEAR(frames.Result, 102.5f, 1.5f);
    }
}

}  // namespace
}  // namespace game
