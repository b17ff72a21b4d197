/*
 * Test doubles for the advertising, network and analytics libraries, which answer without leaving
 * the process. Initialize, Load and CheckDependencies call back before they return, so a test sees
 * the result at once. Public fields steer the answers or record the calls. Ads and banners keep a
 * reference to their ScriptedAds, which must outlive them.
 */
#pragma once

#include "services/outside/Outside.h"

namespace game {

/// An advertising network that does what the test says, and notes what it was asked.
class ScriptedAds : public IAdLibrary {
public:
    // By default an ad closes with no other notice; a test that wants more replaces this.
    std::function<void(const AdListener&)> OnShow = [](const AdListener& listener) {
        listener({AdNotice::Kind::Closed});
    };
    bool Fills = true;
    std::vector<std::string> Shown;  ///< units
    int BannersOnScreen = 0;

    void Initialize(Listener<const std::vector<AdapterStatus>&> done) override { done({{"Scripted", true}}); }
    void SetMaxContentRating(const std::string&) override {}
    std::string TestUnit(AdKind) const override { return "test"; }
    void Load(AdKind, const std::string& unit, LoadListener done) override {
        Fills ? done(std::make_shared<Ad>(*this, unit), "") : done(nullptr, "no fill");
    }
    std::unique_ptr<IBanner> LoadBanner(const BannerRequest&, AdListener) override {
        return std::make_unique<Banner>(*this);
    }

private:
    struct Ad : IFullScreenAd {
        ScriptedAds& Network;
        std::string Unit;
        bool WasShown = false;

        Ad(ScriptedAds& network, std::string unit) : Network(network), Unit(std::move(unit)) {}
        bool CanShow() const override { return !WasShown; }
        void Show(AdListener listener) override {
            // Marked and noted first, so code that runs in the listener already sees CanShow as
            // false.
            WasShown = true;
            Network.Shown.push_back(Unit);
            Network.OnShow(listener);
        }
    };

    struct Banner : IBanner {
        ScriptedAds& Network;

        // The count follows the banner's lifetime; Hide leaves it as it is.
        explicit Banner(ScriptedAds& network) : Network(network) { ++Network.BannersOnScreen; }
        ~Banner() override { --Network.BannersOnScreen; }
        void Hide() override {}
    };
};

struct ScriptedNetwork : INetwork {
    bool Reachable = true;
    std::optional<int> RoundTrip = 0;

    bool IsReachable() const override { return Reachable; }
    // A copy is handed out, so changing RoundTrip affects later pings alone.
    Ping SendPing(const std::string&) override { return std::make_shared<std::optional<int>>(RoundTrip); }
};

struct RecordedAnalytics : IAnalyticsLibrary {
    std::vector<std::string> Hits;

    void Initialize() override {}
    void CheckDependencies(Listener<bool> available) override { available(true); }
    // Throws on each call, so whoever logs has to get by with a failing service.
    void LogEvent(const std::string&) override { throw std::runtime_error("the service is down"); }
    void LogProgression(ProgressionStatus, const std::string&) override {}
    void SendHit(const std::string&, const std::string& action, const std::string& label, int) override {
        Hits.push_back(action + '=' + label);
    }
};

}  // namespace game
