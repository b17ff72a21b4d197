/*
 * Ties a button to the free money or free gems offer and keeps its state in step with the offers
 * manager's IsReady through SlowUpdate, which the physics step drives.
 */
#include "services/offers/FreeMoneyManager.h"

#include "engine/gui/Widgets.h"
#include "services/offers/HelpfullAdsManager.h"

namespace game {

void FreeMoneyManager::ButtonClick() {
    HelpfullAdsManager::Instance()->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

void FreeMoneyManager::SlowUpdate() {
    if (MoneyButton) MoneyButton->SetOn(HelpfullAdsManager::Instance()->IsReady);
}

void FreeMoneyManagerImproved::OnCreate() {
    button = MoneyButton->FindBelow<Button>();
}

void FreeMoneyManagerImproved::ButtonClick() {
    FreeMoneyManager::ButtonClick();
    // Lasts only until the next SlowUpdate, which sets the state from IsReady again.
    SetAvailable(false);
}

void FreeMoneyManagerImproved::SlowUpdate() {
    SetAvailable(HelpfullAdsManager::Instance()->IsReady);
}

void FreeMoneyManagerImproved::SetAvailable(bool available) {
    if (HideOnDeactivate) {
        MoneyButton->SetOn(available);
    } else if (button) {
        button->Interactable = available;
    }
}

}  // namespace game
