#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace game {

class Qwest;

/// The countdown of a time quest, which fails the quest when it runs out.
class QwestTimerManager : public Component {
public:
    Ref<Text> TimerText;

    static QwestTimerManager& Instance() { return RequireInstance(instance, "Qwest Timer Manager not found!"); }

    void StartCountdown(float timerValue, Qwest& qwest);
    void EndCountdown();
    void AddAdditionalTime(float value) { currentTimerValue += value; }
    /// Adds that share (0.5 is half) of the time that the countdown began with, and says so in the feed.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    /// Ends the countdown if it is that quest's.
    void QwestCanceled(const Qwest& qwest);
    float SecondsLeft() const { return currentTimerValue; }

private:
    void OnCreate() override { instance = this; }
    void OnPhysicsStep() override;
    void UpdateDisplayedTime();

    static inline Ref<QwestTimerManager> instance;

    Qwest* currentQwest = nullptr;  ///< while the countdown runs
    float currentTimerValue = 0;
    float maxTimerValue = 0;
    int displayedSeconds = -1;
};

}  // namespace game
