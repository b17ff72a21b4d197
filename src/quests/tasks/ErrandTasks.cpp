/*
 * Runs two quest tasks, one that repeats part of a quest a set number of times and one that waits
 * for a purchase. The first acts as soon as it starts, while the second lasts until the shop
 * reports the right item.
 */
#include "quests/tasks/ErrandTasks.h"

#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "shop/ShopManager.h"
#include "shop/items/GameItem.h"
#include "shop/items/ItemsManager.h"
#include "ui/hud/UIHighlightsManager.h"

namespace game {

// CounterTask

void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    // With a count of 3, the first two starts jump back to `ReturnTask` and the third goes on; 0
    // or 1 goes on at once.
    if (++checkedCount >= TaskChecksCount) return Next();
    BaseTask::TaskStart();
    CurrentQwest->MoveToTask(ReturnTask);
}

// BuyGameItemTask

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<GameItem> targetItem = ItemsManager::Instance()->GetItem(ItemID);
    // Tested before the money is given, so an item that can be owned only once and already is pays
    // nothing.
    if (targetItem->ShopVariables.MaxAmount == 1 && ShopManager::Instance()->BoughtAlredy(targetItem)) return Next();

    UniversalReward{.MoneyReward = AddMoneyBeforeStartTask, .RewardInGems = InGems}.GiveReward();
    if (const Ref<UIHighlightsManager> highlights = UIHighlightsManager::Instance) {
        highlights->SetTargetItem(targetItem);
        highlights->ActivateShopButtonsHighlights(true);
        if (const Ref<SceneObject> filler = GameEventManager::Instance()->storeFiller) filler->SetOn(true);
    }
}

void BuyGameItemTask::BuyItemEvent(GameItem& item) {
    if (item.ID == ItemID) Next();
}

void BuyGameItemTask::Finished() {
    DeactivateHighLights();
    BaseTask::Finished();
}

void BuyGameItemTask::DeactivateHighLights() {
    const Ref<UIHighlightsManager> highlights = UIHighlightsManager::Instance;
    if (!highlights) return;
    highlights->ActivateShopButtonsHighlights(false);
    highlights->SetTargetItem({});
    highlights->ActivateExitShopButtonsHighlights(true);
}

}  // namespace game
