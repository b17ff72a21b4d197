#include "quests/dialogs/DialogManager.h"

#include "core/stored/CorvoSerializier.h"
#include "engine/gui/Graphic.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

/// A byte of UTF-8 that is not the first of its letter.
bool ContinuesLetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// A line is typed as fast at any frame rate: a slow frame shows several letters, a quick one may show none.
constexpr float LettersPerSecond = 60;
constexpr float Slack = 1e-3f;         // of a letter, so that sixty frames of a sixtieth of a second show sixty letters
constexpr float LongestFrame = 0.25f;  // seconds: a frame held up by a load does not type the line at once

/// Where the first so many letters end, in bytes.
size_t LettersEnd(const std::string& text, size_t letters) {
    size_t end = 0;
    for (size_t begun = 0; end < text.size(); ++end) {
        if (!ContinuesLetter(text[end]) && begun++ == letters) break;
    }
    return end;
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
    if (dialog.Replics.empty() || HasNamesake(dialogsStash, dialog)) return;
    dialogsStash.push_back(dialog);
    if (dialogsStash.size() == 1) StartRoutine(Play(dialog));
}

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
    finishTyping = nextLeprica = replicaFinished = false;
    ActorText->SetText(line.Actor);
    const std::string& text = line.Replica;
    float typingFor = 0;  // real seconds: game time stands still meanwhile
    for (size_t shown = 0, end = LettersEnd(text, 1); end < text.size() && !finishTyping;
         end = LettersEnd(text, 1 + static_cast<size_t>(typingFor * LettersPerSecond + Slack))) {
        if (end != shown) DialogText->SetText(text.substr(0, shown = end));
        co_await EndOfFrame();
        typingFor += std::min(Time::RealDelta(), LongestFrame);
    }
    DialogText->SetText(text);
    replicaFinished = true;
}

void DialogManager::ExitFromDialog() {
    if (!IsPlaying()) return;
    MenuManager->OpenPanel(panelBeforeDialog);
    Time::SetScale(1);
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
