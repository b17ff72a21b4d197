#pragma once

#include "engine/animation/StateMachine.h"

namespace engine {

/// One layer of one animator at play: its current state, and those still fading out beneath it.
class Playback {
public:
    /// One stay in a state.
    /// Where a visit to a state has got to: all of it but its clips, which are weighed afresh in each tick.
    struct Progress {
        const AnimatorState* State;
        double Time = 0;  ///< normalised
        float FadeSeconds = 0;
        float Faded = 1;      ///< 0 on entering, 1 once it has covered those before it
        float Weight = 1;     ///< its share of the layer
        float Frequency = 1;  ///< passes a second at speed 1
        float Speed = 1;
        bool Loops = false;
    };
    struct Visit : Progress {
        std::vector<Motion::WeightedClip> Clips;
    };

    using Values = std::span<const float>;

    explicit Playback(const AnimatorLayer& layer);

    /// Becomes a copy of `other` but for the clips of its visits, which are left empty: `Advance` weighs them afresh
    /// before anything reads them, so a tick worked out from a copy starts with this rather than a whole copy.
    void CopyToAdvance(const Playback& other);
    /// Lets time pass. The names of the events that the current state passes are appended.
    void Advance(float seconds, Values blendParameters, std::vector<const std::string*>& events);
    /// The first transition that is open, with its triggers used up; or null.
    const Transition* TakeTransition(const StateMachine& machine, std::span<float> parameters) const;
    void Enter(int state, float fadeSeconds, double time, Values blendParameters);

    const AnimatorLayer& Layer() const { return *layer; }
    /// Oldest first; empty until a state has been entered.
    const std::vector<Visit>& Visits() const { return visits; }
    AnimatorStateInfo Info() const;
    /// The index of the current state in the layer.
    int Current() const { return current; }
    /// The share of the layer that solo states have.
    float SoloWeight() const;
    /// In the animator's axes: x, y, z in m/s, and w in degrees per second.
    Vec4 RootRate() const;

private:
    static void Weigh(Visit& visit, Values blendParameters);
    static void CollectEvents(const Visit& visit, double from, std::vector<const std::string*>& events);
    void ShareWeights();

    const AnimatorLayer* layer;
    std::vector<Visit> visits;
    int current = 0;
};

}  // namespace engine
