#include "engine/physics/detail/WheelSolver.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/base/Workers.h"
#include "engine/physics/Wheel.h"
#include "engine/physics/detail/Runs.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

constexpr btScalar Step = Time::Step;
constexpr int Passes = 8;
constexpr btScalar SteepestGround = 0.25;      // the cosine between the ground's normal and the strut
constexpr btScalar RollingResistance = 0.015;  // as a share of the load
constexpr btScalar AirDrag = 0.5;              // per second, on a free wheel's spin
constexpr btScalar FastestSpin = 400;          // rad/s
constexpr btScalar StopRecovery = 0.2;         // the share of an overtravel that one step undoes

/// One direction in which a tyre pushes the body, and the impulse it has given so far in this step.
class Row {
public:
    btScalar Response;  ///< m/s per N s

    Row(btRigidBody& pushed, const btVector3& point, const btVector3& along)
        : Response(pushed.computeImpulseDenominator(point, along)),
          body(&pushed),
          arm(point - pushed.getCenterOfMassPosition()),
          direction(along) {}

    /// The point's speed along the direction if this row did not push.
    btScalar FreeSpeed() const { return body->getVelocityInLocalPoint(arm).dot(direction) - impulse * Response; }
    btScalar Impulse() const { return impulse; }
    void Push(btScalar total) { body->applyImpulse(direction * (total - std::exchange(impulse, total)), arm); }

private:
    btRigidBody* body;
    btVector3 arm;
    btVector3 direction;
    btScalar impulse = 0;
};

btScalar SpinInertia(const Wheel& wheel) {
    return wheel.Mass * Square(wheel.Radius) / 2;
}

btScalar Limited(btScalar value, btScalar limit) {
    return std::clamp(value, -limit, limit);
}

}  // namespace

/// A wheel on the ground during one step. Each force is solved for the velocity at the step's end, so none overshoots.
struct WheelSolver::Tyre {
    Wheel* Owner;
    const BodyState* Body;
    Row Support;
    Row Along;
    Row Across;

    void SolveSuspension() {
        const btScalar speed = Support.FreeSpeed();
        const btScalar compression = Owner->SuspensionDistance - std::max(Owner->extension, 0.f);
        const btScalar damping = Step * (Owner->Spring * Step + Owner->Damper);
        const btScalar spring =
            (Step * Owner->Spring * compression - damping * speed) / (1 + damping * Support.Response);
        const btScalar stopSpeed = -Owner->extension / Step * (Owner->extension < 0 ? StopRecovery : 1);
        Support.Push(std::max({spring, (stopSpeed - speed) / Support.Response, 0.0}));
    }

    /// The side force grows with the slip angle, so a tyre that does not roll does not slip at all.
    void SolveSideGrip() {
        const btScalar grip = Owner->SideGrip * Support.Impulse();
        if (grip <= 0) return Across.Push(0);
        const btScalar along = Along.FreeSpeed();
        const btScalar softness = std::abs(along) * (along < 0 ? Owner->PeakSlipBackwards : Owner->PeakSlip) / grip;
        Across.Push(Limited(-Across.FreeSpeed() / (Across.Response + softness), grip));
    }

    /// Brake, spin and grip at once: the wheel is too light beside the body for taking turns to converge.
    void SolveRolling() {
        const btScalar speed = Along.FreeSpeed();
        const btScalar radius = Owner->Radius;
        const btScalar inertia = SpinInertia(*Owner);
        const btScalar grip = Owner->ForwardGrip * Support.Impulse();
        const btScalar lockedPush = Limited(-speed / Along.Response, grip);
        const btScalar braking = Limited(inertia * Owner->spin - lockedPush * radius, BrakeImpulse());
        const btScalar treadSpeed = (Owner->spin - braking / inertia) * radius;
        Along.Push(Limited((treadSpeed - speed) / (Along.Response + radius * radius / inertia), grip));
    }

    btScalar BrakeImpulse() const {
        return std::abs(Owner->BrakeTorque) * Step +
               (RollingResistance + IdleHold()) * Support.Impulse() * Owner->Radius;
    }

    btScalar IdleHold() const {
        if (Owner->MotorTorque != 0 || Owner->IdleHold <= 0) return 0;
        const btScalar fade = Owner->spin < 0 ? Owner->IdleHoldFadeBackwards : Owner->IdleHoldFade;
        return Owner->IdleHold * std::max<btScalar>(1 - std::abs(Owner->spin) * Owner->Radius / fade, 0);
    }
};

WheelSolver::WheelSolver(ColliderSet& ground) : colliders(ground) {}

WheelSolver::~WheelSolver() = default;

BodyState* WheelSolver::CarriedBy(const Wheel& wheel) {
    return wheel.body && wheel.body->State().IsListed ? &wheel.body->State() : nullptr;
}

