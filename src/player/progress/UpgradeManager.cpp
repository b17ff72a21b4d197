/*
 * Spends upgrade points to raise stats from the buttons of the upgrade screen.
 * UpgradeElement::Upgrade hands itself to the manager, which checks the points, the hero's level
 * and the stat's level, then takes a point, saves the stat and moves the bar. The buttons listen
 * to UpgradePoints, so a point gained or spent redraws them too.
 */
#include "player/progress/UpgradeManager.h"

#include "core/session/GameManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Widgets.h"
#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {

void UpgradeElement::OnStart() {
    progressBar->SetValue(static_cast<float>(StatsManager::GetStat(stat)));
    PlayerInfoManager::Instance->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints,
                                                        {this, &UpgradeElement::UpdateButtonImage});
    UpdateButtonImage();
}

bool UpgradeElement::IsCanRaise() const {
    // A screen may wake before the values and the manager do.
    const Ref<UpgradeManager> manager = UpgradeManager::Instance();
    return manager && PlayerInfoManager::Instance && PlayerInfoManager::UpgradePoints() > 0 &&
           manager->EnoughLevelForStatUping(*this);
}

void UpgradeElement::Upgrade() {
    UpgradeManager::Instance()->Upgrade(*this);
    // The event for the spent point redraws this button before the new stat level is saved. Drawn
    // again here, it shows whether the hero's level allows the next one.
    UpdateButtonImage();
}

void UpgradeElement::SwitchButton() {
    UpgradeManager::Instance()->SwitchBackground(panel);
}

void UpgradeElement::UpdateButtonImage() {
    constexpr float DimmedAlpha = 0.3f;
    ButtonImage->Color = Color::White.WithAlpha(IsCanRaise() ? 1 : DimmedAlpha);
}

void UpgradeManager::Upgrade(UpgradeElement& element) {
    // A dimmed button only looks faint, so the conditions are checked again here.
    if (PlayerInfoManager::UpgradePoints() <= 0 || !EnoughLevelForStatUping(element)) {
        if (GameManager::ShowDebugs) Log::Info("Not enught upgrade points or not Enough Level For Stat Uping");
        return;
    }
    const int level = StatsManager::GetStat(element.stat);
    if (level >= MaxStatLevel) {
        if (GameManager::ShowDebugs) Log::Info("max lvl for this stat");
        return;
    }

    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::UpgradePoints, -1);
    StatsManager::SaveStat(element.stat, level + 1);
    element.progressBar->SetValue(static_cast<float>(level + 1));
    if (!isMainMenu) PlayerInteractionsManager::Instance()->Player()->UpdateStats(true);
}

bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    const int heroLevel = PlayerInfoManager::Level();
    // With {1, 3, 5}, a stat at 1 needs hero level 3. A stat at 3 is past the end of the list and
    // waits for hero level 5, the last entry, which passes this check for any stat.
    if (LevelPerStatLevel.empty() || heroLevel >= LevelPerStatLevel.back()) return true;
    const auto statLevel = static_cast<size_t>(StatsManager::GetStat(element.stat));
    return statLevel < LevelPerStatLevel.size() && heroLevel >= LevelPerStatLevel[statLevel];
}

void UpgradeManager::SwitchBackground(PanelsList panel) {
    for (const UpgradePanel& tab : Panels) {
        tab.OnState->SetOn(tab.type == panel);
        tab.OffState->SetOn(tab.type != panel);
    }
}

}  // namespace game
