#include "core/profile/SyncStoredData.h"

#include "core/profile/BaseProfile.h"
#include "engine/gui/Graphic.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"

namespace game {
namespace {

constexpr const char* MarkerKey = "VersionKey";
constexpr float ReportSeconds = 5;

}  // namespace

void SyncStoredData::OnStart() {
    if (!work) return;
    if (Prefs::HasKey(MarkerKey) && Prefs::GetString(MarkerKey) == VersionKey) {
        Report("User already have version actual key");
    } else {
        ConvertProgress();
        // A fresh profile is marked too, or its second launch would take it for an old one.
        Prefs::SetString(MarkerKey, VersionKey);
        Prefs::Save();
    }
    CallLater("HidePanel", ReportSeconds, [this] {
        if (Panel) Panel->SetOn(false);
    });
}

void SyncStoredData::Report(std::string text) {
    if (debug) debug->SetText(std::move(text));
}

void SyncStoredData::ConvertProgress() {
    // TODO(shop): add 3000 for each WeaponNameList member for which PlayerStoreProfile::GetOldWeapon(its name) holds
    const int oldMoney = PlayerInfoManager::Money();
    const int oldExperience = PlayerInfoManager::Experience();
    const int upgradePoints = PlayerInfoManager::UpgradePoints();
    if (oldMoney == 0 && oldExperience == 0) return;

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    const int newMoney = TruncateToInt(oldMoney * MoneyExchangeRate);
    const int newExperience = TruncateToInt(oldExperience * ExpExchangeRate);
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExperience);
    PlayerInfoManager::SetUpgradePoints(upgradePoints);
    Report(fmt::format("old money {}, new money {} \n old exp {}, new exp {}", oldMoney, newMoney, oldExperience,
                       newExperience));
}

}  // namespace game