void WheelSolver::WakeDrivenBodies() {
    // A town's wheels, mostly parked, lie far apart, and so do their bodies: each is asked for some wheels ahead, and
    // what it points to a little later. What each is on is kept for the rest of the step, which switches none off.
    constexpr std::size_t Ahead = 8;
    const std::size_t count = wheels.size();
    carriers.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) __builtin_prefetch(wheels[i + Ahead]);
        if (i + Ahead / 2 < count) {
            if (const Body* body = wheels[i + Ahead / 2]->body.Get()) __builtin_prefetch(body);
        }
        if (i + Ahead / 4 < count) {
            if (const Body* body = wheels[i + Ahead / 4]->body.Get()) __builtin_prefetch(&body->State());
        }
        Wheel* wheel = wheels[i];
        BodyState* body = carriers[i] = CarriedBy(*wheel);
        if (!body) continue;
        const bool released = wheel->BrakeTorque < std::exchange(wheel->lastBrakeTorque, wheel->BrakeTorque);
        if (released || std::abs(wheel->MotorTorque) > wheel->BrakeTorque) body->WakeUp();
        if (body->IsDisplaced || !wheel->hasSensed) Sense(*wheel);
    }
}

void WheelSolver::PrepareTyres() {
    tyres.clear();
    carried.clear();
    isPrepared.assign(wheels.size(), false);
    constexpr std::size_t Ahead = 8;  // as in `WakeDrivenBodies`
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (i + Ahead < wheels.size()) __builtin_prefetch(wheels[i + Ahead]);
        if (carriers[i] && carriers[i]->IsMoving()) Prepare(i);
    }
}

void WheelSolver::PrepareWokenTyres() {
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (isPrepared[i]) continue;
        if (i + Ahead < wheels.size()) __builtin_prefetch(wheels[i + Ahead]);
        if (carriers[i] && carriers[i]->IsMoving()) {
            Prepare(i);
        } else {
            wheels[i]->spin = 0;
        }
    }
    // Each body's tyres together, in the order of the wheels. A body's wheels mostly come together already, and there
    // are few: each is put in its place in turn, which needs no room of its own, unlike a merging sort.
    for (auto next = tyres.begin(); next != tyres.end(); ++next) {
        const auto place = std::upper_bound(tyres.begin(), next, next->Body->Index,
                                            [](int index, const Tyre& tyre) { return index < tyre.Body->Index; });
        std::rotate(place, next, next + 1);
    }
    tyresByBody.clear();
    for (auto first = tyres.begin(); first != tyres.end();) {
        const auto end = std::find_if(first, tyres.end(), [&](const Tyre& tyre) { return tyre.Body != first->Body; });
        tyresByBody.emplace_back(first, end);
        first = end;
    }
    groupOfBody.clear();
    if (!tyres.empty()) {
        groupOfBody.assign(static_cast<std::size_t>(tyres.back().Body->Index) + 1, -1);
        for (std::size_t group = 0; group < tyresByBody.size(); ++group) {
            groupOfBody[tyresByBody[group].front().Body->Index] = static_cast<int>(group);
        }
    }

    // The wheels of the moving bodies, by body, for their rays once they have moved: put in place as the tyres are.
    // On one thread, they are worked out after the moves, as that costs the least.
    firstCarriedBy.clear();
    isProbed.assign(wheels.size(), false);
    if (carried.empty() || Workers::Threads() == 1) return;
    for (auto next = carried.begin(); next != carried.end(); ++next) {
        std::rotate(std::upper_bound(carried.begin(), next, *next,
                                     [](const auto& x, const auto& y) { return x.first < y.first; }),
                    next, next + 1);
    }
    earlyProbes.resize(wheels.size());
    firstCarriedBy.assign(static_cast<std::size_t>(carried.back().first) + 1, -1);
    for (std::size_t k = carried.size(); k-- > 0;) firstCarriedBy[carried[k].first] = static_cast<int>(k);
}

void WheelSolver::ProbeCarried(std::size_t first) {
    const int body = carried[first].first;
    for (std::size_t k = first; k < carried.size() && carried[k].first == body; ++k) {
        const std::size_t wheel = carried[k].second;
        earlyProbes[wheel] = ProbeOf(*wheels[wheel]);
        isProbed[wheel] = true;
    }
}

void WheelSolver::Prepare(std::size_t place) {
    Wheel& wheel = *wheels[place];
    wheel.spin += wheel.MotorTorque * Step / SpinInertia(wheel);
    if (wheel.isGrounded) {
        tyres.push_back(MakeTyre(wheel, *carriers[place]));
    } else {
        Spin(wheel, 0, (std::abs(wheel.BrakeTorque) + AirDrag * SpinInertia(wheel) * std::abs(wheel.spin)) * Step);
    }
    isPrepared[place] = true;
    carried.emplace_back(carriers[place]->Index, place);
}

