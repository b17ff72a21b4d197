#include "player/sensors/WaterSensor.h"

#include "core/session/GameManager.h"
#include "engine/physics/Collider.h"

namespace game {

void WaterSensor::Reset() {
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack = {};
}

void WaterSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

void WaterSensor::OnSwitchedOn() {
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Сенсор воды проснулся.");
}

void WaterSensor::OnSwitchedOff() {
    // No exit comes for a trigger that is off, and it may wake on dry land. If it wakes in water it is told afresh.
    if (Object().IsOnInHierarchy()) return;
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
}

void WaterSensor::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != Layer::Water || lastEnteredTrigger == &other) return;
    waterHeight = other.Object().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog && GameManager::ShowDebugs)
        Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Object().Name);
}

void WaterSensor::OnTriggerExit(Collider& other) {
    if (other.Object().Layer() != Layer::Water) return;
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    waterTriggersCount = std::max(0, waterTriggersCount - 1);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

}  // namespace game
