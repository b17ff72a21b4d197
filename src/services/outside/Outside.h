#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/outside/AdLibrary.h"

// The game's whole contact with the world outside it: one small interface for each service.
namespace game {

/// Called with an error's text, which is empty on success.
using Completion = Listener<const std::string&>;

class IConsentLibrary {
public:
    virtual ~IConsentLibrary() = default;
    virtual void Update(bool underAgeOfConsent, Completion done) = 0;
    virtual void ShowFormIfRequired(Completion dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

class IReviewLibrary {
public:
    virtual ~IReviewLibrary() = default;
    virtual void RequestFlow(Completion done) = 0;
    virtual void LaunchFlow(Completion done) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

class IAnalyticsLibrary {
public:
    virtual ~IAnalyticsLibrary() = default;
    virtual void Initialize() = 0;
    virtual void CheckDependencies(Listener<bool> available) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogProgression(ProgressionStatus status, const std::string& text) = 0;
    virtual void SendHit(const std::string& category, const std::string& action, const std::string& label,
                         int value) = 0;
};

class INetwork {
public:
    /// The round trip in milliseconds, once the answer is in.
    using Ping = std::shared_ptr<const std::optional<int>>;

    virtual ~INetwork() = default;
    virtual bool IsReachable() const = 0;
    virtual Ping SendPing(const std::string& address) = 0;
};

/// Calls methods of the platform's own objects by name.
class INativeBridge {
public:
    enum class Target { Preferences, Statistics, Watchdog };
    using Value = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;

    virtual ~INativeBridge() = default;
    virtual Value Call(Target target, const std::string& method, const std::vector<Value>& arguments = {}) = 0;
    virtual std::string DeviceModel() const = 0;
};

/// The providers in use. They start as the local ones, which send nothing off the machine.
class Outside {
public:
    static Outside& Get();
    Outside();

    std::shared_ptr<IAdLibrary> Ads;
    std::shared_ptr<IAdLibrary> FallbackAds;  ///< the second network
    std::shared_ptr<IConsentLibrary> Consent;
    std::shared_ptr<IReviewLibrary> Review;
    std::shared_ptr<IAnalyticsLibrary> Analytics;
    std::shared_ptr<INetwork> Network;
    std::shared_ptr<INativeBridge> Native;

    /// From data/services.txt; empty when it is not set.
    static std::string Setting(const std::string& name);
    /// Opens the web address in the browser, unless it is empty.
    static void OpenLink(const std::string& address);

private:
    std::map<std::string, std::string> settings;
};

}  // namespace game
