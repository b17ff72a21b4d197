/*
 * Runs the game's own promotional panels, banners and icons, whose links open through Outside.
 * OfflineAdsFullscreen goes from ShowAd, through OnFrame, which brings the close button, to
 * CloseButtonClick, which reports to the caller. CustomPromo works with AdsManagerCustom to keep
 * the library's banners off while it shows.
 */
#include "services/ads/Promotions.h"

#include "services/ads/AdsManagerCustom.h"
#include "services/outside/Outside.h"

namespace game {

void OfflineAdsFullscreen::ShowAd(Listener<AdsResult> onClosed) {
    constexpr float CloseDelay = 5;
    // Shared by all panels: a second ShowAd before the close replaces the first caller's listener.
    callback = onClosed;
    Object().Parent()->SetOn(true);
    Object().SetOn(true);
    CloseButton->SetOn(false);
    timeToEnableCoseButton = Time::Real() + CloseDelay;
}

void OfflineAdsFullscreen::OnFrame() {
    if (Time::Real() > timeToEnableCoseButton) CloseButton->SetOn(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    CloseButton->SetOn(false);
    for (const auto& panel : Object().Parent()->FindAllBelow<OfflineAdsFullscreen>(Search::IncludeOff)) {
        panel->Object().SetOn(false);
    }
    // Emptied before the call, so a listener that opens another panel can store its own without
    // losing it.
    std::exchange(*callback, nullptr)(AdsResult::Skipped);
}

void ExternalLinkFullscreen::Click() {
    Outside::OpenLink(ExternalLink);
}

void OfflineAdsBanner::SetOrientation(ScreenOrientation orientation) {
    const Ref<Image> image = Object().Find<Image>();
    if (image && orientation == ScreenOrientation::LandscapeLeft) image->Sprite = Land;
    if (image && orientation == ScreenOrientation::Portrait) image->Sprite = Port;
}

void IconAd::OnStart() {
    // One index serves both lists, so the link opened belongs to the icon drawn.
    val = Random().Range(0, static_cast<int>(Links.size()));
    Object().Find<Image>()->Sprite = Sprites.at(val);
}

void IconAd::Click() {
    Outside::OpenLink(Links.at(val));
}

void CustomPromo::OpenGame() {
    Outside::OpenLink(Url);
}

void CustomPromo::OnSwitchedOn() {
    const Ref<AdsManagerCustom> ads = AdsManagerCustom::instance;
    if (!ads) return;
    ads->HideBanner();
    ads->HideRectBanner();
    // Stops OnAppPause from asking for a banner when the game returns while the promotion is open.
    ads->IsPromoOn = true;
}

void CustomPromo::OnSwitchedOff() {
    const Ref<AdsManagerCustom> ads = AdsManagerCustom::instance;
    if (!ads) return;
    ads->ShowBanner();
    ads->IsPromoOn = false;
}

std::string CrossPromotion::LinkOf(int game) {
    return Outside::Setting(fmt::format("link.game.{}", game));
}

void CrossPromotion::OpenGame(int game) {
    Outside::OpenLink(LinkOf(game));
}

}  // namespace game
