/*
 * Keeps the player's counters in memory, each within its own limits, and copies them to the
 * profile. SetInfoValue and ChangeInfoValue both go through ChangeCurrentValue, which clamps, and
 * then RaiseChangeEvents, which stores and tells the listeners. Growth is written once it is large
 * enough; other changes wait for SaveAllInfoValues on a pause, a quit or a scene's unloading.
 * Loading the menu or game scene adds the listeners that feed the lifetime totals, and unloading
 * it clears them, so they must be added again each time.
 */
#include "player/progress/PlayerInfoManager.h"

#include "core/profile/BaseProfile.h"
#include "core/util/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "player/services/PlayerManager.h"
#include "ui/hud/UIGame.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

using enum PlayerInfoType;

constexpr float MoneyVipMultipler = 10;
constexpr float ExpVipMultipler = 20;
constexpr int LargeChangeToSave = 1000;
constexpr PlayerInfoType NotClearedInfo[] = {AllReceivedGems, TotalReceivedMoney, TotalSpentMoney, TotalTimeInGame};

// The key contains the enumerator's name, so renaming one would orphan the value already stored.
std::string KeyOf(PlayerInfoType infoType) {
    return EnumName(infoType) + "PlayerInfo";
}

/// Money and gems also have a plain key, their bare name, which wins at launch.
bool HasPlainKey(PlayerInfoType infoType) {
    return infoType == Money || infoType == Gems;
}

void StorePlain(PlayerInfoType infoType, int value) {
    Prefs::SetInt(EnumName(infoType), value);
    Prefs::Save();
}

bool ShowsValues(const std::string& scene) {
    return scene == "Game" || scene == "Menu";
}

}  // namespace

void PlayerInfoManager::InfoItem::ChangeCurrentValue(std::int64_t amount) {
    lastValueChange = amount;
    // The sum is made in 64 bits because money may already stand near the top of an int:
    // 2147000000 + 1000000 would overflow before the clamp could bring it back to 2147000000.
    currentValue = static_cast<int>(std::clamp<std::int64_t>(currentValue + amount, minValue, maxValue));
}

PlayerInfoManager::InfoItem PlayerInfoManager::DefaultItem(PlayerInfoType infoType) {
    switch (infoType) {
        case PlayerInfoType::VipLvL: return {.maxValue = VipLvLmaxValue};
        case PlayerInfoType::LvL:
            return {.currentValue = 1, .minValue = 1, .maxValue = LevelMaxValue, .lastSavedValue = 1};
        case PlayerInfoType::Money:
            return {.maxValue = MoneyMaxValue, .vipMultipler = MoneyVipMultipler, .changeToSave = LargeChangeToSave};
        case PlayerInfoType::Experience: return {.vipMultipler = ExpVipMultipler, .changeToSave = LargeChangeToSave};
        case PlayerInfoType::TotalSpentMoney:
            return {.minValue = -UniversalMaxValue, .vipMultipler = 0, .changeToSave = LargeChangeToSave};
        default: return {};
    }
}

