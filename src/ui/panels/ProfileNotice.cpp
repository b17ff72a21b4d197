/*
 * Shows the player a message about trouble with the saved game by swapping a notice panel in for
 * the scene's first page. Each frame it checks that the notice is off and the first page is clear,
 * then takes one pending trouble, puts it into words and opens the panel. Close brings the first
 * page back and undoes a pause made here, after which another trouble can be shown.
 */
#include "ui/panels/ProfileNotice.h"

#include "core/session/GameplayUtils.h"
#include "engine/gui/Graphic.h"
#include "engine/storage/Prefs.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

using Trouble = Prefs::Trouble;

std::string ReasonOf(const Trouble& trouble) {
    switch (trouble.Why) {
        case Trouble::Cause::DiskFull: return "the disk is full";
        case Trouble::Cause::NoWriting:
            return trouble.What == Trouble::Kind::NotSaved ? "the game may not write to its data folder"
                                                           : "the game may not use the file or its folder";
        case Trouble::Cause::Other: break;
    }
    return fmt::format("the system says \"{}\"", trouble.Detail);
}

// NotOpened leaves the switch and gets the words at the end, which also serve as the return for a
// value outside the cases.
std::pair<std::string, std::string> WordsFor(const Trouble& trouble) {
    switch (trouble.What) {
        case Trouble::Kind::SetAside:
            return {
                "SAVED GAME DAMAGED",
                fmt::format("Your saved game could not be read, so the game starts afresh. Play goes on, and your "
                            "progress from now on is saved as usual.\n\nThe damaged file is kept, untouched, as\n{}",
                            trouble.Aside.string())};
        case Trouble::Kind::NotSaved:
            return {"PROGRESS NOT SAVED",
                    fmt::format("Your progress cannot be saved: {}. Play goes on, but what you do from now on is lost "
                                "when the game closes.\n\n{}",
                                ReasonOf(trouble),
                                trouble.Found ? fmt::format("What was saved before is kept as it was, in\n{}",
                                                            trouble.File.string())
                                              : std::string("There was no saved game yet."))};
        case Trouble::Kind::NotOpened: break;
    }
    return {"SAVED GAME NOT OPENED",
            fmt::format("Your saved game cannot be opened: {}. Play goes on from the start, and nothing is saved this "
                        "time.\n\nThe file is left as it is, in\n{}",
                        ReasonOf(trouble), trouble.File.string())};
}

}  // namespace

void ProfileNotice::OnFrame() {
    if (Panel->Object().IsOn() || !IsFree()) return;
    // Taken only when it can be shown at once, since nothing here would hold on to it for later.
    const std::optional<Trouble> trouble = Prefs::TakeTrouble();
    if (!trouble) return;
    const auto [heading, message] = WordsFor(*trouble);
    Heading->SetText(heading);
    Message->SetText(message);
    Panels->OpenPanel(Panel);
    // IsFree has just ruled out an earlier pause, so this one belongs to the notice and Close may
    // end it.
    if (PausesGame) {
        GameplayUtils::PauseGame();
        pausedGame = true;
    }
}

bool ProfileNotice::IsFree() const {
    // A scene on its way out may have lost its pages already.
    if (!Panels || !Panels->FirstOpen) return false;
    if (Panels->GetCurrentPanel() != Panels->FirstOpen || GameplayUtils::OnPause()) return false;
    // A page can be switched on directly, without the manager, and then GetCurrentPanel does not
    // tell of it.
    for (const SceneObject* page : Panels->Object().Children()) {
        if (page->IsOn() && page->Find<PanelAnimator>() && page != &Panels->FirstOpen->Object()) return false;
    }
    return true;
}

void ProfileNotice::Close() {
    Panels->OpenPanel(Panels->FirstOpen);
    // Clearing the flag as it is read keeps a second Close from ending somebody else's pause.
    if (std::exchange(pausedGame, false)) GameplayUtils::ResumeGame();
}

}  // namespace game
