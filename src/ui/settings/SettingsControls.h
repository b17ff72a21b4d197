#pragma once

#include "core/sound/SoundManager.h"
#include "engine/gui/Widgets.h"
#include "ui/settings/QualityManager.h"

namespace game {

/// Chooses one quality level, and shows whether that is the present one.
class QualityButton : public Component {
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Ref<SceneObject> OnStateObject, OffStateObject;

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

private:
    void OnCreate() override { QualityManager::updateQuality().Add(this, &QualityButton::ShowState); }
    void OnSwitchedOn() override { ShowState(); }
    void ShowState();
};

/// The view distance, on a slider at or below its object.
class QualitySlider : public Component {
public:
    bool ApplyNow = false;

    void ChangeValue(float metres);

private:
    void OnCreate() override;
    void OnSwitchedOn() override { ShowStored(); }
    void ShowStored();

    Ref<Slider> slider;
};

/// Makes the toggle beside it switch one kind of sound on and off.
class SoundButtonToggle : public Component {
public:
    Ref<Slider> ValueSlider;  ///< optional
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

    void ToggleAction(bool isChecked);

private:
    void OnCreate() override;
    void OnStart() override { Show(SoundManager::Instance().GetValueByType(Type)); }
    void Show(float volume);

    bool isShowing = false;  ///< a change that only mirrors the volume must not write it back
};

/// Starts the slider beside it at the present volume.
class SoundSliderController : public Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

private:
    void OnCreate() override { Object().Find<Slider>()->SetValue(SoundManager::Instance().GetValueByType(SoundType)); }
};

class ClearPrefsButton : public Component {
public:
    void Click();
};

}  // namespace game
