/*
 * Shows a question, holds its two answers and runs the chosen one after hiding itself.
 */
#include "ui/panels/UniversalYesNoPanel.h"

#include "core/session/GameplayUtils.h"

namespace game {

void UniversalYesNoPanel::DisplayOffer(const std::string& header, const std::string& message, Action onYesAction,
                                       Action onNoAction, bool disableYesBitton) {
    Content->SetOn(true);
    HeaderContent->SetOn(!header.empty());
    if (!header.empty()) HeaderText->SetText(header);
    MessageText->SetText(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    YesButton->Interactable = !disableYesBitton;
    // When one question replaces another the pause is already on, and timeWasFrozen stays set from
    // the first, so hiding still resumes the game.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
    Log::Info("UniversalYesNoPannel");
}

void UniversalYesNoPanel::HidePanel() {
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetOn(false);
    currentYesAction = currentNoAction = {};
}

void UniversalYesNoPanel::Answer(Action action) {
    // Hiding comes first because the action may ask a new question, which a later HidePanel would
    // close; the action is a copy, as hiding empties the members.
    HidePanel();
    if (action) action();
}

}  // namespace game
