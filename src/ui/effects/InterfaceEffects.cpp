/*
 * Animates interface elements, mostly in real time. TweenUI hands its movement to the tween
 * engine, while the other effects advance in OnFrame. For a moving shine, ShineAnimation writes
 * the position into UIColorShine, whose base class passes it to the image each frame.
 */
#include "ui/effects/InterfaceEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Particles.h"
#include "ui/feed/InGameLogManager.h"

namespace game {

void TweenUI::OnStart() {
    hasStart = true;
    Show();
}

void TweenUI::OnSwitchedOn() {
    // The first showing is left to OnStart, so that it isn't run twice.
    if (hasStart) Show();
}

void TweenUI::Show() {
    TweenOptions options{.Duration = CompleteTime, .Ease = TweenType, .Delay = WaitTime, .RealTime = true};
    const Ref<TweenUI> self = this;
    if (ActionType == Type::Position && TweenType != Ease::PingPong) options.OnStart = [self] { self->Announce(); };
    // Applied at once, so the element spends WaitTime at its start point.
    Apply(StartPoint);
    Tween::Run(Object(), fmt::format("TweenUI {}", Id()), options,
               [self](float t) { self->Apply(glm::mix(self->StartPoint, self->EndPoint, t)); });
}

void TweenUI::Announce() {
    TweenStart();
    if (const auto source = Object().Find<AudioSource>()) source->PlayOneShot(clip);
}

void TweenUI::Apply(Vec3 value) {
    switch (ActionType) {
        case Type::Position: return Object().Find<RectTransform>()->SetAnchoredPosition(Vec2(value));
        case Type::Scale: return Object().SetLocalScale(value);
        case Type::Rotation: return Object().SetLocalEulerAngles(value);
    }
}

void UISpriteColorBase::OnSwitchedOn() {
    uispriteRenderer = Object().Find<Image>();
    if (uispriteRenderer) return;
    Log::Warning("'UIColorShine' without UISpriteRenderer, disabled.");
    SetEnabled(false);
}

void UISpriteColorBase::OnSwitchedOff() {
    // Clears the shine, which the image would otherwise keep from the last frame.
    if (uispriteRenderer) uispriteRenderer->Shine = {};
}

void UISpriteColorBase::OnFrame() {
    if (uispriteRenderer) UpdateShader(*uispriteRenderer);
}

void ShineAnimation::OnFrame() {
    t += speed * Time::RealDelta();
    Object().Find<UIColorShine>()->shinePositon = animCurve(t);
}

void UnscaledTimeParticle::OnFrame() {
    // Above this scale the particles' own clock moves them, and a second advance would speed them
    // up.
    if (Time::Scale() < 0.01f) Object().Find<Particles>()->Advance(Time::RealDelta());
}

void TestUI::OnFrame() {
    if (timer <= 0 && work) {
        InGameLogManager::Instance().RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = 1;
    } else {
        // Also runs while `work` is off, so after a second's rest switching it on sends a message
        // at once.
        timer -= Time::Delta();
    }
    if (rotate) UIObject->Rotate({0, 0, 15});
    if (rotateCanvas) UIObjectOnCanvas->Rotate({0, 0, 10});
}

}  // namespace game
