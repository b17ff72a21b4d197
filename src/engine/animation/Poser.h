#pragma once

#include "engine/animation/HumanIk.h"
#include "engine/animation/Playback.h"

namespace engine {

/// Ties a machine's channels to the objects below one animator, blends what the layers play, and writes it to them.
class Poser {
public:
    Poser(const StateMachine& machine, SceneObject& root);

    /// Lets the next poses start from how the bones stand now.
    void FadeFromPresentPose(float seconds);
    /// Works out the pose into this poser's own buffer from the layers and their clips, and touches nothing else, so
    /// the posers of different animators may blend at once on different threads. Blending again before `Write`
    /// starts afresh. `ahead`: seconds by which to look past the layers' own time. `elapsed`: seconds since the last
    /// pose.
    void Blend(const std::vector<Playback>& layers, float ahead, float elapsed);
    /// Does to the blended pose what `Write` would do otherwise, which is worth it on another thread.
    void Normalise();
    /// Gives the bones the pose that `Blend` worked out.
    void Write();
    /// Ask for the poser, and once it is at hand for the lists that `Write` reads, ahead of their use. They change
    /// nothing.
    void Fetch() const;
    void FetchLists() const;
    /// Once the lists are at hand, the bones that `Write` begins with.
    void FetchFirstBones() const;

    /// The share of the layers above the base in the latest blend, which solo states of the base take away.
    float UpperWeight() const { return upperWeight; }

    /// All empty unless the machine is humanoid.
    const HumanIk::Bones& Human() const { return human; }
    bool IsWholeHuman() const;

private:
    struct Target {
        Ref<SceneObject> Bone;
        Pose::Channel Kind;
        Vec4 Rest;  ///< as found; shows where no clip says otherwise
        Vec4 Value;
        Vec4 Sum;
        float SumWeight = 0;
    };
    /// Where `Write` puts a pose that `Normalise` has made ready.
    struct Bone {
        Ref<SceneObject> Object;
        Pose::Channel Kind;
    };
    /// How many bones `Write` asks for ahead of the one that it writes.
    static constexpr std::size_t FetchedAhead = 8;
    struct Mask {
        /// By channel, 1 or 0; empty for all. Bytes, not bits, which are slow to read.
        std::vector<std::uint8_t> Covers;
        int Root = -1;  ///< the rotation channels of the masked bone and its parent
        int Parent = -1;
    };

    Mask MaskOf(const AnimatorLayer& layer, Ref<SceneObject> top) const;
    int RotationOf(Ref<SceneObject> bone) const;
    void Gather(const Playback& layer, float ahead);
    void Steady(const Mask& mask);
    void Overlay(const Mask& mask, bool additive, float weight);

    std::vector<Target> targets;
    /// The pose as `Normalise` leaves it, and the bones that it goes to. Apart from the targets, so that the thread
    /// that writes a pose blended on another thread reads no more of that thread's work than the pose.
    std::vector<Vec4> normalised;
    std::vector<Bone> bones;
    std::vector<Mask> masks;
    HumanIk::Bones human;
    float fadeSeconds = 0;
    float fadeLeft = 0;
    float blendedFadeLeft = 0;  ///< what `fadeLeft` becomes once the blended pose is written
    float upperWeight = 1;
    bool isNormalised = false;
};

}  // namespace engine
