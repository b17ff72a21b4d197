/*
 * Points the path line at a quest item when asked to, and reports its taking to the log and the
 * quest events.
 */
#include "quests/markers/QuestPickUp.h"

#include "core/util/EnumNames.h"
#include "player/path/PlayerPath.h"
#include "quests/GameEventManager.h"
#include "ui/feed/InGameLogManager.h"

namespace game {

void QuestPickUp::OnSwitchedOn() {
    PickUp::OnSwitchedOn();
    if (updateArrowPos) PlayerPath::SetDestination(Object());
}

void QuestPickUp::TakePickUp() {
    InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestItem, EnumName(type));
    // Sent while RelatedTask is still set, since the collecting task counts only items linked to
    // itself.
    GameEventManager::Events().PickedQwestItemEvent(Object().Position(), type, RelatedTask);
    PickUp::TakePickUp();
}

}  // namespace game
