#pragma once

#include <map>

#include "quests/tutorial/Training.h"

namespace engine {
class Text;
}

namespace game {

/// Runs the tutorial: with reduced controls and no traffic, a queue of steps, then a panel that loads the real game.
/// Each step is stored as it ends, so an interrupted tutorial goes on where it was.
class TrainingManager : public Component {
public:
    static inline Ref<TrainingManager> Instance;
    /// The player has skipped the rest, after so many steps.
    static inline PerRun<Event<int>> Skipped;

    Ref<SceneObject> AllControls, MainPanel, TutorialControls, CompleteTrainingPanel, TrainingPanel;
    Ref<Text> MessageText, ToContinueMessageText;
    /// Optional: the keys that stand in for a tap on the panel, as a dialog's do for its ">". On only while a step that
    /// a tap ends runs, since the steps that teach a control must leave its key to it.
    Ref<SceneObject> ContinueKeys;
    std::vector<Ref<RectTransform>> Pointers;           ///< the pieces of the frame round a step's element
    std::vector<Ref<SceneObject>> m_BlockingUIObjects;  ///< no step starts while one of them shows
    std::vector<Ref<TrainingBase>> StartTrainings;
    std::vector<Ref<TrainingBase>> OnActiveTrainings;  ///< queued when their element is switched on
    float TimeBetweenTrainings = 0;                    ///< real seconds

    int CompleteTrainingsCount() const { return static_cast<int>(completedTrainings.size()); }

    void InitOffSceneTraining(TrainingBase& step) { WatchedAtObject(step); }
    void TrackedObjectActivated(SceneObject& object);
    void TrackedObjectDestroyed(SceneObject& object);

    void StartTraining(TrainingBase& step);
    void ClickOnBlockerPanel();
    void CompleteThisTraining();
    void TrainingEnd();

    void SkipTraining();
    void SetTrainingStatus(bool activate) { trainingSkipped = !activate; }
    /// Also forgets that the tutorial was completed.
    static void ClearCompletedTrainingsInfo();
    void ClearLocalCompletedTrainingsInfo() { completedTrainings.clear(); }
    void TrainingComplete_Custom() { CompleteTrainingPanel->SetOn(true); }
    /// Marks the tutorial as done, and loads the scene again.
    void CompletePress();
    /// The same, before the end.
    void SkipPress();

private:
    void OnCreate() override;
    void OnFrame() override;
    void WatchedAtObject(TrainingBase& step);
    void Enqueue(TrainingBase& step);
    void Dequeue(TrainingBase& step);
    void PointAt(const TrainingBase& step);

    std::vector<std::string> completedTrainings;
    std::vector<Ref<TrainingBase>> trainingsQueue;
    std::map<Ref<SceneObject>, Ref<TrainingBase>> trackedObjects;
    Ref<TrainingBase> currentTraining;
    float lastTrainingEndTime = 0;  ///< real time
    bool trainingSkipped = false;
};

}  // namespace game
