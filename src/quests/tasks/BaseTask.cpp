#include "quests/tasks/BaseTask.h"

#include "quests/GameEventManager.h"
#include "quests/Qwest.h"

namespace game {

void BaseTask::TaskStart() {
    GameEventManager& manager = *GameEventManager::Instance();
    if (manager.TaskSelectionAvailable()) Qwest::StartSelectedDialog(DialogData);
    manager.SwitchOnLevelItems(LevelItemsId);
}

void BaseTask::Finished() {
    Qwest::StartSelectedDialog(EndDialogData);
    Target = {};
}

void BaseTask::Next() {
    CurrentQwest->MoveToTask(NextTask);
}

void BaseTask::FallBack() {
    // With nowhere to fall back to the quest is failed, not completed: a failure must not pay the reward.
    PrevTask ? CurrentQwest->MoveToTask(PrevTask) : CurrentQwest->Cancel();
}

bool BaseTask::HearsEvents() const {
    return GameEventManager::Instance()->HearsEvents(CurrentQwest);
}

}  // namespace game
