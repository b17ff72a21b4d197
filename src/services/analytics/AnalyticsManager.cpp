/*
 * Passes the game's events to the adapters found on the manager's object, and starts the analytics
 * libraries. An event from the interface begins in AnalyticsEventPerformer, gets its value from
 * AnalyticsEventHelper and goes through AnalyticsManager to the adapters. Web adapters are left
 * out unless this player was drawn for them. Calls into the library run inside WithLibrary, which
 * logs a standard exception instead of letting it reach the game.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

#include "core/profile/BaseProfile.h"
#include "core/session/GameManager.h"
#include "core/util/EnumNames.h"
#include "engine/gui/Widgets.h"

namespace game {
namespace {

template <class Action>
void WithLibrary(Action action) {
    try {
        action(*Outside::Get().Analytics);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

std::string TextOf(const EventValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

}  // namespace

void Analytics::LogEvent(const std::string& name) {
    WithLibrary([&](IAnalyticsLibrary& library) { library.LogEvent(name); });
}

void Analytics::LogProgression(ProgressionStatus status, const std::string& text) {
    WithLibrary([&](IAnalyticsLibrary& library) { library.LogProgression(status, text); });
}

// The library takes a text or a number in different places. "T", "TInGame", "20sec" is sent as
// "T.TInGame" with "20sec" and -1; with the number 7 it would be "T" with "TInGame" and 7. An
// event without a value also sends -1.
void WebAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName,
                                    const EventValue& value) {
    constexpr const char* Category = "d-category";
    constexpr int NoValue = -1;
    WithLibrary([&](IAnalyticsLibrary& library) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            library.SendHit(Category, eventName + '.' + valueName, *text, NoValue);
        } else {
            const int* number = std::get_if<int>(&value);
            library.SendHit(Category, eventName, valueName, number ? *number : NoValue);
        }
    });
}

void EngineAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName,
                                       const EventValue& value) {
    if (GameManager::ShowDebugs) Log::Info("{}_{}_{}", eventName, valueName, TextOf(value));
}

bool AnalyticsManager::WebAnalyticIsEnable() {
    const std::string key = "EnableWebAnalytic";
    // The result is stored whether the draw is won or lost, so HasKey can tell a lost draw from
    // one not yet made, and the player is not drawn again.
    if (!BaseProfile::HasKey(key)) BaseProfile::StoreValue(Random().Range(1, 100) <= UsersPercentWithWebAnalytics, key);
    return BaseProfile::ResolveValue(key, false);
}

void AnalyticsManager::OnCreate() {
    // A later manager removes its own object before it touches Instance, so the first one keeps
    // its adapters.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossLoads();
    adapters = Object().FindAll<BaseAnalyticsAdapter>();
    sendEventsToWebAnalytics = WebAnalyticIsEnable();
}

void AnalyticsManager::OnStart() {
    // Keeps a duplicate on its way out from reporting a second session start.
    if (Instance != this) return;
    SendEvent(EventsActionsTypes::U, "WebAnal", sendEventsToWebAnalytics ? "enabled" : "disabled");
    SendEvent(EventsActionsTypes::T, "Session", "start");
}

void AnalyticsManager::SendEvent(EventsActionsTypes actionType, const std::string& valueName, const EventValue& value) {
    // The enumerator's own name is sent, so renaming one changes the event that the services
    // receive.
    SendEvent(EnumName(actionType), valueName, value);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, const EventValue& value) {
    // These lines only add to the log; the event still goes to the adapters below.
    if (EnableDebug && std::holds_alternative<std::monostate>(value)) {
        Log::Info("Analytics: Dummy event hit. '{0}'", eventName);
    } else if (EnableDebug) {
        Log::Info("Analytics: Dummy event hit. '{0}.{1} = {2}'", eventName, valueName, TextOf(value));
    }
    for (const auto& adapter : adapters) {
        if (sendEventsToWebAnalytics || !adapter.As<WebAnalyticsAdapter>())
            adapter->SendEvent(eventName, valueName, value);
    }
}

// With duplicate labels the first entry wins. The pointer leads into the helper's own list, so use
// it at once and do not keep it across changes to Events.
const AnalyticsEvent* AnalyticsEventHelper::Find(EventsLabels label) {
    if (!instance) return nullptr;
    const auto found = std::ranges::find(instance->Events, label, &AnalyticsEvent::EventLabel);
    return found == instance->Events.end() ? nullptr : &*found;
}

void AnalyticsEventPerformer::OnCreate() {
    // The button is looked up only when clicks are to be reported, so an element without one can
    // still report being shown.
    if (SendEventOnClick) Object().Find<Button>()->Clicked.Add(this, &AnalyticsEventPerformer::Send);
}

void AnalyticsEventPerformer::OnSwitchedOn() {
    if (SendEventOnEnable) Send();
}

void AnalyticsEventPerformer::Send() {
    // Disabled is ruled out before the search, because an entry whose label was left at its
    // default would match it.
    const AnalyticsEvent* event = Label == EventsLabels::Disabled ? nullptr : AnalyticsEventHelper::Find(Label);
    if (event) AnalyticsManager::Instance->SendEvent(ActionType, event->ValueName, event->Value);
}

void AnalyticsStartupManager::OnSwitchedOn() {
    constexpr float CheckDelay = 5;
    WithLibrary([](IAnalyticsLibrary& library) { library.Initialize(); });
    // The libraries are initialized at once, but their dependencies are checked only five seconds
    // later.
    CallLater("CheckDependencies", CheckDelay, [this] {
        const Listener<bool> report(this, [](bool available) {
            if (!available) Log::Warning("crash reporting is not available");
        });
        WithLibrary([&](IAnalyticsLibrary& library) { library.CheckDependencies(report); });
    });
}

void CrashReportTest::OnFrame() {
    if (updatesBeforeException-- > 0) return;
    // Set before the throw, which leaves the method. The next 60 frames count it down to 0, and
    // the one after them throws again.
    updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace game
