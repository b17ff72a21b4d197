/*
 * Settles advertising consent before the ads start, keeps the privacy panel up until it is
 * accepted, and handles the review prompt and the follow bonus. Consent runs as a chain of
 * callbacks (update, form, dismissal, ad initialisation), and a reported error ends the chain
 * there. The policy answer is kept in Prefs, the bonus flag in the player's profile.
 */
#include "services/consent/Consent.h"

#include "core/profile/BaseProfile.h"
#include "engine/gui/Graphic.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"
#include "services/ads/AdsManagerCustom.h"
#include "services/outside/Outside.h"

namespace game {
namespace {

constexpr const char* PolicyKey = "PPAccepted";
constexpr const char* SocialBonusKey = "SocialBonus";

/// Logs the error, if there is one.
bool Failed(const std::string& error) {
    if (!error.empty()) Log::Error("{}", error);
    return !error.empty();
}

void InitAdsIfAllowed() {
    // Both OnStart and a dismissed form lead here, so init_ can be called twice in one start.
    if (Outside::Get().Consent->CanRequestAds()) AdsManagerCustom::instance->init_();
}

bool BonusUsed() {
    return BaseProfile::ResolveValue(SocialBonusKey, false);
}

}  // namespace

void ConsentManager::OnStart() {
    Outside::Get().Consent->Update(false, {this, &ConsentManager::OnConsentInfoUpdated});
    // Does not wait for the update's answer: where requests are already allowed, the ads start
    // even if the update fails.
    InitAdsIfAllowed();
}

void ConsentManager::OnConsentInfoUpdated(const std::string& error) {
    if (!Failed(error)) Outside::Get().Consent->ShowFormIfRequired({this, &ConsentManager::OnFormDismissed});
}

void ConsentManager::OnFormDismissed(const std::string& error) {
    if (!Failed(error)) InitAdsIfAllowed();
}

bool PrivacyPolicy::IsAccepted() {
    // A missing key reads as "No"; any other stored text counts as accepted.
    return Prefs::GetString(PolicyKey, "No") != "No";
}

void PrivacyPolicy::OnStart() {
    ppPanel->SetOn(!IsAccepted());
    switchScene->SetOn(IsAccepted());
}

void PrivacyPolicy::PrivacyPolicyAccepted() {
    Prefs::SetString(PolicyKey, "Yes");
    Prefs::Save();
    ppPanel->SetOn(false);
    switchScene->SetOn(true);  // or the first acceptance would leave the player on this screen
}

void PrivacyPolicy::PP() {
    Outside::OpenLink(Outside::Setting("link.privacy"));
}

void InApp_Review::OnCreate() {
    // A later copy destroys itself, so the first one, which survives scene loads, stays the
    // instance.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();
}

void InApp_Review::ShowInApp_Review() {
    try {
        Outside::Get().Review->RequestFlow({this, &InApp_Review::OnFlowRequested});
        Log::Info("Calling In GameRevie");
    } catch (const std::exception&) {
        // A review is never worth an interruption.
    }
}

void InApp_Review::OnFlowRequested(const std::string& error) {
    // Failed serves as the last listener, so an error while launching is only logged.
    if (!Failed(error)) Outside::Get().Review->LaunchFlow({this, Failed});
}

void FollowUs::Follow(int page) {
    Outside::OpenLink(Outside::Setting(fmt::format("link.social.{}", page)));
    if (!BonusUsed()) {
        // One key covers all pages: after page 1 has paid, page 2 opens its link but pays nothing.
        BaseProfile::StoreValue(true, SocialBonusKey);
        PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, bonus);
    }
    ShowBonus();
}

void FollowUs::ShowBonus() {
    bonusText->SetText(BonusUsed() ? "Follow us" : "Follow us to get bonuses 2000");
}

}  // namespace game
