#pragma once

#include "core/Game.h"

namespace game {

class GameEvent;

/// Passes a GameEvent on to its `Response` while it is switched on.
class GameEventListener : public Component {
public:
    std::shared_ptr<GameEvent> Event;
    engine::Event<> Response;

    void OnEventRaised() { Response(); }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

/// An event that the content shares between a raiser and listeners who know nothing of each other.
class GameEvent {
public:
    /// From the last listener registered to the first.
    void Raise() const {
        const auto listeners = eventListeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if (*listener && IsRegistered(*listener)) (*listener)->OnEventRaised();
        }
    }

    void RegisterListener(Ref<GameEventListener> listener) {
        if (!IsRegistered(listener)) eventListeners.push_back(listener);
    }
    void UnregisterListener(Ref<GameEventListener> listener) { std::erase(eventListeners, listener); }

private:
    bool IsRegistered(Ref<GameEventListener> listener) const {
        return std::count(eventListeners.begin(), eventListeners.end(), listener) > 0;
    }

    std::vector<Ref<GameEventListener>> eventListeners;
};

inline void GameEventListener::OnSwitchedOn() {
    if (Event) Event->RegisterListener(this);
}

inline void GameEventListener::OnSwitchedOff() {
    if (Event) Event->UnregisterListener(this);
}

}  // namespace game
