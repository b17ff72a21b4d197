#pragma once

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game {

class CutsceneManager;
class MenuPanelManager;
class PanelAnimator;
class Player;

/// One step of a cutscene.
class Cutscene : public Component {
public:
    bool IsMainAction = false;
    bool IsPlaying = false;

    void Init(CutsceneManager& manager);
    virtual void StartScene() { IsPlaying = true; }
    /// With `isCheck` the manager looks whether the frame is over.
    virtual void EndScene(bool isCheck);

protected:
    Ref<CutsceneManager> mainManager;
};

/// Plays frames one after another, each of several steps at once.
class CutsceneManager : public Component {
public:
    using Callback = std::function<void()>;

    struct Frame {
        std::string Name;
        std::vector<Ref<Cutscene>> Scenes;
        bool EndMainAction = false;  ///< it ends with its main step, rather than with its last
        float Time = 10;             ///< seconds after which the whole cutscene is broken off
    };

    std::vector<Frame> Scenes;

    /// Starts to play. A time-out or the hero's death ends it with `forcedCallback` in place of `cb`.
    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return init; }
    size_t CurrentIndex() const { return sceneIndex; }

    void CheckFrame(const Cutscene& scene);
    void StopFrame();
    void StopScene();
    void StopAllFrame();

private:
    void OnFrame() override;
    void StartMove();
    void Close();

    Callback callback, fCallback;
    Ref<Player> player;
    size_t sceneIndex = 0;
    bool init = false;
    float timer = 0;
};

/// What stands in for the HUD during a cutscene.
class CutscenePanel : public Component {
public:
    static Ref<CutscenePanel> Instance() { return instance; }

    Ref<PanelAnimator> CutsceneAnimator, mainAnimator;
    Ref<MenuPanelManager> MenuManager;
    Ref<Image> Veil;  ///< covers the screen, for fades

    void Open();
    /// Leaves alone a panel that has taken its place, such as the death screen.
    void Close();

private:
    void OnCreate() override { instance = this; }

    static inline Ref<CutscenePanel> instance;
};

}  // namespace game
