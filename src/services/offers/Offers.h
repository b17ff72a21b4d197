/*
 * Declares the kinds of help that the offers manager collects from its child objects. It picks one
 * by HelpType and calls its HelpAccepted after a finished advertisement, so a new kind needs both
 * overrides and a place below the manager.
 */
#pragma once

#include "services/offers/HelpfullAdsManager.h"

// The kinds of help. Each "Procent" is a share of the maximum, 0 to 1.
namespace game {

class HealingAds : public HelpfulAds {
public:
    float HealProcent = 0.25f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

class TimeAds : public HelpfulAds {
public:
    float ProcentTime = 0.25f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

class SecondBreathAds : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

class RepairAds : public HelpfulAds {
public:
    float RepairProcent = 0.5f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

class MoneyAds : public HelpfulAds {
public:
    // Lets one class answer for Money, FreeMoney or FreeGems. It does not choose the currency:
    // ByGems does, so the two must be set to match.
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

class AmmoAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

}  // namespace game
