#include "engine/animation/Animator.h"

#include <bit>
#include <thread>

#include "engine/animation/Poser.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/base/Workers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

constexpr float SwapFadeSeconds = 0.2f;

/// Every animator that is on, in the order in which they came on; those that went off are swept out each frame.
PerRun<std::vector<Ref<Animator>>> running;

float Approach(float value, float goal, float lag, float seconds) {
    const float next = lag > 0 ? goal + (value - goal) * std::exp(-seconds / lag) : goal;
    return std::abs(next - goal) < 1e-4f ? goal : next;
}

/// The ticks that the workers are working out while this thread gives the animators their turns.
struct TicksAhead {
    std::span<Animator* const> Due;
    std::atomic<int>& Taken;
    float Seconds;
};
/// Set while this thread gives the turns: one that would wait for a worker works out a later tick meanwhile.
thread_local const TicksAhead* ticksInHand = nullptr;
/// How many of the ticks handed out in this round have not been let go of yet. Each turn lets go of its own, so the
/// round mostly ends with none left, and without a second look at every animator.
thread_local int ticksInRound = 0;

/// Has the processor fetch the lines of an object ahead of their use.
void FetchBytes(const void* object, size_t size) {
    const auto* const bytes = static_cast<const char*>(object);
    for (size_t line = 0; line < size; line += 64) __builtin_prefetch(bytes + line);
}

/// Decides who is worth posing in this frame. It asks the camera, not the renderer, so drawing makes no difference.
class Audience {
public:
    Audience() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        eye = camera->Object().Position();
        view = Frustum(camera->ProjectionMatrix() * camera->ViewMatrix());
    }

    bool Notices(const SceneObject& figure, float alwaysWithin, size_t turn) const {
        constexpr float MetresPerSkippedFrame = 25;
        constexpr float Room = 3;  // the figure, its shadow, and a camera that turns after this
        if (!eye || alwaysWithin == Infinity) return true;
        const float distance = Distance(*eye, figure.Position());
        if (distance < alwaysWithin) return true;
        const int period = 1 + TruncateToInt(distance / MetresPerSkippedFrame) % 1000;
        if ((Time::FrameCount() + turn) % period != 0) return false;
        const Vec3 room = figure.Scale() * Room;
        return view.Touches(Bounds{figure.Position() - room, figure.Position() + room});
    }

private:
    std::optional<Vec3> eye;
    Frustum view;
};

}  // namespace

Animator::Animator(AnimatorController controller) : controller(std::move(controller)) {
    Restart();
}

Animator::~Animator() {
    SettleBlend();
    SettleTick();
}

void Animator::OnSwitchedOn() {
    if (!std::exchange(isListed, true)) running->push_back(this);
}

void Animator::OnSwitchedOff() {
    hasPosed = false;
    if (!Object().IsOnInHierarchy()) Restart();
}

void Animator::SetController(AnimatorController newController) {
    if (newController == controller) return;
    SettleBlend();
    SettleTick();
    const bool wasInMotion = hasPosed;
    controller = std::move(newController);
    Rebind();
    if (controller && wasInMotion) BoundPoser().FadeFromPresentPose(SwapFadeSeconds);
}

void Animator::Rebind() {
    SettleBlend();
    poser.reset();
    hasPosed = false;
    Restart();
}

void Animator::Restart() {
    DropBlend();
    SettleTick();
    ++restarts;
    ++changes;
    parameters.clear();
    layers.clear();
    behaviours.clear();
    notices.clear();
    ik = {};
    deltaPosition = velocity = {};
    deltaYaw = unposedSeconds = 0;
    if (poser) poser->FadeFromPresentPose(0);
    if (!controller) return;
    for (const StateMachine::Parameter& parameter : controller->Parameters) parameters.push_back(parameter.Initial);
    blendParameters = parameters;
    for (const AnimatorLayer& layer : controller->Layers) layers.emplace_back(layer);
    behaviours.resize(layers.size());
    for (size_t layer = 0; layer < layers.size(); ++layer) Enter(layer, 0, 0, 0);
}

