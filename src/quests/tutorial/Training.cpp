/*
 * Decides when a tutorial step is due and when it is over, and leaves the queue and the panel to
 * the manager. Trackers report elements that appear or go away, input steps time the player's use
 * of the controls, and the settings toggle stores whether the tutorial runs at all.
 */
#include "quests/tutorial/Training.h"

#include <algorithm>

#include "core/profile/BaseProfile.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Widgets.h"
#include "quests/tutorial/TrainingManager.h"
#include "ui/controls/Controls.h"

namespace game {

void TrainingBase::EndTraining() {
    TrainingManager::Instance->TrainingEnd();
}

bool TrainingInput::TestAxis::IsInUse() const {
    if (IsButton) return Controls::GetButton(AxisName);
    const float value = Controls::GetAxis(AxisName);
    // Without `CanBeNegative`, an axis at -0.5 does not count as used.
    return (CanBeNegative ? std::abs(value) : value) > 0;
}

void TrainingInput::OnFrame() {
    for (TestAxis& test : TestableAxis) {
        if (test.TestComplete || !test.IsInUse()) continue;
        // Time adds up over separate presses: with a `HoldTime` of 1, two presses of 0.6 seconds
        // are enough.
        test.CurrentHoldTime += Time::Delta();
        test.TestComplete = test.CurrentHoldTime >= test.HoldTime;
    }
    // `Invoked` keeps later frames from scheduling the end again.
    if (Invoked || !std::ranges::all_of(TestableAxis, &TestAxis::TestComplete)) return;
    Invoked = true;
    CallLater("EndTraining", timeAfterInputDone, &TrainingInput::EndTraining);
}

void TrainingInput::EndTraining() {
    // The manager can also end the step early, and a call still pending would then end it twice.
    CancelCall("EndTraining");
    Invoked = false;
    for (TestAxis& test : TestableAxis) {
        test.CurrentHoldTime = 0;
        test.TestComplete = false;
    }
    TrainingBase::EndTraining();
}

void TrainingOffSceneObject::OnStart() {
    TrainingManager::Instance->InitOffSceneTraining(*this);
    StartRoutine(ReportIfShown());
}

Routine TrainingOffSceneObject::ReportIfShown() {
    // Counted in real time; a repeated report does no harm, as the queue holds a step only once.
    co_await RealSeconds(0.5f);
    SceneObject& element = ObjectForActive->Object();
    if (element.IsOnInHierarchy()) TrainingManager::Instance->TrackedObjectActivated(element);
}

void TrainingObjectTracker::OnSwitchedOn() {
    TrainingManager::Instance->TrackedObjectActivated(Object());
}

void TrainingObjectTracker::OnDestroy() {
    if (TrainingManager::Instance) TrainingManager::Instance->TrackedObjectDestroyed(Object());
}

void TrainingToggle::OnSwitchedOn() {
    Toggle& toggle = *Object().Find<Toggle>();
    toggle.Changed.RemoveAll(this);  // showing the stored value must not start the tutorial over
    toggle.SetChecked(!BaseProfile::SkipTraining());
    toggle.Changed.Add(this, &TrainingToggle::ToggleAction);
}

void TrainingToggle::ToggleAction(bool isChecked) {
    BaseProfile::SetSkipTraining(!isChecked);
    if (isChecked) TrainingManager::ClearCompletedTrainingsInfo();
    if (!TrainingManager::Instance) return;
    TrainingManager::Instance->SetTrainingStatus(isChecked);
    TrainingManager::Instance->ClearLocalCompletedTrainingsInfo();
}

}  // namespace game
