/*
 * Shows running power-ups on the HUD, each through a pooled status item. The panel's Refresh
 * compares its map with the shared list of running power-ups, returns the items of ended ones to
 * the pool and then adds new ones. Between refreshes each item counts down by itself every frame
 * and follows the power-up's own count only when the two drift apart.
 */
#include "shop/abilities/PowerUpTimeStatus.h"

#include "core/pool/PoolManager.h"
#include "shop/equipment/StuffManager.h"
#include "ui/hud/HudWidgets.h"

namespace game {

// Runs again at each reuse from the pool, so it must replace all that belonged to the previous
// power-up.
void PowerUpTimeStatusItem::Init(Ref<GameItemPowerUp> powerUp) {
    CurrentPowerUp = powerUp;
    ShowedImage->Sprite = powerUp->ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(powerUp->RemainingDuration);
}

void PowerUpTimeStatusItem::OnFrame() {
    if (!CurrentPowerUp) return;
    remainingTime -= Time::Delta();
    const auto counted = static_cast<float>(CurrentPowerUp->RemainingDuration);
    // The power-up's count drops 3 seconds at a time, so a smooth count is normally up to 3 away
    // from it; a smaller tolerance would make the display jump.
    if (std::abs(remainingTime - counted) > MaxTimeDiff) remainingTime = counted;
    const int seconds = WholeSeconds();
    // Minutes are rounded down: 119 seconds read 1m, 59 read 59 and 5 read 05.
    TimerText->SetText(seconds >= 60 ? fmt::format("{}m", seconds / 60) : fmt::format("{:02}", seconds));
    Filler->FillAmount = 1 - Clamp01(remainingTime / static_cast<float>(CurrentPowerUp->Duration));
}

void PowerUpTimeStatusItem::ShowDescription() {
    if (!ShowDescriptionOnClick) return;
    const std::string text = fmt::format("{} ({:02}:{:02})", CurrentPowerUp->ShopVariables.Description,
                                         WholeSeconds() / 60, WholeSeconds() % 60);
    UIDescriptor::Instance->ShowInfo(*Object().Find<RectTransform>(), text, DescriptionShowedTime);
}

void PowerUpTimeStatusPanel::Refresh() {
    // Dropping first frees places under the limit for those that wait.
    DropEnded();
    FillContent();
    const bool showsAny = !powerUpToStatus.empty();
    Object().Find<Image>()->SetEnabled(showsAny);
    GridLayoutGroup->SetEnabled(showsAny);
    RatioFitter->SetEnabled(showsAny);
    RatioFitter->AspectRatio = AdditionalAspectRatio + static_cast<float>(powerUpToStatus.size());
}

void PowerUpTimeStatusPanel::DropEnded() {
    // Walks a copy, since the loop removes from the map.
    for (const auto& [powerUp, status] : OrderedMap(powerUpToStatus)) {
        if (powerUp->isActive) continue;
        PoolManager::Instance().ReturnToPool(status);
        powerUpToStatus.Remove(powerUp);
    }
}

void PowerUpTimeStatusPanel::FillContent() {
    for (const Ref<GameItemPowerUp>& powerUp : *StuffManager::ActivePowerUps) {
        if (MaxShowedItemsCount > 0 && std::ssize(powerUpToStatus) >= MaxShowedItemsCount) return;
        // Tested only on entry: one that is already shown stays until it ends.
        const bool tooEarly = MinRemainingDurationToShow > 0 && powerUp->RemainingDuration > MinRemainingDurationToShow;
        if (tooEarly || powerUpToStatus.Contains(powerUp)) continue;

        const Ref<PowerUpTimeStatusItem> status = PoolManager::Instance().GetFromPool(StatusItemPrefab);
        status->Object().SetParent(ContentContainer, Keep::LocalPose);
        status->Object().SetLocalScale(Vec3(1));
        status->Init(powerUp);
        powerUpToStatus.Append(powerUp) = status;
    }
}

}  // namespace game
