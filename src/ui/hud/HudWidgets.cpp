/*
 * Runs four separate pieces of the HUD: a tooltip beside a screen element, a pulsing warning, a
 * countdown that hands over to the next quest, and two sliders for a faction's standing. The
 * tooltip is hidden by a timed routine, the warning and the countdown advance frame by frame, and
 * the sliders move when Refresh or Show is called. They share no state with each other.
 */
#include "ui/hud/HudWidgets.h"

#include "engine/Engine.h"
#include "quests/GameEventManager.h"

namespace game {

// UIDescriptor

void UIDescriptor::ShowInfo(RectTransform& target, std::string description, float showedTime) {
    // Placed beside the target but not under it: it would be destroyed, or cut off by a mask, with the target.
    const Rect beside = target.ScreenRect();
    const Vec2 middle = App::ScreenSize() / 2.f;
    // Points from the target towards the middle of the screen on both axes. For a target centred
    // at (900, 100) on a screen of 1000 by 600, this is (-1, 1).
    const Vec2 away{beside.Center().x > middle.x ? -1 : 1, beside.Center().y > middle.y ? -1 : 1};
    Container->Object().SetOn(true);
    // Half of both sizes together is the distance between the centres at which the two rectangles
    // just touch: a tooltip 200 wide beside a target 100 wide moves 150 sideways.
    const Vec2 distance = (Container->ScreenRect().Size() + beside.Size()) / 2.f;
    Container->Object().SetPosition(Vec3(beside.Center() + away * distance, 0));
    DescriptionText->SetText(std::move(description));
    // The hiding still pending from an earlier tooltip would cut this one short.
    StopRoutines();
    StartRoutine(HideAfter(showedTime));
}

void UIDescriptor::HideInfo() {
    if (Container) Container->Object().SetOn(false);
    StopRoutines();
}

Routine UIDescriptor::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    HideInfo();
}

// DangerIndicator

void DangerIndicator::OnCreate() {
    instance = this;
    if (Panel) panelImage = Panel->Find<Image>();
    if (panelImage) return Deactivate();
    Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    // OnFrame uses `panelImage` unchecked, so it must not run without one.
    SetEnabled(false);
}

void DangerIndicator::Activate(std::string message) {
    if (IsShowing()) return;
    Text->SetText(std::move(message));
    Panel->SetOn(true);
}

void DangerIndicator::Deactivate() {
    Panel->SetOn(false);
}

void DangerIndicator::OnFrame() {
    if (!IsShowing()) return;
    float& alpha = panelImage->Color.a;
    const float goal = increase ? MaxAlpha : MinAlpha;
    // Crosses the whole span in `Duration` seconds: from 0.2 to 1 in 2 seconds, alpha moves 0.4 a
    // second. The exact comparison below relies on the step ending on the goal itself.
    alpha = MoveTowards(alpha, goal, (MaxAlpha - MinAlpha) * Time::Delta() / Duration);
    if (alpha == goal) increase = !increase;
}

// UiManager

void UiManager::OnStart() {
    outOffAmmo->SetOn(false);
    TimerTextParent->SetOn(Start_Timer);  // a countdown started before this must not run unseen
}

void UiManager::RestandStartTimer(bool start) {
    if (start) {
        timer = LevelTimeRelax;
        Start_Timer = true;
    }
    TimerTextParent->SetOn(start);
}

void UiManager::OnFrame() {
    if (!Start_Timer) return;
    timer -= Time::Delta();
    // Cuts towards zero, so 29.9 shows as 29, and a last value of -0.01 as 0.
    TimerText->SetText(std::to_string(TruncateToInt(timer)));
    if (timer > 0) return;
    Start_Timer = false;
    if (const auto quests = GameEventManager::Instance()) quests->CallNextQwest();
    TimerTextParent->SetOn(false);
    LevelStart->SetOn(true);
}

// CurrentRelationsView

void CurrentRelationsView::OnCreate() {
    constexpr float MostStars = 5, BestRelation = 10;
    for (const Ref<Slider>& slider : {RelationSlider, RelationSubSlider}) {
        slider->SetRange(m_ClampInverted ? 0 : -BestRelation, m_ClampInverted ? MostStars : BestRelation);
    }
}

void CurrentRelationsView::Refresh() {
    Show(m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue);
}

void CurrentRelationsView::Show(float relation) {
    const float stars = PlayerRelations::StarsOf(relation);  // none for a good standing, which is not wanted
    // At 2.6 stars this slider stands at 2.6 and the other at 2, so the begun star shows as the
    // difference between them.
    RelationSubSlider->SetValue(m_ClampInverted ? stars : relation);
    RelationSlider->SetValue(m_ClampInverted ? std::floor(stars) : relation);
}

}  // namespace game