void PlayerInfoManager::OnCreate() {
    if (Instance) {
        // A later manager leaves before it subscribes or loads, so Instance keeps its values;
        // SaveAllInfoValues also refuses to write for it.
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    Instance = this;
    Scenes::Loaded().Add(this, &PlayerInfoManager::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &PlayerInfoManager::OnSceneUnloaded);
    // The items must be built before the plain values are applied below, as they supply the limits
    // and the fallback.
    BuildItems();
    Object().KeepAcrossLoads();

    // Nobody listens yet, so these do not count towards the lifetime totals. A plain value below what the game ever
    // writes comes from a damaged file: clamped, it would empty the wallet and then overwrite the good copy. Without a
    // plain value the profile's stands, rather than 0, for the same reason.
    for (const PlayerInfoType infoType : {PlayerInfoType::Money, PlayerInfoType::Gems}) {
        const int plain = Prefs::GetInt(EnumName(infoType), GetInfoValue(infoType));
        SetInfoValue(infoType, plain < Item(infoType).minValue ? GetInfoValue(infoType) : plain);
    }
}

void PlayerInfoManager::BuildItems() {
    for (const PlayerInfoType infoType : EnumValues<PlayerInfoType>()) {
        InfoItem item = DefaultItem(infoType);
        try {
            const std::int64_t stored = BaseProfile::ResolveValue(KeyOf(infoType), item.currentValue);
            // Applied as a difference so that the stored value is clamped too: a stored level of
            // 60 becomes 50, and 0 becomes 1.
            item.ChangeCurrentValue(stored - item.currentValue);
        } catch (const std::exception& error) {
            if (!BaseProfile::IsConversionError(error)) throw;
            BaseProfile::LogUnreadable(KeyOf(infoType));  // it starts again, and costs the others nothing
        }
        // A direct assignment, so loading raises no events and writes nothing back. After a
        // conversion error the item still has its defaults.
        Item(infoType) = item;
    }
    // At least 1, but not back to 1: a bought VIP level is given once, when it is bought, and would be lost.
    InfoItem& vipLevel = Item(PlayerInfoType::VipLvL);
    vipLevel.currentValue = std::max(vipLevel.currentValue, 1);
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType infoType, int value) {
    // Passed on as a difference, so setting money or gems higher counts as a gain for the lifetime
    // totals as well.
    Item(infoType).ChangeCurrentValue(std::int64_t{value} - GetInfoValue(infoType));
    RaiseChangeEvents(infoType);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) {
    if (useVipMultipler) {
        const auto plain = static_cast<float>(amount);
        // The multiplier is a percentage per VIP level: at VIP level 3, 100 money gets 10 * 3 = 30
        // percent more and becomes 130. Any fraction is cut off.
        amount = TruncateToInt(GetVipMult(infoType) * plain / 100 + plain);
    }
    Item(infoType).ChangeCurrentValue(amount);
    RaiseChangeEvents(infoType);
}

void PlayerInfoManager::RaiseChangeEvents(PlayerInfoType infoType) {
    InfoItem& item = Item(infoType);
    // Only growth since the last write triggers one here. With money last written at 5000, 5999
    // waits and 6000 is written; a fall to 4000 waits too, though the plain key below takes it at
    // once.
    if (item.currentValue - item.lastSavedValue >= item.changeToSave) {
        BaseProfile::StoreValue(item.currentValue, KeyOf(infoType));
        item.lastSavedValue = item.currentValue;
    }
    if (HasPlainKey(infoType)) StorePlain(infoType, item.currentValue);
    infoEvents[static_cast<int>(infoType)](item.currentValue);
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType infoType, Listener<int> onValueChanged) {
    infoEvents[static_cast<int>(infoType)].Add(std::move(onValueChanged));
}

float PlayerInfoManager::GetVipMult(PlayerInfoType infoType) const {
    return Item(infoType).vipMultipler * static_cast<float>(GetInfoValue(PlayerInfoType::VipLvL));
}

void PlayerInfoManager::AddGainToTotal(PlayerInfoType source, PlayerInfoType total) {
    // This is the amount before clamping, so a gain that a full wallet cannot hold still counts.
    // Spending is negative and leaves the total alone.
    const std::int64_t gain = Item(source).lastValueChange;
    if (gain <= 0) return;
    Item(total).ChangeCurrentValue(gain);
    RaiseChangeEvents(total);
}

void PlayerInfoManager::OnSceneLoaded(const std::string& scene) {
    if (!ShowsValues(scene)) return;
    AddOnValueChangedEvent(PlayerInfoType::Gems,
                           {this, [this] { AddGainToTotal(PlayerInfoType::Gems, PlayerInfoType::AllReceivedGems); }});
    AddOnValueChangedEvent(
        PlayerInfoType::Money,
        {this, [this] { AddGainToTotal(PlayerInfoType::Money, PlayerInfoType::TotalReceivedMoney); }});
    if (UIGame::Instance) UIGame::Instance->OnPausePanelOpen.Add(this, &PlayerInfoManager::OnPausePanelOpen);
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& scene) {
    if (!ShowsValues(scene)) return;
    for (Event<int>& listeners : infoEvents) listeners.Clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnAppPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnQuit() {
    // An exception from the weapon controller is logged here so that the save below still runs.
    try {
        const Ref<PlayerManager> heroes = PlayerManager::Instance();
        if (heroes && heroes->DefaultWeaponController) heroes->DefaultWeaponController->Deinitialization();
    } catch (const std::exception& error) {
        Log::Error("Printing from Quit: {}", error.what());
    }
    SaveAllInfoValues();
}

void PlayerInfoManager::SaveAllInfoValues() {
    if (Instance != this) return;
    for (const PlayerInfoType infoType : EnumValues<PlayerInfoType>()) {
        BaseProfile::StoreValue(GetInfoValue(infoType), KeyOf(infoType));
    }
}

// Storage is changed first, which also works without a manager, because BuildItems then reads the
// profile back. The plain keys are rewritten too: they win at the next launch and would bring the
// old amounts back. Listeners are not told of the new values.
void PlayerInfoManager::ClearPlayerInfo() {
    for (const PlayerInfoType infoType : EnumValues<PlayerInfoType>()) {
        if (std::ranges::count(NotClearedInfo, infoType) == 0) BaseProfile::ClearValue(KeyOf(infoType));
    }
    const int lifetimeGems = BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(lifetimeGems, KeyOf(PlayerInfoType::Gems));
    StorePlain(PlayerInfoType::Money, 0);
    StorePlain(PlayerInfoType::Gems, lifetimeGems);
    if (Instance) Instance->BuildItems();
}

}  // namespace game