void Animator::SetFloat(AnimatorId name, float value) {
    const int index = controller ? controller->FindParameter(name) : -1;
    SettleTick();
    if (index >= 0 && !std::isnan(value)) parameters[index] = value;
    ++changes;
}

void Animator::SetFloat(AnimatorId name, float value, float dampTime, float deltaTime) {
    SetFloat(name, Approach(GetFloat(name), value, dampTime, deltaTime));
}

float Animator::GetFloat(AnimatorId name) const {
    const int index = controller ? controller->FindParameter(name) : -1;
    return index < 0 ? 0 : parameters[index];
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return static_cast<size_t>(layer) < layers.size() ? layers[layer].Info() : AnimatorStateInfo();
}

void Animator::Play(AnimatorId state, float fadeSeconds, int layer, float normalizedTime) {
    const int index = static_cast<size_t>(layer) < layers.size() ? layers[layer].Layer().Find(state) : -1;
    if (index >= 0) Enter(layer, index, fadeSeconds, normalizedTime);
}

Quat Animator::RootRotation() const {
    return Object().Rotation() * Euler(0, deltaYaw, 0);
}

Ref<SceneObject> Animator::Bone(HumanBone bone) {
    return controller ? BoundPoser().Human()[static_cast<int>(bone)] : nullptr;
}

Poser& Animator::BoundPoser() {
    if (!poser) poser = std::make_unique<Poser>(*controller, Object());
    return *poser;
}

void Animator::StepAll() {
    std::vector<Animator*> due;
    for (const Ref<Animator>& listed : *running) {
        Animator* animator = listed.Get();
        if (animator && animator->Clock == AnimatorClock::PhysicsStep && animator->IsActive() && animator->controller)
            due.push_back(animator);
    }
    // In turn, as on one thread: a turn's notices and root motion may change those after it, which then tick afresh.
    TickWhile(due, Time::Step, [] {
        for (size_t i = 0; i < running->size(); ++i) {
            FetchTicksAhead(i);
            Animator* animator = (*running)[i].Get();
            if (animator && animator->Clock == AnimatorClock::PhysicsStep) animator->Tick(Time::Step);
        }
    });
}

void Animator::TickWhile(const std::vector<Animator*>& due, float seconds, const std::function<void()>& meanwhile) {
    // Below this, handing the ticks out costs more than it saves.
    constexpr size_t FewestWorthSharing = 4;
    if (Workers::Threads() == 1 || due.size() < FewestWorthSharing) return meanwhile();

    for (Animator* animator : due) {
        if (!animator->ahead) animator->ahead = std::make_unique<TickedAhead>();
        animator->ahead->Speed = animator->Speed;
        animator->ahead->IsReady = false;
        animator->ahead->IsInRound = true;
        animator->ticking.store(Beside::Waiting, std::memory_order_relaxed);
    }
    ticksInRound = static_cast<int>(due.size());
    // Even after a turn that throws, no tick is left to be taken later.
    const auto settle = [&] {
        if (ticksInRound == 0) return;
        for (Animator* animator : due) animator->DropTickedAhead();
    };
    std::atomic<int> taken = 0;
    const TicksAhead inHand{due, taken, seconds};
    Workers::ForEachBeside(
        Workers::Threads() - 1, [&](int) { TickInOrder(due, taken, seconds); },
        [&] {
            ticksInHand = &inHand;
            try {
                meanwhile();
            } catch (...) {
                ticksInHand = nullptr;
                settle();
                throw;
            }
            ticksInHand = nullptr;
            settle();
        });
}

void Animator::TickInOrder(std::span<Animator* const> due, std::atomic<int>& taken, float seconds) {
    while (TickNextInOrder(due, taken, seconds)) {
    }
}

