#pragma once

#include "quests/tasks/BaseTask.h"

namespace game {

/// Makes a loop of the tasks from `ReturnTask` to itself. It never waits, so no task should fall back to it.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 0;  ///< passes through the loop
    BaseTask* ReturnTask = nullptr;

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.CounterTask", TaskChecksCount, ReturnTask)

    void Init(Qwest& qwest) override;
    void TaskStart() override;

private:
    int checkedCount = 0;
};

/// Buy an item in the shop, led there by highlights.
class BuyGameItemTask : public BaseTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;  ///< given at the start, to pay with
    bool InGems = false;

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.BuyGameItemTask", ItemID, AddMoneyBeforeStartTask, InGems)

    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(GameItem& item) override;

private:
    void DeactivateHighLights();
};

}  // namespace game
