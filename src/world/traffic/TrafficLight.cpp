#include "world/traffic/TrafficLight.h"

namespace game {

void TrafficLight::OnCreate() {
    // The lamp at either end shows twice running: once on the way there and once on the way back.
    LightAndObjects.at(0).ActiveTime /= 2;
    LightAndObjects.back().ActiveTime /= 2;
    for (int lamp = 0; lamp < std::ssize(LightAndObjects); ++lamp) {
        cycleTime += LightAndObjects[lamp].ActiveTime;
        Switch(lamp, false);
    }
}

void TrafficLight::OnSwitchedOn() {
    const double cycles = std::floor(Time::Precise() / cycleTime);
    redPhase = RedFirst == (std::fmod(cycles, 2) == 0);
    signalEndTime = cycles * cycleTime;
    Activate(redPhase ? 0 : static_cast<int>(LightAndObjects.size()) - 1);
    OnPhysicsStep();
}

void TrafficLight::OnPhysicsStep() {
    while (Time::Precise() >= signalEndTime) {
        const int next = current + (redPhase ? 1 : -1);
        const bool turns = next < 0 || next >= std::ssize(LightAndObjects);
        if (turns) redPhase = !redPhase;
        Activate(turns ? current : next);
    }
}

void TrafficLight::Activate(int lamp) {
    signalEndTime += LightAndObjects[lamp].ActiveTime;  // from when it was due, so that no light drifts
    if (lamp == current) return;
    if (current >= 0) Switch(current, false);
    Switch(lamp, true);
    current = lamp;
}

void TrafficLight::Switch(int lamp, bool on) {
    for (const Ref<SceneObject>& object : LightAndObjects[lamp].Objects) {
        if (object) object->SetOn(on);
    }
}

}  // namespace game
