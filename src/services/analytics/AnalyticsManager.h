#pragma once

#include <variant>

#include "services/analytics/Analytics.h"

namespace game {

/// The members' names are the events' names.
enum class EventsActionsTypes { UN, T, M, P, AM, AS, U };

enum class EventsLabels {
    Disabled,
    GamePlayed20sec,
    MoneyEarned,
    MoneySpent,
    TotalTimeInGame,
    ExitToMenu,
    Settings,
    Quests,
    Upgrades,
    Achievments,
    Shop,
    BackToGame,
    InAppGems,
    Weapon,
    Skins,
    Bonuses,
    Money,
    Patrons,
    Superpowers,
    Vehicles,
};

/// An event has a text, a number, or no value at all.
using EventValue = std::variant<std::monostate, std::string, int>;

/// Carries events to one service.
class BaseAnalyticsAdapter : public Component {
public:
    virtual void SendEvent(const std::string& eventName, const std::string& valueName, const EventValue& value) = 0;
};

/// Used for the few players who are drawn for it.
class WebAnalyticsAdapter : public BaseAnalyticsAdapter {
public:
    void SendEvent(const std::string& eventName, const std::string& valueName, const EventValue& value) override;
};

/// Has no service behind it: it names the event, and shows that name among the debug lines.
class EngineAnalyticsAdapter : public BaseAnalyticsAdapter {
public:
    void SendEvent(const std::string& eventName, const std::string& valueName, const EventValue& value) override;
};

/// The game's own analytics layer. The first one is kept for the run.
class AnalyticsManager : public Component {
public:
    static constexpr int UsersPercentWithWebAnalytics = 5;
    static inline Ref<AnalyticsManager> Instance;

    bool EnableDebug = false;

    /// Drawn once, and kept for good.
    static bool WebAnalyticIsEnable();

    void SendEvent(EventsActionsTypes actionType, const std::string& valueName, const EventValue& value);
    void SendEvent(const std::string& eventName, const std::string& valueName = {}, const EventValue& value = {});

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<BaseAnalyticsAdapter>> adapters;
    bool sendEventsToWebAnalytics = false;
};

struct AnalyticsEvent {
    EventsLabels EventLabel = EventsLabels::Disabled;
    std::string ValueName;
    std::string Value;
};

/// What each interface event sends.
class AnalyticsEventHelper : public Component {
public:
    std::vector<AnalyticsEvent> Events;

    /// Nothing for a label without an entry.
    static const AnalyticsEvent* Find(EventsLabels label);

private:
    void OnCreate() override { instance = this; }

    static inline Ref<AnalyticsEventHelper> instance;
};

/// Reports that its element was shown, or that the button on it was clicked.
class AnalyticsEventPerformer : public Component {
public:
    EventsActionsTypes ActionType = EventsActionsTypes::AM;
    EventsLabels Label = EventsLabels::Disabled;
    bool SendEventOnEnable = false;
    bool SendEventOnClick = false;

private:
    void OnCreate() override;
    void OnSwitchedOn() override;
    void Send();
};

/// Starts the analytics libraries.
class AnalyticsStartupManager : public Component {
    void OnSwitchedOn() override;
};

/// For the developer: fails in its first frame and in every 61st after it, to try crash reporting.
class CrashReportTest : public Component {
    void OnFrame() override;

    int updatesBeforeException = 0;
};

}  // namespace game
