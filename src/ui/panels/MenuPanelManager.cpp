/*
 * Switches between the panels of a group and plays the entrance of the one that comes on. Both
 * ways of switching end in Show, which closes the current panel, records the new one and then
 * opens it; OpenPanel leaves out a repeat, SwitchPanel does not. The remaining methods pass button
 * clicks on to the profile, the application, the links and the advertisements.
 */
#include "ui/panels/MenuPanelManager.h"

#include "core/profile/BaseProfile.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Tween.h"
#include "services/ads/Data_Pendrax.h"
#include "services/ads/SecondAdPath.h"
#include "services/outside/Outside.h"

namespace game {

void PanelAnimator::SetOpen(bool isOpen) {
    constexpr float Seconds = 0.18f, FirstAlpha = 0.3f, FirstScale = 0.92f;
    open = isOpen;
    // Closing needs no animation, as Show switches the object off right after.
    if (!open) return;
    Group& group = Object().FindOrAdd<Group>();
    group.Alpha = FirstAlpha;
    // Real time lets the entrance play while the game is paused; at t = 0.5 the alpha is 0.65 and
    // the card's scale 0.96.
    Tween::Run(Object(), "Open", {.Duration = Seconds, .Ease = Ease::Out, .RealTime = true},
               [&group, card = Card](float t) {
                   group.Alpha = Lerp(FirstAlpha, 1, t);
                   if (card) card->SetLocalScale(Vec3(Lerp(FirstScale, 1, t)));
               });
}

void MenuPanelManager::OnStart() {
    if (FirstOpen && !currentPanelAnimator) OpenPanel(FirstOpen);
}

void MenuPanelManager::OpenPanel(Ref<PanelAnimator> panel) {
    if (panel != currentPanelAnimator) Show(panel);
}

void MenuPanelManager::SwitchPanel(Ref<PanelAnimator> panel) {
    Log::Info("InElse");
    Show(panel);
}

void MenuPanelManager::Show(Ref<PanelAnimator> panel) {
    if (currentPanelAnimator) {
        currentPanelAnimator->SetOpen(false);
        currentPanelAnimator->Object().SetOn(false);
    }
    currentPanelAnimator = panel;
    panel->Object().SetOn(true);
    panel->SetOpen(true);
    if (const auto sound = Object().Find<AudioSource>(); sound && sound->IsActive()) sound->Play();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    App::Quit();
}

void MenuPanelManager::PrivacyPolicy() {
    Outside::OpenLink(Outside::Setting("link.privacy"));
}

void MenuPanelManager::FreeCashWatchVedio() {
    Data_Pendrax::IsRewardedWatch = true;
    RewardedAdsController::Instance->ShowRewardedAd();
}

}  // namespace game
