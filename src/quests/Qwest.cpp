/*
 * Runs one quest through its chain of tasks. Init prepares every task and starts the first; from
 * then on MoveToTask finishes the current task and starts the next, until a null task leads to
 * Complete. Cancel is the other way out. Both endings report to GameEventManager, which keeps the
 * lists of quests.
 */
#include "quests/Qwest.h"

#include "quests/GameEventManager.h"
#include "quests/dialogs/DialogManager.h"
#include "quests/guidance/QwestTimerManager.h"
#include "quests/panels/QwestCompletePanel.h"
#include "ui/feed/InGameLogManager.h"

namespace game {

Qwest::Qwest(std::vector<BaseTask*> tasks) : TasksList(std::move(tasks)) {
    if (!TasksList.empty()) currentTask = TasksList.front();
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // Every task learns its quest before the first one starts, since TaskStart may already move
    // the quest on.
    for (BaseTask* task : TasksList) task->Init(*this);
    if (IsTimeQwest()) QwestTimerManager::Instance().StartCountdown(TimerValue, *this);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestStart, QwestTitle);
    // A repeated quest still points to the last task of its previous run. The list must not be
    // empty.
    currentTask = TasksList.front();
    currentTask->TaskStart();
    GameEventManager::Instance()->SwitchOnLevelItems(LevelItemsId);
}

void Qwest::MoveToTask(BaseTask* task) {
    currentTask->Finished();
    if (!task) return Complete();

    // Set before TaskStart, so that a nested MoveToTask finishes this task and not the previous
    // one.
    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0) {
        QwestTimerManager::Instance().AddAdditionalTime(task->AdditionalTimer);
        InGameLogManager::Instance().RegisterNewMessage(MessageType::AddQuestTime,
                                                        std::to_string(TruncateToInt(task->AdditionalTimer)));
    }
    task->TaskStart();
    GameEventManager::Instance()->RefreshQwestArrow();
}

void Qwest::Complete() {
    InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest()) QwestTimerManager::Instance().EndCountdown();
    if (ShowQwestCompletePanel)
        QwestCompletePanel::Instance().ShowCompletedQwestInfo("Mission complete", Rewards, false);
    GameEventManager::Instance()->QwestResolved(*this, Rewards);
    StartSelectedDialog(EndDialog);
}

void Qwest::Cancel() {
    QwestTimerManager::Instance().QwestCanceled(*this);
    GameEventManager::Instance()->QwestFailed(*this);
}

// Two characters or fewer are skipped; three are played.
void Qwest::StartSelectedDialog(const std::string& dialog) {
    if (dialog.size() > MinCharDialogLength) DialogManager::Instance().StartDialog(dialog);
}

}  // namespace game
