/*
 * Queues the tutorial's steps and shows them one at a time. Steps enter the queue at creation or
 * when a watched element is switched on, and the frame update starts the front one after a pause,
 * once no blocking window is open. A step stays queued until it ends, when its name is stored so
 * that it is not shown again. Skipping or completing the tutorial is stored too, and the scene is
 * loaded anew to take it up.
 */
#include "quests/tutorial/TrainingManager.h"

#include <algorithm>

#include "core/profile/BaseProfile.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "ui/panels/BackButton.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

constexpr const char* CompletedTrainingsArrayName = "CompletedTrainingsArray";
constexpr const char* CompleteKey = "TutorialComplete";

}  // namespace

void TrainingManager::OnCreate() {
    Instance = this;
    trainingSkipped = BaseProfile::SkipTraining() || Prefs::GetInt(CompleteKey) == 1;
    TutorialControls->SetOn(!trainingSkipped);
    AllControls->SetOn(trainingSkipped);
    MainPanel->SetOn(trainingSkipped);
    if (const auto traffic = SceneObject::FindInScene<TrafficManager>()) traffic->AllowTraffic = trainingSkipped;
    BackButton::ChangeBackButtonsStatus(true);  // the last scene may have ended in mid-step

    for (const auto& step : StartTrainings) {
        Enqueue(*step);
        WatchedAtObject(*step);
    }
    for (const auto& step : OnActiveTrainings) WatchedAtObject(*step);
    completedTrainings = BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName);
}

void TrainingManager::WatchedAtObject(TrainingBase& step) {
    SceneObject& element = step.ObjectForActive->Object();
    // The entry goes in before the tracker is added, so that the tracker's reports can find it. An
    // element has one entry: a second step for it is not watched.
    if (trackedObjects.emplace(element, step).second) element.Add<TrainingObjectTracker>();
}

void TrainingManager::TrackedObjectActivated(SceneObject& object) {
    const auto watched = trackedObjects.find(object);
    if (trainingSkipped || watched == trackedObjects.end()) return;
    // Restarts the pause, so a step also waits `TimeBetweenTrainings` after its element appears.
    lastTrainingEndTime = Time::Real();
    Enqueue(*watched->second);
}

void TrainingManager::TrackedObjectDestroyed(SceneObject& object) {
    if (const auto watched = trackedObjects.extract(object)) std::erase(trainingsQueue, watched.mapped());
}

void TrainingManager::Enqueue(TrainingBase& step) {
    if (std::ranges::count(trainingsQueue, Ref<TrainingBase>(step)) == 0) trainingsQueue.push_back(step);
}

void TrainingManager::Dequeue(TrainingBase& step) {
    constexpr float CompletionDelay = 2;
    std::erase(trainingsQueue, &step);
    // Also reached when the last queued step is dropped as already done, so the completion call
    // does not depend on a step being shown.
    if (trainingsQueue.empty())
        CallLater("TrainingComplete_Custom", CompletionDelay, &TrainingManager::TrainingComplete_Custom);
}

void TrainingManager::OnFrame() {
    if (trainingSkipped || trainingsQueue.empty()) return;
    if (currentTraining) return PointAt(*currentTraining);  // the window may be resized
    if (Time::Real() - lastTrainingEndTime < TimeBetweenTrainings) return;
    if (std::ranges::any_of(m_BlockingUIObjects, [](const auto& object) { return object->IsOnInHierarchy(); })) return;
    StartTraining(*trainingsQueue.front());
}

void TrainingManager::StartTraining(TrainingBase& step) {
    if (trainingSkipped) return;
    // A step already done leaves the queue without touching `lastTrainingEndTime`, so the next can
    // be tried on the following frame.
    if (std::ranges::count(completedTrainings, step.TrainingName) > 0) return Dequeue(step);
    currentTraining = step;
    TrainingPanel->SetOn(true);
    step.Object().SetOn(true);
    MessageText->SetText(step.ObjectDescription);
    ToContinueMessageText->SetText(step.GetContinueMessage());
    PointAt(step);
    if (step.TrainingObject) step.TrainingObject->SetOn(true);
    if (ContinueKeys) ContinueKeys->SetOn(step.EndsOnTap());
    BackButton::ChangeBackButtonsStatus(false);
}

void TrainingManager::PointAt(const TrainingBase& step) {
    const Rect element = step.ObjectForActive->ScreenRect();
    for (const auto& piece : Pointers) {
        piece->Object().SetOn(step.usePointer);
        // An element 200 wide at a canvas scale of 2, with an extra share of 0.5, gets a frame of
        // 200 / 2 * 1.5 = 150.
        piece->SizeDelta = element.Size() / Canvas::Scale() * (1 + step.AdditionalPointerScalling);
        piece->Object().SetPosition(Vec3(element.Center(), 0));
    }
}

// The step decides what a tap means: an input step ignores it.
void TrainingManager::ClickOnBlockerPanel() {
    if (currentTraining) currentTraining->ClickOnPanel();
}

// Ends the running step whatever its kind, even one that ignores taps.
void TrainingManager::CompleteThisTraining() {
    if (currentTraining) currentTraining->EndTraining();
}

void TrainingManager::TrainingEnd() {
    // Needs a running step, since the pointer is dereferenced unchecked.
    TrainingBase& step = *std::exchange(currentTraining, nullptr);
    BaseProfile::StoreLastElementOfArray(step.TrainingName, CompletedTrainingsArrayName);
    // The list in memory is kept in step with the profile, because `StartTraining` looks only
    // here.
    completedTrainings.push_back(step.TrainingName);
    if (step.TrainingObject && step.disableONcompleteTraining) step.TrainingObject->SetOn(false);
    for (const auto& piece : Pointers) piece->Object().SetOn(false);
    step.Object().SetOn(false);
    if (ContinueKeys) ContinueKeys->SetOn(false);
    TrainingPanel->SetOn(false);
    lastTrainingEndTime = Time::Real();
    BackButton::ChangeBackButtonsStatus(true);
    Dequeue(step);
}

void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
}

void TrainingManager::ClearCompletedTrainingsInfo() {
    BaseProfile::ClearArray(CompletedTrainingsArrayName);
    // The flag has to go as well, or `OnCreate` would still skip the tutorial with an empty list.
    Prefs::DeleteKey(CompleteKey);
    Prefs::Save();
}

void TrainingManager::CompletePress() {
    // Both settings are written before the scene loads, as the new manager reads them in
    // `OnCreate` to choose the controls and allow traffic.
    Prefs::SetInt(CompleteKey, 1);
    SkipTraining();
    Scenes::Load(Scenes::ActiveIndex());
    CompleteTrainingPanel->SetOn(false);
}

void TrainingManager::SkipPress() {
    (*Skipped)(CompleteTrainingsCount());
    CompletePress();
}

}  // namespace game
