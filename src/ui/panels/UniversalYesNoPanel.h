#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"

namespace game {

/// The scene's one question to the player. It pauses the game while it shows, unless that is paused already.
class UniversalYesNoPanel : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<UniversalYesNoPanel> Instance;

    Ref<SceneObject> Content;
    Ref<SceneObject> HeaderContent;
    Ref<Text> HeaderText;
    Ref<Text> MessageText;
    Ref<Button> YesButton;

    /// Replaces a question that is still open. An empty header is left out; either action may be empty.
    void DisplayOffer(const std::string& header, const std::string& message, Action onYesAction, Action onNoAction = {},
                      bool disableYesBitton = false);
    void DisplayOffer(const std::string& message, Action onYesAction) {
        DisplayOffer({}, message, std::move(onYesAction));
    }
    void YesClick() { Answer(currentYesAction); }
    void NoClick() { Answer(currentNoAction); }
    void HidePanel();

private:
    void OnCreate() override { Instance = this; }
    void Answer(Action action);

    Action currentYesAction;
    Action currentNoAction;
    bool timeWasFrozen = false;
};

}  // namespace game
