/*
 * Runs one help offer at a time: a question on the yes/no panel, then a rewarded advertisement,
 * then the help and the caller's callback. Between these steps lastHelpfulAds and lastCallback
 * carry the offer, and awaitsResult marks one whose advertisement has not answered yet.
 */
#include "services/offers/HelpfullAdsManager.h"

#include <algorithm>

#include "core/events/MainThreadExecuter.h"
#include "core/util/EnumNames.h"
#include "services/ads/SecondAdPath.h"
#include "ui/panels/UniversalYesNoPanel.h"

namespace game {

void HelpfullAdsManager::OnCreate() {
    instance = this;
    helps = Object().FindAllBelow<HelpfulAds>();
    // Dated back by a full wait, so that the first unasked offer need not wait: at time 5 with a
    // length of 60 this is -55, and 5 - (-55) reaches 60.
    lastHelpTime = Time::Now() - HelpTimerLength;
}

Ref<HelpfulAds> HelpfullAdsManager::GetAdsByType(HelpfullAdsType helpType) const {
    const auto found = std::ranges::find(helps, helpType, [](const auto& help) { return help->HelpType(); });
    return found == helps.end() ? nullptr : *found;
}

bool HelpfullAdsManager::MayOffer(HelpfullAdsType helpType) const {
    if (!IsReady || awaitsResult || UniversalYesNoPanel::Instance->Content->IsOn()) return false;
    // The other offers come unasked in every step, and would trap the player in the panel.
    const bool isAskedFor = helpType == HelpfullAdsType::FreeMoney || helpType == HelpfullAdsType::FreeGems;
    return isAskedFor || Time::Now() - lastHelpTime >= HelpTimerLength;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType helpType, Listener<bool> helpCallback) {
    if (!MayOffer(helpType)) return helpCallback(false);
    lastHelpfulAds = GetAdsByType(helpType);
    if (!lastHelpfulAds) throw std::runtime_error("HelpfullAds for " + EnumName(helpType) + " type not found!");
    lastCallback = std::move(helpCallback);
    UniversalYesNoPanel::Instance->DisplayOffer(
        {}, lastHelpfulAds->Message, [this] { SelectionChoosed(true); }, [this] { SelectionChoosed(false); });
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    lastHelpTime = Time::Now();
    // The callback is taken out before it is called, so an offer it starts can store its own.
    if (!accepted) return std::exchange(lastCallback, nullptr)(false);
    awaitsResult = true;
    // Without a controller the offer takes the usual failure path, so the caller still gets an
    // answer.
    if (!RewardedAdsController::Instance) return Callback(AdsResult::Failed);
    RewardedAdsController::Instance->ShowRewardedAd({this, &HelpfullAdsManager::Callback});
}

void HelpfullAdsManager::Callback(AdsResult result) {
    MainThreadExecuter::Instance()->Run([manager = Ref<HelpfullAdsManager>(this), result] {
        if (manager) manager->CallbackResolver(result);
    });
}

void HelpfullAdsManager::CallbackResolver(AdsResult result) {
    // Drops a second result for the same advertisement, which would otherwise give the help twice.
    if (!std::exchange(awaitsResult, false)) return;
    const bool finished = result == AdsResult::Finished;
    if (finished) lastHelpfulAds->HelpAccepted();
    std::exchange(lastCallback, nullptr)(finished);
}

}  // namespace game
