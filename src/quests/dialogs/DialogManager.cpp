/*
 * Queues dialogs and plays them in turn from the front of `dialogsStash`. `StartDialog` starts
 * `Play` only for the first in the queue; `ExitFromDialog` removes the one that ended and starts
 * the next. `Play` and `Type` are routines that talk to the panel's button through three flags:
 * `finishTyping`, `nextLeprica` and `replicaFinished`.
 */
#include "quests/dialogs/DialogManager.h"

#include "core/stored/CorvoSerializier.h"
#include "engine/gui/Graphic.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

/// A byte of UTF-8 that is not the first of its letter.
bool ContinuesLetter(char byte) {
    // Such bytes have the form 10xxxxxx. In "é", C3 A9, the mask gives C0 for the first byte and
    // 80 for the second.
    return (byte & 0xC0) == 0x80;
}

std::optional<Dialog> Parse(const std::string& text) {
    try {
        return CorvoSerializier::JSONDeserialize<Dialog>(text);
    } catch (const StoredValueError& error) {
        Log::Error("A dialog cannot be read, and is skipped: {}", error.what());
        return {};
    }
}

bool HasNamesake(const std::vector<Dialog>& dialogs, const Dialog& dialog) {
    return std::ranges::count(dialogs, dialog.DialogName, &Dialog::DialogName) > 0;
}

}  // namespace

void DialogManager::StartDialog(const std::string& jsonFileText) {
    if (const std::optional<Dialog> dialog = Parse(jsonFileText)) StartDialog(*dialog);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // The stash includes the dialog being played, so asking for that one again is ignored as well.
    if (dialog.Replics.empty() || HasNamesake(dialogsStash, dialog)) return;
    dialogsStash.push_back(dialog);
    if (dialogsStash.size() == 1) StartRoutine(Play(dialog));
}

// Takes a copy, because the stash may reallocate or drop its front while the routine is suspended.
Routine DialogManager::Play(Dialog dialog) {
    Time::SetScale(0);
    panelBeforeDialog = MenuManager->GetCurrentPanel() ? MenuManager->GetCurrentPanel() : MenuManager->FirstOpen;
    MenuManager->OpenPanel(DialogPanel);
    for (const Dialog::DialogReplica& line : dialog.Replics) {
        co_await Type(line);
        while (!nextLeprica) co_await EndOfFrame();
    }
    ExitFromDialog();
}

Routine DialogManager::Type(Dialog::DialogReplica line) {
    // Cleared for each line, or the press that ended the last line would also skip this one.
    finishTyping = nextLeprica = replicaFinished = false;
    ActorText->SetText(line.Actor);
    const std::string& text = line.Replica;
    for (size_t length = 1; length < text.size() && !finishTyping; ++length) {
        // Cutting here would split a letter. "né" is 6E C3 A9: length 1 shows "n", length 2 is
        // skipped, and the full text follows after the loop.
        if (ContinuesLetter(text[length])) continue;
        DialogText->SetText(text.substr(0, length));
        co_await EndOfFrame();
    }
    DialogText->SetText(text);
    replicaFinished = true;
}

void DialogManager::ExitFromDialog() {
    if (!IsPlaying()) return;
    MenuManager->OpenPanel(panelBeforeDialog);
    Time::SetScale(1);
    // Must come before the next `Play` starts, or that would be stopped too.
    StopRoutines();
    dialogsStash.erase(dialogsStash.begin());
    if (IsPlaying()) StartRoutine(Play(dialogsStash.front()));
}

void DialogManager::ExportDialog(const std::string& exportedDialog) {
    const std::optional<Dialog> dialog = exportedDialog.empty() ? std::nullopt : Parse(exportedDialog);
    if (!dialog) return;
    if (HasNamesake(Dialogs, *dialog)) return Log::Info("Dialog {} already exists in list.", dialog->DialogName);
    Dialogs.push_back(*dialog);
    Log::Info("{} added in list.", dialog->DialogName);
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, std::mem_fn(&Dialog::SaveDialog));
}

}  // namespace game
