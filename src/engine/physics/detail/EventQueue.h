#pragma once

#include <array>
#include <vector>

#include "engine/physics/detail/Pair.h"

namespace engine::physics {

/// The contact and trigger events of one step. They wait until it is over, since their callbacks change the scene.
class EventQueue {
public:
    /// Queues what follows from the pair's state now and before. Most pairs neither touch nor touched, or are a
    /// lasting overlap that nobody hears of: no call.
    void Note(const Pair& pair, bool wasTouching) {
        if (!wasTouching && !pair.IsTouching()) return;
        if (wasTouching && pair.IsTouching() && pair.IsSensing() && IsUnheard(pair)) return;
        NoteTouch(pair, wasTouching);
    }
    /// Whether noting the pair could queue anything: not if nobody wants to hear of what it would be. It reads only
    /// the pair and what its colliders' objects listen for, which stays as it is until the events are sent, so the
    /// pieces of a step may ask side by side and leave `Note` only the pairs that somebody hears of.
    bool IsHeard(const Pair& pair, bool wasTouching) const;
    void Send();

private:
    struct Entry {
        Callback Phase;
        const Proxy* Own;  ///< lives to the end of the frame, as does every component
        unsigned TimesOff;
        SceneObject* Receiver;
        Collider* Other;
        int ContactIndex;  ///< -1 for a trigger event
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
    void NoteTouch(const Pair& pair, bool wasTouching);
    void Queue(const Pair& pair, Callback phase);
    /// In a crowd everybody stays within everybody's sensors: whether to hear of it is asked once a step, not for each.
    bool IsUnheard(const Proxy& proxy) const { return proxy.UnheardIn == step; }
    bool IsUnheard(const Pair& pair) const { return IsUnheard(pair.A()) && IsUnheard(pair.B()); }

    std::vector<Entry> entries;
    std::vector<Contact> contacts;
    unsigned step = 1;
};

}  // namespace engine::physics
