#pragma once

#include "core/Game.h"
#include "core/session/Constants.h"
#include "engine/gui/Widgets.h"

namespace game {

/// Loads a scene over several frames behind a progress bar.
class AsyncSceneLoader : public Component {
public:
    Ref<Slider> m_Slider;
    Ref<SceneObject> m_Panel;  ///< optional
    float time = 0;            ///< seconds to wait first
    float progress = 0;
    bool loading = false;

    void LoadScene(std::string scene);

private:
    Routine Loading(std::string scene);
};

class LoadSceneController : public Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;  ///< for the menu to open on; only without a loader
    Ref<AsyncSceneLoader> Loader;                                 ///< optional
    float Delay = 0;                                              ///< seconds

    void Load() { CallLater("DelayLoad", Delay, &LoadSceneController::DelayLoad); }
    void DelayLoad();

    /// Holds the picture for half a second, in which the click can sound, and then loads.
    static void LoadAfterBeat(Constants::Scenes scene);
};

/// Cycles reassuring words and fills a bar by the clock.
class FakeLoading : public Component {
public:
    Ref<Text> FakeText;
    Ref<Image> filler;
    float _timer = 1;  ///< seconds to a full bar

private:
    void OnStart() override { StartRoutine(CycleTexts()); }
    void OnFrame() override;
    Routine CycleTexts();

    float time = 0;
};

}  // namespace game
