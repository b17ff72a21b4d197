#include "shop/bonus/DailyBonusesManager.h"

#include "core/profile/BaseProfile.h"
#include "core/profile/TimeManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ItemsManager.h"

namespace game {
namespace {

constexpr const char* IndexKey = "BonusIndex";
constexpr const char* TimeKey = "BonusReceiving";
// The calendar stays shut while the clock is behind the day last collected, as a clock put back to collect again should
// find it. A day more than a year ahead no clock put back explains, and it would keep the calendar shut for good.
constexpr int64_t FarthestDayAhead = 366 * TimeManager::TicksPerDay;

Ref<GameItem> ItemOf(const DailyBonus& bonus) {
    return bonus.ItemID != 0 ? ItemsManager::Instance()->GetItem(bonus.ItemID) : nullptr;
}

}  // namespace

void DailyBonusesManager::OnStart() {
    currentBonusIndex = BaseProfile::ResolveValue(IndexKey, 0);
    // A stored day past a shortened calendar would name no day at all.
    if (currentBonusIndex < 0 || currentBonusIndex >= std::ssize(Bonuses)) currentBonusIndex = 0;
    bonusReceivingTime = TimeManager::ResolveMoment(TimeKey, FarthestDayAhead, TimeManager::Today());
    if (!SomeBonusAvailable()) return;
    Log::Info("DailyBonusActive");
    ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const {
    return TimeManager::AnotherDay(bonusReceivingTime);
}

void DailyBonusesManager::ShowBonusesPanel() {
    BuildCalendar();
    GetBonusButton->SetOn(SomeBonusAvailable());
    Panel->SetOn(true);
}

void DailyBonusesManager::BuildCalendar() {
    for (int day = 0; day < std::ssize(Bonuses); ++day) {
        const DailyBonus& bonus = Bonuses[day];
        const bool isCollected = day < currentBonusIndex;
        bonus.btns->BonusID = day;
        bonus.btns->Image->Sprite = isCollected ? bonus.ReceivedIcon : bonus.Icon;
        if (bonus.btns->m_Checkmark) bonus.btns->m_Checkmark->SetOn(isCollected);
    }
    SelectBonusUIButton(*Bonuses[currentBonusIndex].btns);
}

void DailyBonusesManager::SelectBonusUIButton(DailyBonusUIButton& button) {
    if (currentSelected) currentSelected->Object().SetLocalScale(Vec3(1));
    currentSelected = button;
    button.Object().SetLocalScale({1.2f, 1.2f, 1});

    for (SceneObject* line : ContentContainer->Children()) {
        line->SetOn(false);
        line->Destroy();
    }
    const DailyBonus& bonus = Bonuses[button.BonusID];
    if (bonus.Gems != 0) AddRewardLine(fmt::format("Gems: {}", bonus.Gems), Gem);
    if (bonus.Money != 0) AddRewardLine(fmt::format("Money: {}", bonus.Money), Money);
    if (const auto item = ItemOf(bonus)) AddRewardLine(item->ShopVariables.Name, item->ShopVariables.ItemIcon);
}

void DailyBonusesManager::AddRewardLine(std::string text, TexturePtr sprite) {
    const auto line = InfoPrimitivePrefab.Copy(ContentContainer).Find<BonusInfoPrimitive>();
    line->InfoText->SetText(std::move(text));
    line->IconImage->Sprite = std::move(sprite);
}

void DailyBonusesManager::ProceedCurrentBonus() {
    if (!SomeBonusAvailable()) return;  // a second press on the same day would pay the next day too
    const DailyBonus& bonus = Bonuses[currentBonusIndex];
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, bonus.Money);
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Gems, bonus.Gems);
    if (const auto item = ItemOf(bonus)) ShopManager::Instance()->Give(item, false);

    currentBonusIndex = (currentBonusIndex + 1) % static_cast<int>(Bonuses.size());
    bonusReceivingTime = TimeManager::Today();
    BaseProfile::StoreValue(currentBonusIndex, IndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, TimeKey);
    GetBonusButton->SetOn(false);
    HideBonusesPanel();
}

}  // namespace game
