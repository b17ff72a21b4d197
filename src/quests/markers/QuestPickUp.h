#pragma once

#include "quests/IEvent.h"
#include "shop/pickups/PickUp.h"

namespace game {

/// What a collecting task has the fallen drop.
class QuestPickUp : public PickUp {
public:
    static constexpr float QuestItemSpawnY = 1;

    QwestPickupType type = QwestPickupType::Phone;
    bool updateArrowPos = false;  ///< the path line leads to it
    Ref<BaseTask> RelatedTask;

    PickupType Kind() const override { return PickupType::QuestItem; }
    void DeInit() { RelatedTask = {}; }

private:
    void OnSwitchedOn() override;
    void TakePickUp() override;
};

}  // namespace game