/// From the first, which this thread's turns reach first.
bool Animator::TickNextInOrder(std::span<Animator* const> due, std::atomic<int>& taken, float seconds) {
    const int count = static_cast<int>(due.size());
    if (taken.load(std::memory_order_relaxed) >= count) return false;
    for (int i = taken++; i < count; i = taken++) {
        Animator& animator = *due[i];
        Beside waiting = Beside::Waiting;
        if (!animator.ticking.compare_exchange_strong(waiting, Beside::Begun, std::memory_order_acquire)) continue;
        try {
            animator.WorkAhead(seconds);
        } catch (...) {
            // Its own turn ticks it as on one thread, and throws there if it must, rather than wait for ever.
            animator.ahead->IsReady = false;
        }
        animator.ticking.store(Beside::Done, std::memory_order_release);
        return true;
    }
    return false;
}

/// Reads the animator's own state, which nothing changes meanwhile, and writes only the copies.
void Animator::WorkAhead(float seconds) {
    TickedAhead& next = *ahead;
    next.Parameters = parameters;
    next.BlendParameters = blendParameters;
    next.Layers.erase(next.Layers.begin() + static_cast<std::ptrdiff_t>(std::min(next.Layers.size(), layers.size())),
                      next.Layers.end());
    for (size_t i = 0; i < layers.size(); ++i) {
        if (i < next.Layers.size()) {
            next.Layers[i].CopyToAdvance(layers[i]);
        } else {
            next.Layers.push_back(layers[i]);
        }
    }
    next.Notices.clear();
    next.Changes = changes;
    next.Seconds = seconds;
    const Course course{next.Parameters, next.BlendParameters, next.Layers, next.Notices, behaviours, false};
    next.IsReady = Advance(*controller, course, seconds, next.Speed);
    if (next.IsReady) next.RootRate = next.Layers.front().RootRate();
}

bool Animator::TakeTickedAhead(float seconds) {
    SettleTick();
    if (!ahead || !ahead->IsReady) return false;
    TickedAhead& next = *ahead;
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    const bool isTaken = next.Changes == changes && same(next.Seconds, seconds) && same(next.Speed, Speed);
    if (isTaken) {
        // The copies that were left behind take the next tick ahead.
        parameters.swap(next.Parameters);
        blendParameters.swap(next.BlendParameters);
        layers.swap(next.Layers);
        notices.insert(notices.end(), std::make_move_iterator(next.Notices.begin()),
                       std::make_move_iterator(next.Notices.end()));
    }
    DropTickedAhead();
    return isTaken;
}

void Animator::DropTickedAhead() {
    SettleTick();
    if (!ahead) return;
    ahead->IsReady = false;
    if (std::exchange(ahead->IsInRound, false)) --ticksInRound;
    // On this thread: a notice may hold the last share of a behaviour.
    ahead->Notices.clear();
}

void Animator::FrameAll() {
    std::erase_if(*running, [](const Ref<Animator>& animator) {
        return !animator || !(animator->isListed = animator->IsActive());
    });
    if (running->empty()) return;

    const Audience audience;
    for (size_t i = 0; i < running->size(); ++i) {
        FetchPosesAhead(i);
        Animator& animator = *(*running)[i];
        const float seconds = animator.Clock == AnimatorClock::RealTime ? Time::RealDelta() : Time::Delta();
        if (animator.Clock != AnimatorClock::PhysicsStep && seconds > 0) animator.Tick(seconds);
        if (!animator.IsActive() || !animator.controller || (seconds == 0 && animator.hasPosed)) continue;

        animator.unposedSeconds += seconds;
        if (!animator.hasPosed || audience.Notices(animator.Object(), animator.controller->AlwaysPosedWithin, i)) {
            animator.PoseBones(std::exchange(animator.unposedSeconds, 0.f));
        }
    }
}

