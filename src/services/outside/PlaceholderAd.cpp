/*
 * Shows the placeholder and reports its stages to the listener: opened and impression at once,
 * then any reward, then closed. The countdown uses real time, since the game's own time stands
 * still meanwhile.
 */
#include "services/outside/PlaceholderAd.h"

#include "core/session/GameplayUtils.h"
#include "engine/gui/Graphic.h"

namespace game {

void PlaceholderAd::Show(bool rewarded, AdListener adListener) {
    listener = std::move(adListener);
    endTime = Time::Real() + Duration;
    RewardNote->SetOn(rewarded);
    Panel->SetOn(true);
    KeepPaused();
    listener({AdNotice::Kind::Opened});
    listener({AdNotice::Kind::Impression});
}

void PlaceholderAd::Close() {
    if (!IsShowing()) return;
    Panel->SetOn(false);
    // Resumes only a pause made by this panel; a game already paused before stays so.
    if (std::exchange(pausedTheGame, false)) GameplayUtils::ResumeGame();
    // Taken out first, so a listener that shows the next advertisement does not lose its new one.
    const AdListener closing = std::exchange(listener, nullptr);
    // The note's visibility doubles as the memory of the rewarded flag.
    if (RewardNote->IsOn() && Time::Real() >= endTime) closing({AdNotice::Kind::EarnedReward});
    closing({AdNotice::Kind::Closed});
}

void PlaceholderAd::OnLateFrame() {
    if (!IsShowing()) return;
    KeepPaused();
    const float left = endTime - Time::Real();
    Countdown->SetText(std::to_string(CeilToInt(left)));
    Ring->FillAmount = left / Duration;
    if (left <= 0) Close();
}

// Again in each frame, since a scene that loads behind the panel starts time anew.
void PlaceholderAd::KeepPaused() {
    if (Time::Scale() == 0) return;
    GameplayUtils::PauseGame();
    pausedTheGame = true;
}

}  // namespace game
