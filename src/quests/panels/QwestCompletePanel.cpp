/*
 * Shows a reward list over the paused game and, on closing, decides whether play goes on or the
 * menu opens. ShowCompletedQwestInfo fills the container with pooled lines, pauses the clock and
 * sets the flags that Hide later reads and clears. While rewardShow is set, OnFrame keeps the game
 * paused. For a won level Hide picks the next one and loads the menu scene; otherwise the scene
 * stays and the clock and back buttons are given back.
 */
#include "quests/panels/QwestCompletePanel.h"

#include "core/pool/PoolManager.h"
#include "core/session/Constants.h"
#include "core/session/GameplayUtils.h"
#include "core/util/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/UniversalReward.h"
#include "quests/levels/LevelsProfile.h"
#include "shop/items/GameItem.h"
#include "ui/hud/UIGame.h"
#include "ui/panels/BackButton.h"

namespace game {
namespace {

/// Empty where there is no such line.
std::string MoneyLine(const UniversalReward& reward) {
    if (reward.MoneyReward <= 0) return {};
    // Here the money amount is shown as EXP, and only from VIP level 1. Below that the empty text
    // makes ListReward leave the line out.
    if (PlayerInteractionsManager::Instance()->Player()->IsTransformer) {
        return PlayerInfoManager::VipLevel() >= 1 ? fmt::format("+{} EXP!", reward.MoneyText()) : "";
    }
    return reward.RewardInGems ? fmt::format("+{} gems!", reward.MoneyReward)
                               : fmt::format("+{} $!", reward.MoneyText());
}

}  // namespace

void QwestCompletePanel::ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward,
                                                bool isachivement) {
    if (!reward.IsHaveReward()) return;
    MissionCompletePanel->SetOn(true);
    BackButton::ChangeBackButtonsStatus(false);
    HeaderText->SetText(headerMessage);
    ListReward(reward);
    FreezeTime();
    if (!isachivement) {
        isQwestWon = true;
        GameEventManager::Instance()->ReportProgress("Complete");
    }
    rewardShow = true;
}

void QwestCompletePanel::ListReward(const UniversalReward& reward) {
    // Loops over a copy of the children, since returning a line to the pool may take it out of the
    // container.
    for (SceneObject* line : std::vector(ContentContainer->Children())) PoolManager::Instance().ReturnToPool(line);

    if (const std::string money = MoneyLine(reward); !money.empty()) AddTextInfo(money, Color::White);
    if (reward.ExperienceReward > 0) AddTextInfo(fmt::format("+{} EXP!", reward.ExperienceText()), Color::White);
    if (const Ref<GameItem> item = reward.Item()) AddImageInfo(item->ShopVariables.ItemIcon);
    for (const auto& [faction, change] : reward.RelationRewards) {
        if (change > 0) AddTextInfo(fmt::format("+{} respect", EnumName(faction)), Color(0, 1, 0));
        if (change < 0) AddTextInfo(fmt::format("-{} respect", EnumName(faction)), Color(1, 0, 0));
    }
}

void QwestCompletePanel::AddTextInfo(std::string text, Color color) {
    Text& label = *CreateNewLine(LineWithTextSample).TextSample;
    label.SetText(std::move(text));
    label.Color = color;
}

void QwestCompletePanel::AddImageInfo(TexturePtr sprite) {
    CreateNewLine(LineWithImageSample).ImageSample->Sprite = std::move(sprite);
}

QwestCompleteLineContent& QwestCompletePanel::CreateNewLine(const TemplateOf<QwestCompleteLineContent>& sample) {
    QwestCompleteLineContent& line = *PoolManager::Instance().GetFromPool(sample);
    line.Object().SetParent(ContentContainer, Keep::LocalPose);
    line.Object().SetLocalScale(Vec3(1));
    return line;
}

void QwestCompletePanel::FreezeTime() {
    // The flag is set only if this panel stopped the clock itself. If something else had paused
    // the game, Hide does not resume it.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void QwestCompletePanel::OnFrame() {
    if (rewardShow) FreezeTime();  // the end of a dialog starts the clock
}

void QwestCompletePanel::OnDestroy() {
    if (rewardShow) BackButton::ChangeBackButtonsStatus(true);  // the hero's death can reload the scene under it
}

void QwestCompletePanel::HideQwestInfo() {
    StartRoutine(Hide());
}

Routine QwestCompletePanel::Hide() {
    co_await NextFrame();
    // Two clicks on the close button start two routines, and the second one stops here. Otherwise
    // it would find isQwestWon already cleared and store false over the menu flag that the first
    // had set.
    if (!std::exchange(rewardShow, false)) co_return;
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    BackButton::ChangeBackButtonsStatus(true);
    MissionCompletePanel->SetOn(false);

    // The exchange stands first so that the flag is cleared outside the level mode too.
    const bool isLevelWon = std::exchange(isQwestWon, false) && GameEventManager::Instance()->levelMode;
    LevelMode::OpenListInMenu(isLevelWon);
    if (!isLevelWon) co_return;
    // Picked before the menu scene loads, so that its list reads the new index when it starts.
    LevelMode::Advance();
    UIGame::Instance->OnExitInMenu();  // as when the player leaves: the achievements are saved before the scene goes
    Scenes::Load(EnumName(Constants::Scenes::Menu));
}

}  // namespace game
