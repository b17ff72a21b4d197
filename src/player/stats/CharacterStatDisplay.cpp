#include "player/stats/CharacterStatDisplay.h"

#include "camera/collision/TransparencyManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Widgets.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr float BlinkSeconds = 0.5f;
constexpr std::string_view RefreshCall = "Refresh";

}  // namespace

void CharacterStatDisplay::OnCreate() {
    // A world bar repeats this every other frame, and each repeat copies its name and its action: both are kept small
    // enough to be copied in place, with no allocation.
    if (DoSlowUpdate) CallRepeating(RefreshCall, 0, SlowUpdateRate, [this] { UpdateDisplayValue(); });
}

void CharacterStatDisplay::HoldRefresh(bool hold) {
    if (hold == isRefreshHeld || !DoSlowUpdate) return;
    if (hold) {
        // Before the refresh is first asked for, there is nothing to hold yet.
        isRefreshHeld = HoldCall(RefreshCall);
    } else {
        ResumeCall(RefreshCall);
        isRefreshHeld = false;
    }
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetMax(float value) {
    if (value <= 0 || value == max) return;
    max = value;
    HoldRefresh(false);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = Clamp(value, 0, max);
    UpdateDisplayValue();
}

void StatBar::OnCreate() {
    if (DoSetColor && FindSlider()) PaintFill();
    CharacterStatDisplay::OnCreate();
}

void StatBar::PaintFill() {
    if (!slider->FillRect) {
        Log::Error("Can't set the color because fillRect is null");
    } else if (const Ref<Image> fillImage = slider->FillRect->Object().Find<Image>()) {
        fillImage->Color = BarColor;
    } else {
        Log::Error("Can't set the color because can't find Image");
    }
}

bool StatBar::FindSlider() {
    if (!slider) slider = Object().FindBelow<Slider>(Search::IncludeOff);
    if (!slider && IsEnabled()) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return static_cast<bool>(slider);
}

void StatBar::UpdateDisplayValue() {
    if (FindSlider()) slider->SetValue(fillAmountPercent * Clamp01(current / max));
}

void StatBar::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(Color color) {
    if (!blinkingImage) return;
    if (DoSetColor) blinkingImage->Color = color.WithAlpha(blinkingImage->Color.a);
    if (!IsActive()) {
        delayedBlink = true;
    } else if (blinkLeft <= 0) {  // asked for in every step, it pulses
        blinkLeft = BlinkSeconds;
    }
}

void StatBar::OnSwitchedOn() {
    if (std::exchange(delayedBlink, false)) blinkLeft = BlinkSeconds;
}

void StatBar::OnFrame() {
    if (blinkLeft <= 0) return;
    blinkLeft -= Time::RealDelta();
    blinkingImage->Color.a = Clamp01(blinkLeft / BlinkSeconds);
}

void StatText::UpdateDisplayValue() {
    if (!text) text = Object().Find<Text>();
    if (text) {
        text->SetText(fmt::format("{:.0f}", current));
    } else if (IsEnabled()) {
        Log::Error("Can't find Text");
        SetEnabled(false);
    }
}

void WorldStatBar::OnStart() {
    if (!CamTrf && Camera::Main()) CamTrf = Camera::Main()->Object();
    if (!TextMesh) TextMesh = Object().FindBelow<Text>(Search::IncludeOff);
    if (Children.empty()) Children.assign(Object().Children().begin(), Object().Children().end());
    for (const auto& child : Children) child->SetOn(isSetActive);
}

void WorldStatBar::UpdateDisplayValue() {
    const bool isHurt = current > 0 && current < max;
    // Over a man faded for standing between the camera and the hero, it was drawn whole across the hero's head: it
    // goes while he is in the way, and comes back with him.
    const Ref<SceneObject> bearer = Object().Parent();
    SetStatBarActive(isHurt && !(bearer && TransparencyManager::IsInTheWay(*bearer)));
    // Most bars in a crowd are hidden, healthy or dead, and their refresh has nothing to do until they are hurt.
    HoldRefresh(!isHurt);
    if (!isHurt) return;

    const float percentage = current / max;
    Vec3 scale = SpriteFrontTrf->LocalScale();
    scale.x = percentage;
    SpriteFrontTrf->SetLocalScale(scale);
    if (TextMesh) TextMesh->SetText(fmt::format("{:.0f}/100", percentage * 100));
    if (CamTrf) Object().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::SetStatBarActive(bool on) {
    if (isSetActive == on) return;
    for (const auto& child : Children) child->SetOn(on);
    isSetActive = on;
    if (on) HoldRefresh(false);
}

}  // namespace game
