#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "engine/physics/detail/Pair.h"

namespace engine::physics {

/// The contact and trigger events of one step. They wait until it is over, since their callbacks change the scene.
class EventQueue {
    struct Entry;

public:
    /// Events queued apart from the others, by one piece of a step's pairs on its own thread, for `Append` to take in
    /// the order of the pieces.
    class Batch {
    public:
        void Clear() {
            entries.clear();
            contacts.clear();
        }

    private:
        friend class EventQueue;
        std::vector<Entry> entries;
        std::vector<Contact> contacts;
    };

    /// Queues what follows from the pair's state now and before. Most pairs neither touch nor touched, or are a
    /// lasting overlap that nobody hears of: no call.
    void Note(const Pair& pair, bool wasTouching) { Note(queued, pair, wasTouching); }
    /// The same into a batch. It reads only the pair, its colliders and what their objects listen for, which stay as
    /// they are until the events are sent, and it writes only to the batch and to the colliders' note that nobody
    /// hears of their lasting overlaps in this step, which is the same whoever writes it: so the pieces of a step
    /// may note their pairs side by side.
    void Note(Batch& into, const Pair& pair, bool wasTouching) const {
        if (!wasTouching && !pair.IsTouching()) return;
        if (wasTouching && pair.IsTouching() && pair.IsSensing() && IsUnheard(pair)) return;
        NoteTouch(into, pair, wasTouching);
    }
    /// Takes the batch's events after those queued so far, and leaves it empty.
    void Append(Batch& batch);
    void Send();

private:
    struct Entry {
        Callback Phase;
        const Proxy* Own;  ///< lives to the end of the frame, as does every component
        unsigned TimesOff;
        SceneObject* Receiver;
        Collider* Other;
        int ContactIndex;  ///< -1 for a trigger event; in the batch's contacts
    };

    /// What follows from the pair's state now and before, in the order in which it is queued: at most two.
    struct Phases {
        std::array<Callback, 2> Of;
        int Count = 0;

        void Add(Callback phase) { Of[Count++] = phase; }
        const Callback* begin() const { return Of.data(); }
        const Callback* end() const { return Of.data() + Count; }
    };
    static Phases PhasesOf(const Pair& pair, bool wasTouching);
    void NoteTouch(Batch& into, const Pair& pair, bool wasTouching) const;
    void Queue(Batch& into, const Pair& pair, Callback phase) const;
    /// In a crowd everybody stays within everybody's sensors: whether to hear of it is asked once a step, not for each.
    /// Pieces on several threads may ask and answer at once, so it is read and written as one.
    bool IsUnheard(const Proxy& proxy) const {
        return std::atomic_ref(const_cast<unsigned&>(proxy.UnheardIn)).load(std::memory_order_relaxed) == step;
    }
    bool IsUnheard(const Pair& pair) const { return IsUnheard(pair.A()) && IsUnheard(pair.B()); }
    void MarkUnheard(Proxy& proxy) const { std::atomic_ref(proxy.UnheardIn).store(step, std::memory_order_relaxed); }

    Batch queued;  ///< all that is to be sent
    unsigned step = 1;
};

}  // namespace engine::physics
