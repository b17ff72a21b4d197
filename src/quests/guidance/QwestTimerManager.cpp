/*
 * Counts a quest's time down in physics steps, shows it and fails the quest at zero.
 * `currentQwest` doubles as the running flag: `StartCountdown` sets it, `EndCountdown` clears it,
 * and without it a step does nothing.
 */
#include "quests/guidance/QwestTimerManager.h"

#include "engine/gui/Graphic.h"
#include "quests/GameEventManager.h"
#include "services/offers/HelpfullAdsManager.h"
#include "ui/feed/InGameLogManager.h"

namespace game {

void QwestTimerManager::StartCountdown(float timerValue, Qwest& qwest) {
    currentTimerValue = maxTimerValue = timerValue;
    currentQwest = &qwest;
    UpdateDisplayedTime();
    TimerText->Object().SetOn(true);
}

void QwestTimerManager::EndCountdown() {
    currentQwest = nullptr;
    currentTimerValue = 0;
    // No real time gives -1, so the next countdown is sure to draw its first value.
    displayedSeconds = -1;
    TimerText->SetText("");
    TimerText->Object().SetOn(false);
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The share is of the starting time, whatever is left: 0.25 of 90 adds 22.5 seconds, and the
    // feed says 22.
    const float seconds = maxTimerValue * procent;
    AddAdditionalTime(seconds);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::AddQuestTime, std::to_string(TruncateToInt(seconds)));
}

void QwestTimerManager::QwestCanceled(const Qwest& qwest) {
    if (currentQwest == &qwest) EndCountdown();
}

void QwestTimerManager::OnPhysicsStep() {
    constexpr float SecondsForOffer = 5;
    if (!currentQwest) return;
    // Tested before the subtraction, so the display reaches 00:00 one step before the quest fails,
    // and time added in between still saves it.
    if (currentTimerValue <= 0) {
        GameEventManager::Instance()->QwestFailed(*currentQwest);
        EndCountdown();
        return;
    }
    currentTimerValue -= Time::Delta();
    if (currentTimerValue < SecondsForOffer) {
        if (const auto offers = HelpfullAdsManager::Instance()) offers->OfferAssistance(HelpfullAdsType::Time);
    }
    UpdateDisplayedTime();
}

void QwestTimerManager::UpdateDisplayedTime() {
    const int seconds = TruncateToInt(std::max(currentTimerValue, 0.f));
    if (std::exchange(displayedSeconds, seconds) == seconds) return;
    // Reached only when the whole second changes: 125.9 is cut to 125 and shown as 02:05.
    TimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace game
