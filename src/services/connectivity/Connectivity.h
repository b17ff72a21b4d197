#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace game {

/// Tells whether the network answers quickly enough for an advertisement.
class CheckInternetPing_Pendrax : public Component {
public:
    static inline Ref<CheckInternetPing_Pendrax> _instance;

    float timeOut = 1;  ///< seconds

    /// While a check runs, another request gets no answer.
    void CheckInternetConnection(Listener<bool> callback);
    void CheckPing(std::string address, Listener<bool> callback);

private:
    void OnCreate() override {
        if (!_instance) _instance = this;
    }
    Routine Ping(std::string address, Listener<bool> callback);

    bool busy = false;
};

/// The "connection lost" panel: a scripted countdown that tests nothing.
class FakeNetChecking : public Component {
public:
    Ref<Text> txt;
    Ref<SceneObject> RetryBtn, QuitBtn;

    void Retry();
    void QuitGame();

private:
    void OnSwitchedOn() override { Retry(); }
    Routine CountDown();
};

/// Loads a scene a while after it starts.
class SceneSwitch_Pendrax : public Component {
public:
    int TimeDelay = 0;  ///< seconds
    std::string SceneName;

private:
    void OnStart() override;
};

}  // namespace game
