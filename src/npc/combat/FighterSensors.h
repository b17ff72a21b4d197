#pragma once

#include "npc/combat/SmartHumanoidController.h"

namespace game {

/// A fighter's sight: the trigger that feeds his controller its targets.
class NPCSensor : public Component {
public:
    bool DebugLog = false;
    Ref<SmartHumanoidController> SmartNpcController;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsWatching() const { return SmartNpcController && SmartNpcController->IsInited; }
};

/// Tells a fighter that something stands in his way, or to one side of it.
class SmartHumanoidCollisionTrigger : public Component {
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<SmartHumanoidController> HumanoidController;

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
