/*
 * Scores the machine with groups of tests and picks a quality level from the average. StartGroup
 * launches a group, EndTest collects the scores and moves `index` on, and Conclude applies the
 * level, stores the flag and opens either the result panel or the main menu. The progress bar
 * follows its own countdown in OnPhysicsStep, not the scores. PerformanceDetectingManager reads
 * the stored flag to decide whether to leave the menu.
 */
#include "core/performance/PerformanceDetecting.h"

#include "core/profile/BaseProfile.h"
#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/platform/Machine.h"
#include "ui/loading/LoadSceneController.h"
#include "ui/panels/MenuPanelManager.h"
#include "ui/settings/QualityManager.h"

namespace game {
namespace {

constexpr const char* DetectedKey = "PerformanceDetected";

}  // namespace

bool PerformanceDetecting::IsDetected() {
    return BaseProfile::ResolveValue(DetectedKey, false);
}

bool PerformanceDetecting::MinimumRequirements() const {
    // True means that the machine falls short: with a MinRam of 2000, 1500 megabytes give true,
    // and OnStart concludes with 0 without running a test.
    return MinRam > Machine::MemoryMegabytes();
}

// The screen must not go dark while the frames are counted.
void PerformanceDetecting::OnCreate() {
    App::SetSleepTimeout(App::NeverSleep);
}

void PerformanceDetecting::OnStart() {
    Test->SetText(std::to_string(Machine::MemoryMegabytes()));
    if (MinimumRequirements()) return Conclude(0);
    for (const TestGroup& group : TestGroups) {
        float longest = 0;
        for (const Ref<PerformanceTest>& test : group.PerformanceTests)
            longest = std::max(longest, test->DetectingTime);
        // The tests of a group run side by side, so its longest one counts: groups of 3 and 5,
        // then 4, take 9.
        detectingTime += longest;
    }
    // Must precede StartGroup, which may conclude at once and set `detectingTime` to 0.
    ProgressBar->SetMax(detectingTime);
    StartGroup();
}

float PerformanceDetecting::Average() const {
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    // With no scores yet this is 0 / 0, a NaN. Comparing it with `<` gives false, which is what
    // lets StartGroup begin the first group.
    return sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::StartGroup() {
    if (index >= TestGroups.size() || Average() < ResultToMidQuality) return Conclude(Average());
    const Listener<float, PerformanceTest&> listener{this, &PerformanceDetecting::EndTest};
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Remove(listener);  // it may have been in an earlier group
        test->EndTestingEvent.Add(listener);
    }
}

void PerformanceDetecting::EndTest(float result, PerformanceTest& test) {
    // Tests of a group that was cut short may still report after the conclusion.
    if (testEnd) return;
    if (!test.IsNotReturnResults) {
        // A test that runs again in a later group replaces its score, so it doesn't count twice in
        // the average.
        std::erase_if(testResults, [&](const auto& entry) { return entry.first.Get() == &test; });
        testResults.emplace_back(test, result);
    }
    // The last test to report must have `IsEnd` set by now, or the group would not count as
    // finished.
    const bool groupEnded = std::ranges::all_of(TestGroups[index].PerformanceTests,
                                                [](const Ref<PerformanceTest>& member) { return member->IsEnd; });
    if (!groupEnded && !(Average() < ResultToMidQuality)) return;
    // Also reached in mid-group when the average is too low; StartGroup then sees the same average
    // and concludes.
    ++index;
    StartGroup();
}

void PerformanceDetecting::Conclude(float res) {
    using enum QualityLvls;
    testEnd = true;
    // Makes the next physics step fill the progress bar and hide it.
    detectingTime = 0;
    // Tested from the top with strict comparisons, so a score equal to a threshold gets the level
    // below it.
    const QualityLvls level = res > ResultToUltraQuality  ? Ultra
                              : res > ResultToHighQuality ? High
                              : res > ResultToMidQuality  ? Mid
                                                          : Low;
    QualityManager::ChangeQuality(level, false);
    // Stored before the panel opens, so the test counts as done whatever the player chooses there.
    BaseProfile::StoreValue(true, DetectedKey);
    if (res <= ResultToLowQuality) return ResultPanel->SetOn(true);
    PlayAnyway();
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetOn(false);
    BaseProfile::StoreValue(true, DetectedKey);
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetOn(false);
    BonusGameLoader->Load();
}

void PerformanceDetecting::OnPhysicsStep() {
    detectingTime -= Time::Step;
    // With a maximum of 8 and 2 left, the share is 0.75, shown as 75%. The test for zero also
    // avoids a division when OnStart concluded before setting the maximum.
    const float share = detectingTime > 0 ? 1 - detectingTime / ProgressBar->Max() : 1;
    ProgressBar->SetValue(share * ProgressBar->Max());
    ProgressText->SetText(fmt::format("{}%", TruncateToInt(share * 100)));
    if (detectingTime <= 0) ProgressBar->Object().SetOn(false);
}

void PerformanceDetecting::OnDeveloperPanel() {
    if (!IsDebug) return;
    DevPanel::Box(Rect::FromSize({15, 60}, {500, 200}), {0.5f, 0.5f, 0.5f, 0.8f});
    Vec2 place(25, 60);
    for (const std::string& line : {fmt::format("Result: {:.0f}", Average()),
                                    fmt::format("Test ended: {}", testResults.size()), "RAM: " + Test->GetText()}) {
        // Drawn first and shifted by 2, so that it shows as a shadow behind the white text.
        DevPanel::Caption(place + 2.f, line, 62, Color::Black);
        DevPanel::Caption(place, line, 60, Color::White);
        place.y += 60;
    }
}

void PerformanceDetectingManager::OnStart() {
    if (PerformanceDetecting::IsDetected()) return;
    if (MenuPanelManager->FirstOpen) MenuPanelManager->FirstOpen->Object().SetOn(false);
    MenuPanelManager->FirstOpen = {};
    Object().Find<LoadSceneController>()->Load();
}

}  // namespace game
