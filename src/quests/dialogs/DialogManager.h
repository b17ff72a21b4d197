#pragma once

#include "core/Game.h"
#include "core/stored/StoredFields.h"

namespace engine {
class Text;
}

namespace game {

class MenuPanelManager;
class PanelAnimator;

struct Dialog {
    struct DialogReplica {
        std::string Actor;
        std::string Replica;

        STORED_FIELDS("Game.DialogSystem.Dialog+DialogReplica", Actor, Replica)
    };

    std::string DialogName;   ///< no two of one name wait to be played
    bool SaveDialog = false;  ///< an author's tick in the library
    std::vector<DialogReplica> Replics;

    STORED_FIELDS("Game.DialogSystem.Dialog", DialogName, SaveDialog, Replics)
};

/// Plays conversations one after another with game time stopped, typing each line a letter a frame.
class DialogManager : public Component {
public:
    std::vector<Dialog> Dialogs;  ///< a library kept in the scene
    Ref<Text> DialogText, ActorText;
    Ref<PanelAnimator> DialogPanel;
    Ref<MenuPanelManager> MenuManager;

    static DialogManager& Instance() { return RequireInstance(instance, "DialogController is not initialized"); }

    /// A text that does not parse is logged and skipped.
    void StartDialog(const std::string& jsonFileText);
    /// Plays it now, or after those that wait. One without lines is skipped.
    void StartDialog(const Dialog& dialog);
    void StartDialog(int dialogIndexInList) { StartDialog(Dialogs.at(dialogIndexInList)); }
    /// The panel's button: shows the whole line, or goes on to the next.
    void Continue() { (replicaFinished ? nextLeprica : finishTyping) = true; }
    /// Game time runs again afterwards, even if it stood still before.
    void ExitFromDialog();
    bool IsPlaying() const { return !dialogsStash.empty(); }

    /// Adds a dialog's text to the library, unless its name is taken.
    void ExportDialog(const std::string& exportedDialog);
    /// Takes the ticked dialogs out of the library.
    void SaveCheckedDialogsAsJson();

private:
    void OnCreate() override { instance = this; }
    Routine Play(Dialog dialog);
    Routine Type(Dialog::DialogReplica line);

    static inline Ref<DialogManager> instance;

    std::vector<Dialog> dialogsStash;  ///< the first is playing
    Ref<PanelAnimator> panelBeforeDialog;
    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
};

}  // namespace game
