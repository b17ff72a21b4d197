#pragma once

#include "services/outside/AdLibrary.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The panel that stands where an advertisement would: a countdown, with the game paused.
class PlaceholderAd : public Component {
public:
    static constexpr float Duration = 3;  ///< real seconds
    static inline Ref<PlaceholderAd> Instance;

    Ref<SceneObject> Panel;
    Ref<Text> Countdown;
    Ref<Image> Ring;
    Ref<SceneObject> RewardNote;

    bool IsShowing() const { return Panel->IsOn(); }
    void Show(bool rewarded, AdListener adListener);
    /// Before the countdown has ended, this earns nothing.
    void Close();

private:
    void OnCreate() override { Instance = this; }
    void OnLateFrame() override;
    void KeepPaused();

    AdListener listener;
    float endTime = 0;
    bool pausedTheGame = false;
};

}  // namespace game
