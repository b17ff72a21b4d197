#pragma once

#include <atomic>
#include <cstdint>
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

    /// By layer, then by state: the behaviours of the states entered since the last restart.
    using Behaviours = std::vector<std::vector<std::vector<std::shared_ptr<StateBehaviour>>>>;
    /// What a tick changes: the animator's own, or copies of them for a tick worked out ahead of its turn.
    struct Course {
        std::vector<float>& Parameters;
        std::vector<float>& BlendParameters;
        std::vector<Playback>& Layers;
        std::vector<Notice>& Notices;
        Behaviours& Made;
        /// A tick worked out ahead may not make the behaviours of a state, as only the animator's own turn may run
        /// their makers, so it stops where it would. It only reads `Made`.
        bool MakesBehaviours = true;
    };
    /// A tick of the animator's own state, worked out by a worker from copies of it. It is taken in the animator's
    /// turn if nothing that it comes from has changed since.
    struct TickedAhead {
        std::vector<float> Parameters;
        std::vector<float> BlendParameters;
        std::vector<Playback> Layers;
        std::vector<Notice> Notices;  ///< the tick's own, which follow those queued before it
        Vec4 RootRate;                ///< of the base layer after the tick
        std::uint64_t Changes = 0;    ///< `changes` when it was worked out
        float Seconds = 0;
        float Speed = 0;  ///< the animator's, read on this thread
        bool IsReady = false;
        bool IsInRound = false;  ///< handed out in this round of turns, and not let go of since
    };

    void Restart();
    void Tick(float seconds);
    /// Blends the parameters and lets the layers' time pass. False if a worker stopped half way.
    static bool Advance(const StateMachine& machine, const Course& course, float seconds, float speed);
    static bool AdvanceLayer(const StateMachine& machine, const Course& course, size_t index, float seconds);
    void Enter(size_t layer, int state, float fadeSeconds, float normalizedTime);
    static bool EnterState(const Course& course, size_t layer, int state, float fadeSeconds, float normalizedTime);
    static bool Queue(const Course& course, Notice::Kind what, size_t layer);
    Course OwnCourse() { return {parameters, blendParameters, layers, notices, behaviours}; }
    /// Has the workers work out the ticks of those due on the physics clock, in their order, while this thread does
    /// `meanwhile`, which gives each its turn.
    static void TickWhile(const std::vector<Animator*>& due, float seconds, const std::function<void()>& meanwhile);
    static void TickInOrder(std::span<Animator* const> due, std::atomic<int>& taken, float seconds);
    /// Works out the next tick that no thread has begun; false once none is left.
    static bool TickNextInOrder(std::span<Animator* const> due, std::atomic<int>& taken, float seconds);
    void WorkAhead(float seconds);
    /// Makes sure that no worker is working out this animator's tick. Whatever changes what a tick comes from calls
    /// it first.
    void SettleTick() { Settle(ticking); }
    /// Takes the tick worked out ahead, if nothing that it comes from has changed since.
    bool TakeTickedAhead(float seconds);
    /// Settles, and lets go of any tick worked out ahead.
    void DropTickedAhead();
    /// The base layer's, from the tick worked out ahead if it was taken and nothing has changed since.
    Vec4 RootRate(bool isTakenAhead, std::uint64_t changesAfterTick) const;
    /// False if a callback stopped or restarted the animator.
    bool SendNotices();
    /// `rootRate` is that of the base layer as it is now.
    void MoveRoot(float seconds, Vec4 rootRate);
    /// Seconds by which a pose looks past the layers' own time.
    float SecondsAhead() const;
    /// Ask for what the turns after this one will read, in `FrameAll` and in the turns of the physics clock.
    static void FetchPosesAhead(size_t turn);
    static void FetchTicksAhead(size_t turn);
    /// The animator of a later turn, if there is one.
    static Animator* TurnAhead(size_t turn);
    void PoseBones(float seconds);
    Poser& BoundPoser();
    /// `OnRootMotion` or `OnAnimatorIK`; whether a component took it.
    bool SendDown(Callback callback, CallbackRoute& route);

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
    /// Where a pose blended, or a tick worked out, beside the animators' rounds is.
    enum class Beside : std::uint8_t { None, Waiting, Begun, Done };
    /// Waits for the worker that has begun on it, or takes away from the workers what none has begun. Inline for what
    /// is mostly found: nothing beside, as each change of a parameter asks.
    static void Settle(std::atomic<Beside>& work) {
        if (work.load(std::memory_order_acquire) != Beside::None) SettleBusy(work);
    }
    static void SettleBusy(std::atomic<Beside>& work);

    /// Blends the poses of these animators, from the last one back, until none is left waiting. For the workers.
    static void BlendFromBack(std::span<const Due> due, std::atomic<int>& taken);
    /// Makes sure that no worker is blending this animator's pose: a pose still waiting is left to its turn, and one
    /// under way is waited for. Whatever changes the layers or the poser, or takes the pose, calls it first.
    void SettleBlend() { Settle(blend.State); }
    /// Settles, and drops a pose blended ahead of its turn: the layers are about to change.
    void DropBlend();

    AnimatorController controller;
    std::vector<float> parameters;
    std::vector<float> blendParameters;
    std::vector<Playback> layers;
    Behaviours behaviours;
    std::unique_ptr<Poser> poser;
    std::atomic<Beside> ticking = Beside::None;
    /// What the worker that blends the pose writes, on a line of its own: the frame's callbacks meanwhile set the
    /// parameters, and each asks after the tick, which would otherwise wait for that line to come back from the worker.
    struct alignas(64) BlendAhead {
        /// Set while the poser holds a pose blended ahead of its turn.
        std::optional<PoseBasis> Basis;
        std::atomic<Beside> State = Beside::None;
    } blend;
    HumanIk ik;
    std::vector<Notice> notices;
    int restarts = 0;
    /// Grows with each change of the parameters, the layers or the notices.
    std::uint64_t changes = 0;
    std::unique_ptr<TickedAhead> ahead;
    CallbackRoute rootMotionRoute;
    CallbackRoute ikRoute;

    Vec3 deltaPosition;
    Vec3 velocity;
    float deltaYaw = 0;
    float unposedSeconds = 0;
    bool hasPosed = false;
    bool isListed = false;
};

}  // namespace engine
