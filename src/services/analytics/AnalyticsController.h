#pragma once

#include "core/Game.h"

namespace game {

/// Sorts frames into normal ones and spikes, by a running average.
class FPSCountersController {
public:
    static constexpr float TimeThresholdToStopCountFPS = 40;  ///< seconds
    static constexpr float UpperScale = 1.4f;
    static constexpr float LowerScale = 0.6f;

    void AddFrame(float seconds);

    // Each is 0 when there was no such frame.
    int NormalRate() const { return NormalFPS.Rate(); }
    int SpikeRate() const { return SpikeFPS.Rate(); }
    /// By how much the mean spike exceeds the longest normal frame.
    int SpikePercent() const;

private:
    struct FPSCounter {
        int HitsCount = 0;
        float SecodsCount = 0;

        float MeanSeconds() const { return SecodsCount / static_cast<float>(HitsCount); }
        int Rate() const { return SecodsCount > 0 ? TruncateToInt(1 / MeanSeconds()) : 0; }
    };

    FPSCounter NormalFPS, SpikeFPS;
    int frameCount = 0;
    float movingAverageSec = 0;
    float upperBound = 0;
};

/// Counts the time in the game, and reports time, money and frame rate.
class AnalyticsController : public Component {
public:
    static constexpr float TimeThresholdToStartSendingEvents = 20;  ///< seconds
    static constexpr float TimePeriodToRepeatSendingEvents = 300;

    // Each ascending.
    std::vector<int> ReceivedMoneyEventsValues, SpentMoneyEventsValues;
    std::vector<int> TimeInGameEventsValues;  ///< minutes
    std::vector<int> NormalFPSRanges, SpikeFPSRanges, SpikePercentageRanges, SkipTrainingRanges;

    void SendSkipedTraining(int count);

private:
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;
    Routine SendFirstEvents();
    Routine MeasureFrameRate();
    void SendPeriodicEvents();
    void SendFrameRate(int normal, int spike, int percent);

    float timer = 0;
    float alreadyConsideredTime = 0;
    bool firstEventIsSent = false;
};

}  // namespace game
