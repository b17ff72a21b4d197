#pragma once

#include <array>

#include "core/Game.h"

namespace game {

/// Each is stored under its name followed by "PlayerInfo".
enum class PlayerInfoType {
    Money,
    Gems,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
};

/// The player's persistent counters. The first manager created is kept for the run; later ones destroy themselves.
/// Money and gems are stored at every change, so no caller needs to write the plain keys "Money" and "Gems".
class PlayerInfoManager : public Component {
public:
    static constexpr int UniversalMaxValue = 1000000;
    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;

    static inline Ref<PlayerInfoManager> Instance;

    static int Money() { return Instance->GetInfoValue(PlayerInfoType::Money); }
    static int Gems() { return Instance->GetInfoValue(PlayerInfoType::Gems); }
    static int Experience() { return Instance->GetInfoValue(PlayerInfoType::Experience); }
    static int Level() { return Instance->GetInfoValue(PlayerInfoType::LvL); }
    static int VipLevel() { return Instance->GetInfoValue(PlayerInfoType::VipLvL); }
    static int UpgradePoints() { return Instance->GetInfoValue(PlayerInfoType::UpgradePoints); }
    static int AllRecievedGems() { return Instance->GetInfoValue(PlayerInfoType::AllReceivedGems); }
    static int TotalReceivedMoney() { return Instance->GetInfoValue(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Instance->GetInfoValue(PlayerInfoType::TotalSpentMoney); }
    static int TotalTimeInGame() { return Instance->GetInfoValue(PlayerInfoType::TotalTimeInGame); }

    static void SetMoney(int value) { Instance->SetInfoValue(PlayerInfoType::Money, value); }
    static void SetGems(int value) { Instance->SetInfoValue(PlayerInfoType::Gems, value); }
    static void SetExperience(int value) { Instance->SetInfoValue(PlayerInfoType::Experience, value); }
    static void SetLevel(int value) { Instance->SetInfoValue(PlayerInfoType::LvL, value); }
    static void SetVipLevel(int value) { Instance->SetInfoValue(PlayerInfoType::VipLvL, value); }
    static void SetUpgradePoints(int value) { Instance->SetInfoValue(PlayerInfoType::UpgradePoints, value); }

    /// For a new game: keeps the four lifetime totals, and gives back every gem ever received.
    static void ClearPlayerInfo();

    int GetInfoValue(PlayerInfoType infoType) const { return Item(infoType).currentValue; }
    /// Values are kept within their limits.
    void SetInfoValue(PlayerInfoType infoType, int value);
    void ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler = false);
    void AddSpendMoney(int money) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money); }

    /// The listener hears each new value until the menu or the game scene is unloaded.
    void AddOnValueChangedEvent(PlayerInfoType infoType, Listener<int> onValueChanged);
    /// The VIP bonus in percent.
    float GetVipMult(PlayerInfoType infoType) const;
    int GetMaxValue(PlayerInfoType infoType) const { return Item(infoType).maxValue; }

    void SaveAllInfoValues();
    void OnPausePanelOpen() { SaveAllInfoValues(); }

private:
    static constexpr int InfoCount = static_cast<int>(PlayerInfoType::TotalTimeInGame) + 1;

    struct InfoItem {
        int currentValue = 0;
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< percent for each VIP level
        int changeToSave = 1;    ///< growth since the last write that causes one
        int lastSavedValue = 0;
        std::int64_t lastValueChange = 0;  ///< before clamping

        void ChangeCurrentValue(std::int64_t amount);
    };

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

    static InfoItem DefaultItem(PlayerInfoType infoType);
    InfoItem& Item(PlayerInfoType infoType) { return InfoItems[static_cast<int>(infoType)]; }
    const InfoItem& Item(PlayerInfoType infoType) const { return InfoItems[static_cast<int>(infoType)]; }
    void BuildItems();
    void RaiseChangeEvents(PlayerInfoType infoType);
    void AddGainToTotal(PlayerInfoType source, PlayerInfoType total);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);

    std::array<InfoItem, InfoCount> InfoItems;
    std::array<Event<int>, InfoCount> infoEvents;
};

}  // namespace game