void WheelSolver::SolveTyresOf(const BodyState& body) {
    const auto index = static_cast<std::size_t>(body.Index);
    if (index < groupOfBody.size() && groupOfBody[index] >= 0) SolveTyres(tyresByBody[groupOfBody[index]]);
}

void WheelSolver::SolveTyres(std::span<Tyre> carried) {
    for (int pass = 0; pass < Passes; ++pass) {
        for (Tyre& tyre : carried) tyre.SolveSuspension();
        for (Tyre& tyre : carried) tyre.SolveRolling();
        for (Tyre& tyre : carried) tyre.SolveSideGrip();
    }
    for (const Tyre& tyre : carried) Spin(*tyre.Owner, tyre.Along.Impulse(), tyre.BrakeImpulse());
}

std::size_t WheelSolver::ProbeGround() {
    probes.clear();
    // A search that takes in what has moved may wake bodies, and so decide which wheels are sensed after it.
    if (!colliders.IsCaughtUp(AllLayers)) {
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            if (carriers[i] && carriers[i]->IsMoving()) Sense(*wheels[i]);
        }
        return 1;
    }
    // Reading a pose works it out and keeps it, here and above, for the next read: two wheels of one body would both
    // write their body's. So the probes were worked out in the moves, each in the run of its hierarchy, or else are
    // worked out here, in turn, and only followed side by side.
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (carriers[i] && carriers[i]->IsMoving())
            probes.push_back(isProbed[i] ? earlyProbes[i] : ProbeOf(*wheels[i]));
    }
    constexpr std::size_t LeastProbesInRun = 2;  // some 4 µs of work
    return RunsOf(probes.size(), LeastProbesInRun);
}

void WheelSolver::FollowProbes(std::size_t run, std::size_t runs) {
    const std::size_t end = probes.size() * (run + 1) / runs;
    for (std::size_t i = probes.size() * run / runs; i < end; ++i) Follow(probes[i], runs > 1);
}

WheelSolver::Tyre WheelSolver::MakeTyre(Wheel& wheel, BodyState& body) {
    const btVector3 normal = ToBullet(wheel.groundNormal);
    const btVector3 along = ToBullet(wheel.SteeredRotation() * Axis::Right).cross(normal).safeNormalize();
    const btVector3 ground = ToBullet(wheel.groundPoint);
    const btScalar height = (body.Rigid.getCenterOfMassPosition() - ground).dot(normal);
    const btVector3 raised = ground + normal * height * wheel.ForceHeight;
    return {&wheel, &body, Row(body.Rigid, ground, normal), Row(body.Rigid, raised, along),
            Row(body.Rigid, raised, normal.cross(along))};
}

void WheelSolver::Spin(Wheel& wheel, btScalar groundImpulse, btScalar brakeImpulse) {
    const btScalar inertia = SpinInertia(wheel);
    const btScalar unbraked = wheel.spin - groundImpulse * wheel.Radius / inertia;
    wheel.spin = Limited(unbraked - Limited(unbraked, brakeImpulse / inertia), FastestSpin);
    wheel.turned = Repeat(wheel.turned + wheel.spin * Time::Step * RadToDeg, 360);
}

void WheelSolver::Sense(Wheel& wheel) {
    Follow(ProbeOf(wheel), false);
}

WheelSolver::Probe WheelSolver::ProbeOf(Wheel& wheel) const {
    const SceneObject& strut = wheel.Object();
    const btVector3 up = ToBullet(strut.Up());
    const float length = wheel.SuspensionDistance + wheel.Radius;
    return {&wheel, CarriedBy(wheel), up, Path{ToBullet(strut.Position()), -up * length},
            colliders.LayersMetBy(strut.Layer())};
}

void WheelSolver::Follow(Probe probe, bool isShared) const {
    Wheel& wheel = *probe.Owner;
    Path& path = probe.Along;
    const float length = wheel.SuspensionDistance + wheel.Radius;

    wheel.isGrounded = false;
    const auto visit = [&](const Proxy& proxy) {
        if (proxy.IsTrigger || proxy.Body == probe.Body) return;
        const auto hit = CastRay(path.From, path.Motion, proxy.Placed);
        if (!hit || hit->Fraction > path.Reach || hit->Normal.dot(probe.Up) < SteepestGround) return;
        path.Reach = hit->Fraction;
        wheel.isGrounded = true;
        wheel.groundPoint = FromBullet(hit->Point);
        wheel.groundNormal = FromBullet(hit->Normal);
    };
    if (isShared) {
        colliders.SolidsAlongAside(path, probe.Layers, visit);
    } else {
        colliders.SolidsAlong(path, probe.Layers, visit);
    }
    wheel.extension = path.Reach * length - wheel.Radius;
    wheel.hasSensed = true;
}

}  // namespace engine::physics
