#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace game {

/// Settles the advertising consent, then lets the advertisement manager initialise.
class ConsentManager : public Component {
    void OnStart() override;
    void OnConsentInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);
};

/// Shows the privacy panel until the player has accepted it.
class PrivacyPolicy : public Component {
public:
    Ref<SceneObject> ppPanel;
    Ref<SceneObject> switchScene;  ///< moves on once it is switched on

    static bool IsAccepted();
    void PrivacyPolicyAccepted();
    /// Opens the policy's page.
    void PP();

private:
    void OnStart() override;
};

/// The store's review prompt.
class InApp_Review : public Component {
public:
    static inline Ref<InApp_Review> instance;

    void ShowInApp_Review();

private:
    void OnCreate() override;
    void OnFlowRequested(const std::string& error);
};

/// Pays once for a visit to one of the maker's social pages.
class FollowUs : public Component {
public:
    int bonus = 2000;
    Ref<Text> bonusText;

    /// `page` is 1 or 2.
    void Follow(int page);

private:
    void OnStart() override { ShowBonus(); }
    void ShowBonus();
};

}  // namespace game
