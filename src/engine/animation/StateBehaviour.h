#pragma once

#include "engine/animation/AnimatorId.h"

namespace engine {

class Animator;

/// Where one layer of an animator is.
struct AnimatorStateInfo {
    AnimatorId Id;
    float NormalizedTime = 0;  ///< passes through the state so far; keeps growing past 1
    float Length = 0;          ///< seconds of one pass at speed 1

    bool IsName(AnimatorId name) const { return Id == name; }
};

/// Code that runs with a state. Every animator has its own copy, so it may keep fields.
/// A state is entered, and the old one left, as their cross-fade begins; the first update follows in the same tick.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace engine
