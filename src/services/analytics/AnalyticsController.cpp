/*
 * Waits 20 seconds after being switched on, then reports the time and money milestones reached so
 * far, and reports them again about every 300 seconds. The frame rate is measured over 40 seconds,
 * kept in the profile and sent from there, so later runs need no new measurement. Events go out
 * through AnalyticsManager::Instance, which must exist before the first of them.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/profile/BaseProfile.h"
#include "player/progress/PlayerInfoManager.h"
#include "quests/tutorial/TrainingManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

using enum EventsActionsTypes;

constexpr const char* NormalKey = "normalFPS";
constexpr const char* SpikeKey = "spikeFPS";
constexpr const char* PercentKey = "spikePercent";
// Stands for a value missing from the profile. No measurement can yield it: rates are never below
// 0, and the spike percentage is never below -100.
constexpr int NotMeasured = -1000;

void Send(EventsActionsTypes type, const std::string& valueName, const EventValue& value) {
    AnalyticsManager::Instance->SendEvent(type, valueName, value);
}

std::string Short(int amount) {
    return amount > 999 ? fmt::format("{}k", amount / 1000) : std::to_string(amount);
}

// Takes the first pair that holds the value, both ends included: with bounds 10, 20, 30, a value
// of 20 gives "10-20" and 31 gives "30+". An empty list makes at() throw.
std::string RangeOf(int value, const std::vector<int>& bounds) {
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (bounds[i] <= value && value <= bounds[i + 1]) return fmt::format("{}-{}", bounds[i], bounds[i + 1]);
    }
    return fmt::format("{}+", bounds.at(bounds.size() - 1));
}

bool IsRichTooSoon() {
    return PlayerInfoManager::TotalTimeInGame() <= 29 &&
           (PlayerInfoManager::Money() > 99'998 || PlayerInfoManager::Gems() >= 9'999);
}

}  // namespace

// The frame moves the average before it is judged by it. If nine frames average 0.02 s and the
// tenth takes 0.05 s, the average becomes 0.023 and the bound 0.0322, so the tenth is a spike.
void FPSCountersController::AddFrame(float seconds) {
    movingAverageSec += (seconds - movingAverageSec) / static_cast<float>(++frameCount);
    upperBound = UpperScale * movingAverageSec;
    // Very short frames still shift the average, but count neither as normal nor as spikes.
    if (seconds < LowerScale * movingAverageSec) return;
    FPSCounter& counter = seconds > upperBound ? SpikeFPS : NormalFPS;
    ++counter.HitsCount;
    counter.SecodsCount += seconds;
}

// Compares with the bound left by the last frame: a bound of 0.028 s and a mean spike of 0.05 s
// give 178 - 100 = 78. The check for hits avoids dividing by zero.
int FPSCountersController::SpikePercent() const {
    return SpikeFPS.HitsCount > 0 ? TruncateToInt(SpikeFPS.MeanSeconds() * 100 / upperBound) - 100 : 0;
}

void AnalyticsController::OnSwitchedOn() {
    TrainingManager::Skipped->Add(this, &AnalyticsController::SendSkipedTraining);
    StartRoutine(SendFirstEvents());
}

Routine AnalyticsController::SendFirstEvents() {
    co_await Seconds(TimeThresholdToStartSendingEvents);
    Send(T, "TInGame", "20sec");
    firstEventIsSent = true;
    SendPeriodicEvents();

    const auto stored = [](const char* key) { return BaseProfile::ResolveValue(key, NotMeasured); };
    // One missing value is enough to measure all three again; they are then read back from the
    // profile.
    if (stored(NormalKey) == NotMeasured || stored(SpikeKey) == NotMeasured || stored(PercentKey) == NotMeasured) {
        co_await MeasureFrameRate();
    }
    SendFrameRate(stored(NormalKey), stored(SpikeKey), stored(PercentKey));
}

Routine AnalyticsController::MeasureFrameRate() {
    FPSCountersController counters;
    const float end = Time::SinceSceneLoad() + FPSCountersController::TimeThresholdToStopCountFPS;
    while (Time::SinceSceneLoad() < end) {
        co_await EndOfFrame();
        if (Time::Delta() > 0) counters.AddFrame(Time::Delta());  // a pause says nothing about the rate
    }
    // Stored only after the full time, so a measurement cut short leaves no partial result.
    BaseProfile::StoreValue(counters.NormalRate(), NormalKey);
    BaseProfile::StoreValue(counters.SpikeRate(), SpikeKey);
    BaseProfile::StoreValue(counters.SpikePercent(), PercentKey);
}

void AnalyticsController::OnPhysicsStep() {
    constexpr float Minute = 60;
    if (Time::SinceSceneLoad() - alreadyConsideredTime > Minute) {
        // Adding a minute, instead of taking the current time, carries the remainder over to the
        // next one.
        alreadyConsideredTime += Minute;
        PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::TotalTimeInGame, 1);
    }
    if (!firstEventIsSent) return;
    timer += Time::Delta();
    if (timer < TimePeriodToRepeatSendingEvents) return;
    timer = 0;
    SendPeriodicEvents();
}

void AnalyticsController::SendPeriodicEvents() {
    for (const int amount : ReceivedMoneyEventsValues) {
        if (amount <= PlayerInfoManager::TotalReceivedMoney()) Send(M, "MReceived", Short(amount));
    }
    for (const int amount : SpentMoneyEventsValues) {
        // Widened first, because the absolute value of the lowest int does not fit into an int.
        if (amount <= std::abs(std::int64_t{PlayerInfoManager::TotalSpentMoney()})) Send(M, "MSpent", Short(amount));
    }
    for (const int minutes : TimeInGameEventsValues) {
        if (minutes > PlayerInfoManager::TotalTimeInGame()) continue;
        // 60 gives "60M", while 90 gives "1H" because the division drops the rest.
        Send(T, "TInGame", minutes <= 60 ? fmt::format("{}M", minutes) : fmt::format("{}H", minutes / 60));
        if (IsRichTooSoon()) Send(U, "cheater", "true");
    }
}

void AnalyticsController::SendSkipedTraining(int count) {
    Send(AM, "SkipTrain", count < 4 ? std::to_string(count) : RangeOf(count, SkipTrainingRanges));
}

void AnalyticsController::SendFrameRate(int normal, int spike, int percent) {
    Send(P, "FNormal", RangeOf(normal, NormalFPSRanges));
    Send(P, "FSpike", RangeOf(spike, SpikeFPSRanges));
    Send(P, "FPercent", RangeOf(percent, SpikePercentageRanges));
}

}  // namespace game
