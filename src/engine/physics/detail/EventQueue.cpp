/*
 * Turns each pair's touching state, before and now, into callback entries and delivers them once
 * the step is over. Noting a pair picks its phases and queues an entry for each receiver that
 * wants them, in the shared queue or in a batch. Batches are appended before sending, since
 * entries go out in the order queued.
 */
#include "engine/physics/detail/EventQueue.h"

#include "engine/scene/Callbacks.h"

namespace engine::physics {
namespace {

/// The collider's object, and its body's if that is another.
std::array<SceneObject*, 2> ReceiversOf(const Proxy& proxy) {
    SceneObject* own = &proxy.Owner.Object();
    SceneObject* ofBody = proxy.Body ? &proxy.Body->Owner.Object() : nullptr;
    // Null when both are the same object, so that it hears of an event once.
    return {own, ofBody == own ? nullptr : ofBody};
}

}  // namespace

EventQueue::Phases EventQueue::PhasesOf(const Pair& pair, bool wasTouching) {
    Phases phases;
    if (pair.IsSensing()) {
        // A new overlap gives enter and then stay in the same step, an ended one only exit.
        if (pair.IsTouching() != wasTouching) phases.Add(wasTouching ? Callback::TriggerExit : Callback::TriggerEnter);
        if (pair.IsTouching()) phases.Add(Callback::TriggerStay);
    } else if (pair.IsTouching()) {
        phases.Add(wasTouching ? Callback::ContactStay : Callback::ContactBegin);
    } else if (wasTouching) {
        phases.Add(Callback::ContactEnd);
    }
    return phases;
}

void EventQueue::NoteTouch(Batch& into, const Pair& pair, bool wasTouching) const {
    for (const Callback phase : PhasesOf(pair, wasTouching)) {
        if (phase != Callback::TriggerStay || !IsUnheard(pair)) Queue(into, pair, phase);
    }
}

void EventQueue::Queue(Batch& into, const Pair& pair, Callback phase) const {
    for (Proxy* own : {&pair.A(), &pair.B()}) {
        const bool isStay = phase == Callback::TriggerStay;
        if (isStay && IsUnheard(*own)) continue;
        const size_t queued = into.entries.size();
        for (SceneObject* receiver : ReceiversOf(*own)) {
            if (!receiver || !Callbacks::IsWanted(*receiver, phase)) continue;
            const int contactIndex = pair.IsSensing() ? -1 : static_cast<int>(into.contacts.size());
            if (!pair.IsSensing()) into.contacts.push_back(pair.ContactOf(*own));
            into.entries.push_back({phase, own, own->TimesOff, receiver, &pair.OtherThan(*own).Owner, contactIndex});
        }
        // Neither receiver wanted it, so this collider's other lasting overlaps skip the question
        // until the step number grows.
        if (isStay && into.entries.size() == queued) MarkUnheard(*own);
    }
}

void EventQueue::Append(Batch& batch) {
    const int contactsBefore = static_cast<int>(queued.contacts.size());
    if (contactsBefore > 0) {
        // Places in the batch's contacts become places in the joined list: with 5 queued before, 2
        // becomes 7, while -1 still means a trigger event.
        for (Entry& entry : batch.entries) entry.ContactIndex += entry.ContactIndex >= 0 ? contactsBefore : 0;
    }
    // All at once: a crowd's sensors queue hundreds in a step.
    queued.entries.insert(queued.entries.end(), batch.entries.begin(), batch.entries.end());
    queued.contacts.insert(queued.contacts.end(), batch.contacts.begin(), batch.contacts.end());
    batch.Clear();
}

void EventQueue::Send() {
    for (const Entry& entry : queued.entries) {
        // An earlier callback may have switched this collider off, which drops its remaining
        // events.
        if (entry.Own->TimesOff != entry.TimesOff) continue;
        if (entry.ContactIndex < 0) {
            Callbacks::SendTrigger(*entry.Receiver, entry.Phase, *entry.Other);
        } else {
            Callbacks::SendContact(*entry.Receiver, entry.Phase, queued.contacts[entry.ContactIndex]);
        }
    }
    queued.Clear();
    ++step;
}

}  // namespace engine::physics