/// A crowd's animators, posers and poses are mostly out of the cache by the time of their turns, and each is reached
/// through the one before: the animator a few turns ahead is fetched, then the poser of the next but two, whose place
/// that fetch has brought, then that poser's lists, and last the first bones on them.
void Animator::FetchPosesAhead(size_t turn) {
    const auto ahead = [&](size_t turns) { return TurnAhead(turn + turns); };
    if (const Animator* animator = ahead(4)) FetchBytes(animator, sizeof(Animator));
    if (const Animator* animator = ahead(3)) {
        animator->Object().FetchPose();
        if (animator->poser) animator->poser->Fetch();
    }
    if (const Animator* animator = ahead(2)) {
        if (animator->poser) animator->poser->FetchLists();
        animator->ikRoute.FetchStops();
    }
    if (const Animator* animator = ahead(1)) {
        if (animator->poser) animator->poser->FetchFirstBones();
        animator->ikRoute.FetchTargets(animator->Object());
    }
}

/// As for the poses: what a turn of the physics clock reads is reached through the animator, its tick worked out
/// ahead and its poser, then the hips, and then what lies above them, which sizes the root motion.
void Animator::FetchTicksAhead(size_t turn) {
    const auto ahead = [&](size_t turns) { return TurnAhead(turn + turns); };
    if (const Animator* animator = ahead(4)) FetchBytes(animator, sizeof(Animator));
    if (const Animator* animator = ahead(3)) {
        animator->Object().FetchPose();
        if (animator->ahead) FetchBytes(animator->ahead.get(), sizeof(TickedAhead));
        if (animator->poser) animator->poser->Fetch();
    }
    const auto hipsOf = [](const Animator* animator) {
        return animator && animator->poser ? animator->poser->Human()[static_cast<int>(HumanBone::Hips)].Get()
                                           : nullptr;
    };
    if (const Animator* animator = ahead(2)) {
        if (const SceneObject* hips = hipsOf(animator)) hips->FetchPose();
        animator->rootMotionRoute.FetchStops();
    }
    if (const Animator* animator = ahead(1)) {
        if (const SceneObject* hips = hipsOf(animator)) hips->FetchParent();
        animator->rootMotionRoute.FetchTargets(animator->Object());
    }
}

Animator* Animator::TurnAhead(size_t turn) {
    return turn < running->size() ? (*running)[turn].Get() : nullptr;
}

void Animator::BlendWhile(const std::function<void()>& meanwhile) {
    if (Workers::Threads() == 1) return meanwhile();

    // Those on the physics clock are not ticked again in this frame, so what `FrameAll` will pose them from is known
    // now, but for what the frame's callbacks change. Each takes its pose in its turn if nothing that the pose comes
    // from has changed since, and blends it afresh if something has. Whether anybody sees the figure is not asked
    // here: that reads where it is, which is left to its turn.
    std::vector<Due> due;
    const float seconds = Time::Delta();
    for (const Ref<Animator>& listed : *running) {
        Animator* animator = listed.Get();
        if (!animator || animator->Clock != AnimatorClock::PhysicsStep || !animator->poser || !animator->IsActive() ||
            (seconds == 0 && animator->hasPosed)) {
            continue;
        }
        due.push_back({animator, {animator->SecondsAhead(), animator->unposedSeconds + seconds}});
        animator->blend.State.store(Beside::Waiting, std::memory_order_relaxed);
    }
    if (due.empty()) return meanwhile();

    std::atomic<int> taken = 0;
    Workers::ForEachBeside(
        Workers::Threads() - 1, [&](int) { BlendFromBack(due, taken); },
        [&] {
            meanwhile();
            for (const Due& left : due) left.Posed->SettleBlend();
        });
}

void Animator::BlendFromBack(std::span<const Due> due, std::atomic<int>& taken) {
    const int count = static_cast<int>(due.size());
    for (int i = taken++; i < count; i = taken++) {
        const Due& next = due[count - 1 - i];
        Animator& animator = *next.Posed;
        Beside waiting = Beside::Waiting;
        if (!animator.blend.State.compare_exchange_strong(waiting, Beside::Begun, std::memory_order_acquire)) continue;
        try {
            animator.poser->Blend(animator.layers, next.Basis.Ahead, next.Basis.Elapsed);
            animator.poser->Normalise();
            animator.blend.Basis = next.Basis;
        } catch (...) {
            animator.blend.Basis.reset();  // blended in its own turn instead
        }
        animator.blend.State.store(Beside::Done, std::memory_order_release);
    }
}

