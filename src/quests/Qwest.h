#pragma once

#include "quests/UniversalReward.h"
#include "quests/tasks/BaseTask.h"

namespace game {

class MarkForMiniMap;

/// A chain of tasks with a start point, a reward and the quests that follow it.
class Qwest {
public:
    static constexpr size_t MinCharDialogLength = 2;

    std::string Name;  ///< its key in the profile
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;  ///< seconds; above 0 for a time quest
    bool RepeatableQuest = false;
    int MMMarkId = -1;  ///< which child of the engine's `MapMarksListTransform` shows it on the map; -1: none
    Ref<game::MarkForMiniMap> MarkForMiniMap;
    std::vector<BaseTask*> TasksList;  ///< the first starts; their links decide the rest
    Qwest* ParentQwest = nullptr;
    std::vector<Qwest*> QwestTree;  ///< offered once this one is completed
    Vec3 StartPosition{};
    float AdditionalStartPointRadius = 0;  ///< the start marker's scale, less 1
    std::string StartDialog;
    std::string EndDialog;
    std::vector<int> LevelItemsId;  ///< switched on when it starts
    int LevelIndex = -1;            ///< the level that plays it

    STORED_FIELDS("Game.GlobalComponent.Qwest.Qwest", Name, QwestTitle, Rewards, ShowQwestCompletePanel, TimerValue,
                  RepeatableQuest, MMMarkId, MarkForMiniMap, TasksList, ParentQwest, QwestTree, StartPosition,
                  AdditionalStartPointRadius, StartDialog, EndDialog, LevelItemsId, LevelIndex)

    Qwest() = default;
    explicit Qwest(std::vector<BaseTask*> tasks);

    bool IsTimeQwest() const { return TimerValue > 0; }
    BaseTask* GetCurrentTask() const { return currentTask; }
    std::string GetQwestStatus() const { return QwestTitle + ": " + currentTask->TaskStatus(); }
    Ref<SceneObject> GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

    /// Starts it. It may be over by the time this returns.
    void Init();
    /// Null completes the quest. A task may call this again from its `TaskStart`.
    void MoveToTask(BaseTask* task);
    /// Ends its countdown and fails it.
    void Cancel();

    /// Plays a dialog's text, unless it is too short to be one.
    static void StartSelectedDialog(const std::string& dialog);

private:
    void Complete();

    BaseTask* currentTask = nullptr;
};

}  // namespace game
