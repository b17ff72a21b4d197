#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}

namespace game {

/// A short shake or gesture, laid on top of the pose that the camera mode made for the frame.
class CameraEffect : public Component {
public:
    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1;     ///< seconds
    float FadeIn = 0.5f;  ///< seconds; `Play` cuts both fades down to `Length`
    float FadeOut = 0.5f;

    void Init();
    void Play();
    /// Ends it at once; its last offset is not undone.
    void Stop();
    bool Playing() const { return playing; }
    /// Takes it off the effect manager's list.
    void Delete();
    void PostUpdate();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    SceneObject& View() const;
    /// The amplitude, eased up from 0 in the fade-in and back down in the fade-out.
    float Faded(float amplitude) const;
    /// What a spring's displacement is multiplied by: itself, faded, during a fade; 1 in between.
    float SpringWeight(float displacement) const;
    /// Turns the camera by these Euler angles in place of the previous frame's, so that turns never pile up.
    void ReplaceTurn(Vec3 offset);

    float timeout = 0;  ///< seconds since the run began
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::FadeIn;

private:
    void OnStart() override;
    void UpdateFade();

    Ref<Camera> ViewCamera;
    bool playing = false;
    Vec3 diff;  ///< the previous frame's turn
};

}  // namespace game
