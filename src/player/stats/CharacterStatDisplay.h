#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// A view of a `CharacterStat`.
class CharacterStatDisplay : public Component {
public:
    bool DoSlowUpdate = false;    ///< also refresh by the clock
    float SlowUpdateRate = 0.5f;  ///< seconds

    /// A maximum of 0 or less is ignored.
    void Setup(float newMax, float newCurrent);
    void SetMax(float value);
    void SetCurrent(float value);
    /// The stat changed by something that the player should notice.
    virtual void OnChanged([[maybe_unused]] float amount) {}

protected:
    void OnCreate() override;
    virtual void UpdateDisplayValue() = 0;
    /// For a view whose refresh would change nothing until the stat does: the repeating refresh waits meanwhile, and
    /// then goes on at its old beat. A change of the maximum lets it go on at once.
    void HoldRefresh(bool hold);

    float current = 0;
    float max = 100;

private:
    bool isRefreshHeld = false;
};

/// Shows the stat on the slider of its object, and flashes when it changes.
class StatBar : public CharacterStatDisplay {
public:
    bool DoSetColor = false;  ///< paint the fill and the flashes
    Color BarColor;
    float fillAmountPercent = 1;  ///< the slider's value when full
    bool DoBlink = true;
    Ref<Image> blinkingImage;  ///< transparent between flashes; optional

    void OnChanged(float amount) override;
    /// A bar that is off flashes when it is next switched on.
    void Blink(Color color);
    void BlinkRed() { Blink({1, 0, 0}); }
    void BlinkGreen() { Blink({0, 1, 0}); }

private:
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnFrame() override;
    void UpdateDisplayValue() override;
    bool FindSlider();
    void PaintFill();

    Ref<Slider> slider;
    bool delayedBlink = false;
    float blinkLeft = 0;  ///< seconds
};

/// Shows the stat as a whole number on the text of its object.
class StatText : public CharacterStatDisplay {
private:
    void UpdateDisplayValue() override;

    Ref<Text> text;
};

/// A bar that floats over a character while he is hurt.
class WorldStatBar : public CharacterStatDisplay {
public:
    Ref<SceneObject> CamTrf;                 ///< what it faces; the main camera if empty
    Ref<SceneObject> SpriteFrontTrf;         ///< its x scale is the share left
    Ref<Text> TextMesh;                      ///< optional
    std::vector<Ref<SceneObject>> Children;  ///< what it shows and hides; its own children if empty

    /// Showing it lets its refresh go on.
    void SetStatBarActive(bool on);

private:
    void OnStart() override;
    void UpdateDisplayValue() override;

    bool isSetActive = false;
};

}  // namespace game