void Animator::SettleBusy(std::atomic<Beside>& work) {
    Beside state = work.load(std::memory_order_acquire);
    if (state == Beside::None) return;
    if (state == Beside::Waiting && work.compare_exchange_strong(state, Beside::None, std::memory_order_acquire)) {
        return;
    }
    // A pose or a tick takes a microsecond or two: it is watched for about that long before the thread gives way, as
    // giving way takes the system as long each time. While the animators take their turns, a later tick that no
    // worker has begun is worked out here rather than waited beside.
    constexpr int RoundsWatched = 100;
    int watched = 0;
    while (work.load(std::memory_order_acquire) != Beside::Done) {
        if (ticksInHand && TickNextInOrder(ticksInHand->Due, ticksInHand->Taken, ticksInHand->Seconds)) continue;
        if (watched++ < RoundsWatched) {
            Workers::Pause();
        } else {
            std::this_thread::yield();
        }
    }
    work.store(Beside::None, std::memory_order_relaxed);
}

void Animator::DropBlend() {
    SettleBlend();
    blend.Basis.reset();
}

/// Bit for bit, since the pose is to be the very one that blending now would give.
bool Animator::PoseBasis::operator==(const PoseBasis& other) const {
    return std::bit_cast<std::uint32_t>(Ahead) == std::bit_cast<std::uint32_t>(other.Ahead) &&
           std::bit_cast<std::uint32_t>(Elapsed) == std::bit_cast<std::uint32_t>(other.Elapsed);
}

void Animator::Tick(float seconds) {
    if (!IsActive() || !controller) return;
    DropBlend();
    const bool isTakenAhead = TakeTickedAhead(seconds);
    if (!isTakenAhead) Advance(*controller, OwnCourse(), seconds, Speed);
    const std::uint64_t changesAfterTick = ++changes;
    if (SendNotices()) MoveRoot(seconds, RootRate(isTakenAhead, changesAfterTick));
}

Vec4 Animator::RootRate(bool isTakenAhead, std::uint64_t changesAfterTick) const {
    // The notices may have changed the layers.
    return isTakenAhead && changes == changesAfterTick ? ahead->RootRate : layers.front().RootRate();
}

bool Animator::Advance(const StateMachine& machine, const Course& course, float seconds, float speed) {
    for (size_t i = 0; i < course.Parameters.size(); ++i) {
        course.BlendParameters[i] =
            Approach(course.BlendParameters[i], course.Parameters[i], machine.Parameters[i].BlendLag, seconds);
    }
    for (size_t layer = 0; layer < course.Layers.size(); ++layer) {
        if (!AdvanceLayer(machine, course, layer, seconds * speed)) return false;
    }
    return true;
}

bool Animator::AdvanceLayer(const StateMachine& machine, const Course& course, size_t index, float seconds) {
    Playback& layer = course.Layers[index];
    std::vector<const std::string*> events;
    layer.Advance(seconds, course.BlendParameters, events);
    for (const std::string* name : events) course.Notices.push_back({Notice::Kind::Event, {}, {}, name});

    if (const Transition* transition = layer.TakeTransition(machine, course.Parameters)) {
        const float time = transition->KeepsPhase ? layer.Info().NormalizedTime : 0;
        if (!EnterState(course, index, transition->TargetIndex, transition->FadeTime,
                        layer.Visits().back().Loops ? Repeat(time, 1) : time)) {
            return false;
        }
    }
    return Queue(course, Notice::Kind::Update, index);
}

void Animator::Enter(size_t layer, int state, float fadeSeconds, float normalizedTime) {
    DropBlend();
    SettleTick();
    ++changes;
    EnterState(OwnCourse(), layer, state, fadeSeconds, normalizedTime);
}

