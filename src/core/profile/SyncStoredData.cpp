/*
 * Brings an older profile over to this version on its first start. The marker in the preferences
 * is compared with the component's key; on a mismatch the progress is converted and the marker
 * saved, so that later starts only report. Without `work` nothing happens at all.
 */
#include "core/profile/SyncStoredData.h"

#include "core/profile/BaseProfile.h"
#include "engine/gui/Graphic.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"
#include "shop/equipment/Loadout.h"
#include "weapons/WeaponNameList.h"

namespace game {
namespace {

constexpr const char* MarkerKey = "VersionKey";
constexpr float ReportSeconds = 5;
constexpr int OldWeaponRefund = 3000;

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
    int oldMoney = PlayerInfoManager::Money();
    for (const WeaponNameList weapon : EnumValues<WeaponNameList>()) {
        // Old weapons become money before the exchange: 500 money and two weapons make 500 + 2 ×
        // 3000 = 6500, which a rate of 0.5 turns into 3250.
        if (PlayerStoreProfile::GetOldWeapon(EnumName(weapon))) oldMoney += OldWeaponRefund;
    }
    const int oldExperience = PlayerInfoManager::Experience();
    const int upgradePoints = PlayerInfoManager::UpgradePoints();
    // With nothing to exchange the profile is left uncleared; upgrade points alone do not start a
    // conversion.
    if (oldMoney == 0 && oldExperience == 0) return;

    // Whatever is to be carried over must be in locals before this call.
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
