#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/HumanIk.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatorLayer;
class AnimatorState;
class Playback;
class Poser;
class StateMachine;

/// A finished `StateMachine`.
using AnimatorController = std::shared_ptr<const StateMachine>;

enum class AnimatorClock {
    Frame,
    PhysicsStep,  ///< for one that drives a body: it runs before the simulation, and is still posed every frame
    RealTime,     ///< goes on while the game is paused
};

/// Plays a state machine on the objects below it, which it finds by name.
///
/// `OnRootMotion` and `OnAnimatorIK` go to the components of its object and of that object's direct children;
/// `OnAnimationEvent` to those of its object. While disabled it stands still and leaves the bones alone. Switching its
/// object off puts it back to the default states and parameters.
class Animator : public Component {
public:
    float Speed = 1;
    /// Whether root motion moves the object when no component takes `OnRootMotion`.
    bool ApplyRootMotion = false;
    AnimatorClock Clock = AnimatorClock::Frame;

    explicit Animator(AnimatorController controller = {});
    ~Animator() override;

    const AnimatorController& Controller() const { return controller; }
    /// Starts another machine, or none, from its defaults. A figure in motion fades over from its last pose.
    void SetController(AnimatorController newController);
    /// Looks for the bones afresh, and goes back to the default states and parameters.
    void Rebind();

    // Parameters. Unknown names are ignored, and read as 0.

    void SetFloat(AnimatorId name, float value);
    /// Moves towards the value with a lag of `dampTime` seconds.
    void SetFloat(AnimatorId name, float value, float dampTime, float deltaTime);
    void SetInteger(AnimatorId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(AnimatorId name, bool value) { SetFloat(name, value); }
    void SetTrigger(AnimatorId name) { SetBool(name, true); }
    void ResetTrigger(AnimatorId name) { SetBool(name, false); }
    float GetFloat(AnimatorId name) const;
    int GetInteger(AnimatorId name) const { return TruncateToInt(GetFloat(name)); }
    bool GetBool(AnimatorId name) const { return GetFloat(name) != 0; }

    // States

    /// During a cross-fade, the state that is being entered. Without a controller, a nameless one of length 0.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Goes to a state of that layer without a transition; an unknown name is ignored.
    void Play(AnimatorId state, float fadeSeconds = 0, int layer = 0, float normalizedTime = 0);

    // The root motion of the latest tick, in world space and scaled with the figure

    Vec3 DeltaPosition() const { return deltaPosition; }
    Vec3 Velocity() const { return velocity; }
    /// The object's rotation as it is now, times the clip's turn.
    Quat RootRotation() const;

    // People

    /// Empty unless the machine is humanoid.
    Ref<SceneObject> Bone(HumanBone bone);
    /// To be set in each `OnAnimatorIK`.
    HumanIk& Ik() { return ik; }

    // For the engine's frame

    static void StepAll();
    /// Has the workers blend the poses that `FrameAll` will give the animators on the physics clock, while this thread
    /// does `meanwhile`, which is to end by calling `FrameAll`.
    static void BlendWhile(const std::function<void()>& meanwhile);
    static void FrameAll();

private:
    /// A call out of the animator, held back until its own state is consistent.
    struct Notice {
        enum class Kind { Enter, Update, Exit, Event } What;
        std::shared_ptr<StateBehaviour> Behaviour;
        AnimatorStateInfo State;
        const std::string* EventName = nullptr;
    };

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void Restart();
    void Tick(float seconds);
    void TickLayer(size_t index, float seconds);
    void Enter(size_t layer, int state, float fadeSeconds, float normalizedTime);
    void Queue(Notice::Kind what, size_t layer);
    /// False if a callback stopped or restarted the animator.
    bool SendNotices();
    void MoveRoot(float seconds);
    /// Seconds by which a pose looks past the layers' own time.
    float SecondsAhead() const;
    void PoseBones(float seconds);
    Poser& BoundPoser();
    template <class Send>
    bool SendDown(Callback callback, Send send);

    /// What a pose was blended from.
    struct PoseBasis {
        float Ahead;
        float Elapsed;
        bool operator==(const PoseBasis& other) const;
    };
    struct Due {
        Animator* Posed;
        PoseBasis Basis;
    };
    /// Where a pose blended beside the animators' rounds is.
    enum class Blending : std::uint8_t { None, Waiting, Begun, Done };

    /// Blends the poses of these animators, from the last one back, until none is left waiting. For the workers.
    static void BlendFromBack(std::span<const Due> due, std::atomic<int>& taken);
    /// Makes sure that no worker is blending this animator's pose: a pose still waiting is left to its turn, and one
    /// under way is waited for. Whatever changes the layers or the poser, or takes the pose, calls it first.
    void SettleBlend();
    /// Settles, and drops a pose blended ahead of its turn: the layers are about to change.
    void DropBlend();

    AnimatorController controller;
    std::vector<float> parameters;
    std::vector<float> blendParameters;
    std::vector<Playback> layers;
    std::unique_ptr<Poser> poser;
    /// Set while the poser holds a pose blended ahead of its turn.
    std::optional<PoseBasis> blendedAhead;
    std::atomic<Blending> blending = Blending::None;
    HumanIk ik;
    std::vector<Notice> notices;
    int restarts = 0;

    Vec3 deltaPosition;
    Vec3 velocity;
    float deltaYaw = 0;
    float unposedSeconds = 0;
    bool hasPosed = false;
    bool isListed = false;
};

}  // namespace engine