bool Animator::EnterState(const Course& course, size_t layer, int state, float fadeSeconds, float normalizedTime) {
    if (!course.Layers[layer].Visits().empty() && !Queue(course, Notice::Kind::Exit, layer)) return false;
    course.Layers[layer].Enter(state, fadeSeconds, normalizedTime, course.BlendParameters);
    return Queue(course, Notice::Kind::Enter, layer);
}

bool Animator::Queue(const Course& course, Notice::Kind what, size_t layer) {
    const Playback& playing = course.Layers[layer];
    const auto& makers = playing.Visits().back().State->Behaviours;
    if (makers.empty()) return true;
    auto& byState = course.Made[layer];
    const auto state = static_cast<size_t>(playing.Current());
    if (state >= byState.size() || byState[state].empty()) {
        if (!course.MakesBehaviours) return false;
        byState.resize(playing.Layer().States.size());
        for (const auto& make : makers) byState[state].push_back(make());
    }
    for (const auto& behaviour : byState[state]) course.Notices.push_back({what, behaviour, playing.Info()});
    return true;
}

bool Animator::SendNotices() {
    if (notices.empty()) return true;
    const AnimatorController keepsEventNames = controller;
    const int restartsBefore = restarts;
    for (const Notice& notice : std::exchange(notices, {})) {
        Callbacks::Guarded(*this, [&] {
            switch (notice.What) {
                case Notice::Kind::Enter: return notice.Behaviour->OnStateEnter(*this, notice.State);
                case Notice::Kind::Update: return notice.Behaviour->OnStateUpdate(*this, notice.State);
                case Notice::Kind::Exit: return notice.Behaviour->OnStateExit(*this, notice.State);
                case Notice::Kind::Event: return Callbacks::SendAnimationEvent(Object(), *notice.EventName);
            }
        });
        if (restarts != restartsBefore) return false;
    }
    return IsActive();
}

/// Its own object's components, and those of its object's children that are no figures of their own.
bool Animator::SendDown(Callback callback, CallbackRoute& route) {
    return Callbacks::SendDown(Object(), callback, route,
                               [](const SceneObject& child) { return !child.Find<Animator>(); });
}

void Animator::MoveRoot(float seconds, Vec4 rootRate) {
    const Vec4 rate = rootRate * Speed;
    velocity = {};
    if (!IsZero(Vec3(rate))) {
        const Ref<SceneObject> hips = Bone(HumanBone::Hips);
        const SceneObject& sized = hips ? *hips->Parent() : Object();
        velocity = Object().Rotation() * (Vec3(rate) * sized.Scale());
    }
    deltaPosition = velocity * seconds;
    deltaYaw = rate.w * seconds;

    const bool taken = SendDown(Callback::RootMotion, rootMotionRoute);
    if (!taken && ApplyRootMotion && (!IsZero(velocity) || deltaYaw != 0)) {
        Object().SetPose(Object().Position() + deltaPosition, RootRotation());
    }
}

float Animator::SecondsAhead() const {
    // Physics steps and frames do not keep time with each other; without this, limbs would judder.
    return Clock == AnimatorClock::PhysicsStep ? Clamp01(Time::StepFraction()) * Time::Step * Speed : 0;
}

void Animator::PoseBones(float seconds) {
    SettleBlend();
    const PoseBasis basis{SecondsAhead(), seconds};
    Poser& posing = BoundPoser();
    if (std::exchange(blend.Basis, std::nullopt) != basis) posing.Blend(layers, basis.Ahead, basis.Elapsed);
    posing.Write();
    hasPosed = true;
    if (!poser->IsWholeHuman()) return;

    const int restartsBefore = restarts;
    const std::uint64_t changesBefore = changes;
    SendDown(Callback::AnimatorIK, ikRoute);
    if (restarts != restartsBefore) return;
    // The pose was blended from the layers as they are, unless a callback has changed them since.
    const float lookShare = changes == changesBefore ? poser->UpperWeight() : 1 - layers.front().SoloWeight();
    ik.Solve(Object(), poser->Human(), lookShare, seconds);
}

}  // namespace engine
