/*
 * Connects the settings widgets to the stored quality and sound values in both directions. Widgets
 * are refreshed from the stores through listeners, and user input is written back. Both the
 * distance slider and the sound toggle keep a refresh from being taken for input, one by dropping
 * its listener, the other by a flag.
 */
#include "ui/settings/SettingsControls.h"

#include "core/profile/BaseProfile.h"

namespace game {

void QualityButton::ShowState() {
    const bool chosen = QualityManager::QualityLvl() == QualityLvl;
    OnStateObject->SetOn(chosen);
    OffStateObject->SetOn(!chosen);
}

void QualitySlider::OnCreate() {
    constexpr float Nearest = 200, Farthest = 400;
    slider = Object().FindBelow<Slider>();
    slider->SetRange(Nearest, Farthest);
    QualityManager::updateQuality().Add(this, &QualitySlider::ShowStored);
}

void QualitySlider::ShowStored() {
    // Not listening meanwhile: a stored distance that waits for the next scene must not be applied by showing it.
    slider->Changed.Remove(this, &QualitySlider::ChangeValue);
    slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
    // This is also where the slider first gets its listener, since OnCreate adds none to it.
    slider->Changed.Add(this, &QualitySlider::ChangeValue);
}

void QualitySlider::ChangeValue(float metres) {
    ApplyNow ? QualityManager::ChangeCameraCliping(metres) : QualityManager::SetFarClipPlane(TruncateToInt(metres));
}

void SoundButtonToggle::OnCreate() {
    SoundManager::Instance().AddValueChangeByType(Type, {this, &SoundButtonToggle::Show});
    Object().Find<Toggle>()->Changed.Add(this, &SoundButtonToggle::ToggleAction);
}

void SoundButtonToggle::Show(float volume) {
    isShowing = true;
    Object().Find<Toggle>()->SetChecked(volume > 0);
    isShowing = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    constexpr float RestoredVolume = 0.5f;
    if (isShowing) return;
    SoundManager& sounds = SoundManager::Instance();
    const float current = sounds.GetValueByType(Type);
    // Switching on keeps a volume above 0, say 0.8, and replaces 0 with 0.5.
    const float volume = !isChecked ? 0 : current > 0 ? current : RestoredVolume;
    sounds.SetValueByType(volume, Type);
    // The slider is moved only when it and the toggle disagree: at 0.8 with the toggle off it goes
    // to 0, at 0.8 with it on it stays.
    if (ValueSlider && (ValueSlider->Value() > 0) != isChecked) ValueSlider->SetValue(volume);
}

void ClearPrefsButton::Click() {
    BaseProfile::ClearProfile();
}

}  // namespace game
