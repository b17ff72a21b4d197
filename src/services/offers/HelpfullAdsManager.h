#pragma once

#include "services/outside/AdLibrary.h"

namespace game {

enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems };

/// One kind of help; on a child of the manager's object.
class HelpfulAds : public Component {
public:
    std::string Message;  ///< the question on the yes/no panel

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

/// Offers help in exchange for a rewarded advertisement when the player runs short of something.
class HelpfullAdsManager : public Component {
public:
    float HelpTimerLength = 0;  ///< seconds after an answer in which no help is offered unasked
    bool IsReady = true;

    /// Empty in a scene without offers.
    static Ref<HelpfullAdsManager> Instance() { return FindInstance(instance); }

    /// The callback hears, once, whether the help was given. Safe to call in every step.
    void OfferAssistance(HelpfullAdsType helpType, Listener<bool> helpCallback = nullptr);
    Ref<HelpfulAds> GetAdsByType(HelpfullAdsType helpType) const;
    void SelectionChoosed(bool accepted);
    /// The result of the offer's advertisement. May be called from any thread.
    void Callback(AdsResult result);

private:
    void OnCreate() override;
    bool MayOffer(HelpfullAdsType helpType) const;
    void CallbackResolver(AdsResult result);

    static inline Ref<HelpfullAdsManager> instance;
    std::vector<Ref<HelpfulAds>> helps;
    float lastHelpTime = 0;
    Listener<bool> lastCallback;
    Ref<HelpfulAds> lastHelpfulAds;
    bool awaitsResult = false;
};

}  // namespace game
