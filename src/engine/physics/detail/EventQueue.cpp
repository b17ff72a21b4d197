#include "engine/physics/detail/EventQueue.h"

#include "engine/scene/Callbacks.h"

namespace engine::physics {
namespace {

/// The collider's object, and its body's if that is another.
std::array<SceneObject*, 2> ReceiversOf(const Proxy& proxy) {
    SceneObject* own = &proxy.Owner.Object();
    SceneObject* ofBody = proxy.Body ? &proxy.Body->Owner.Object() : nullptr;
    return {own, ofBody == own ? nullptr : ofBody};
}

}  // namespace

EventQueue::Phases EventQueue::PhasesOf(const Pair& pair, bool wasTouching) {
    Phases phases;
    if (pair.IsSensing()) {
        if (pair.IsTouching() != wasTouching) phases.Add(wasTouching ? Callback::TriggerExit : Callback::TriggerEnter);
        if (pair.IsTouching()) phases.Add(Callback::TriggerStay);
    } else if (pair.IsTouching()) {
        phases.Add(wasTouching ? Callback::ContactStay : Callback::ContactBegin);
    } else if (wasTouching) {
        phases.Add(Callback::ContactEnd);
    }
    return phases;
}

bool EventQueue::IsHeard(const Pair& pair, bool wasTouching) const {
    for (const Callback phase : PhasesOf(pair, wasTouching)) {
        for (const Proxy* own : {&pair.A(), &pair.B()}) {
            for (const SceneObject* receiver : ReceiversOf(*own)) {
                if (receiver && Callbacks::IsWanted(*receiver, phase)) return true;
            }
        }
    }
    return false;
}

void EventQueue::NoteTouch(const Pair& pair, bool wasTouching) {
    for (const Callback phase : PhasesOf(pair, wasTouching)) {
        if (phase != Callback::TriggerStay || !IsUnheard(pair)) Queue(pair, phase);
    }
}

void EventQueue::Queue(const Pair& pair, Callback phase) {
    for (Proxy* own : {&pair.A(), &pair.B()}) {
        const bool isStay = phase == Callback::TriggerStay;
        if (isStay && IsUnheard(*own)) continue;
        const size_t queued = entries.size();
        for (SceneObject* receiver : ReceiversOf(*own)) {
            if (!receiver || !Callbacks::IsWanted(*receiver, phase)) continue;
            const int contactIndex = pair.IsSensing() ? -1 : static_cast<int>(contacts.size());
            if (!pair.IsSensing()) contacts.push_back(pair.ContactOf(*own));
            entries.push_back({phase, own, own->TimesOff, receiver, &pair.OtherThan(*own).Owner, contactIndex});
        }
        if (isStay && entries.size() == queued) own->UnheardIn = step;
    }
}

void EventQueue::Send() {
    for (const Entry& entry : entries) {
        if (entry.Own->TimesOff != entry.TimesOff) continue;
        if (entry.ContactIndex < 0) {
            Callbacks::SendTrigger(*entry.Receiver, entry.Phase, *entry.Other);
        } else {
            Callbacks::SendContact(*entry.Receiver, entry.Phase, contacts[entry.ContactIndex]);
        }
    }
    entries.clear();
    contacts.clear();
    ++step;
}

}  // namespace engine::physics
