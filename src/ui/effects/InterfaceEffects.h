#pragma once

#include "core/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Tween.h"

namespace game {

/// Moves, grows or turns its element each time that is shown. It runs in real time, so also in paused menus.
class TweenUI : public Component {
public:
    enum class Type { Position, Scale, Rotation };

    Vec3 StartPoint, EndPoint;
    float WaitTime = 0;  ///< seconds
    float CompleteTime = 0.35f;
    Type ActionType = Type::Position;
    Ease TweenType = Ease::Linear;
    /// When a single change of position starts, this is raised and the clip played on the audio source beside it.
    Event<> TweenStart;
    const AudioClip* clip = nullptr;

    void Show();

private:
    void OnStart() override;
    void OnSwitchedOn() override;
    void Announce();
    void Apply(Vec3 value);

    bool hasStart = false;
};

/// The base of the effects that are drawn over the image beside them.
class UISpriteColorBase : public Component {
protected:
    virtual void UpdateShader(Image& image) = 0;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;

    Ref<Image> uispriteRenderer;
};

class UIColorShine : public UISpriteColorBase {
public:
    float shinePositon = 0;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    void UpdateShader(Image& image) override { image.Shine = {shinePositon, shineWidth, shineEmission}; }
};

/// Moves the shine beside it along a curve, in real time.
class ShineAnimation : public Component {
public:
    std::function<float(float)> animCurve;
    float speed = 1;

private:
    void OnSwitchedOn() override { t = 0; }
    void OnFrame() override;

    float t = 0;
};

/// Keeps the particles beside it moving during a pause.
class UnscaledTimeParticle : public Component {
    void OnFrame() override;
};

/// A developer's panel that keeps the feed and two elements busy.
class TestUI : public Component {
public:
    Ref<SceneObject> UIObject, UIObjectOnCanvas;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

private:
    void OnFrame() override;

    bool work = false, rotate = false, rotateCanvas = false;
    float timer = 0;
};

class UpgradePanel;

/// Holds the HUD's upgrade panels for a newly chosen hero.
class UISetUpHelper : public Component {
public:
    std::vector<Ref<UpgradePanel>> Panels;
};

}  // namespace game
