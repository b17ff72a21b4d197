#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics;

namespace {

constexpr float MostTwist = 85;       // the middle one of three Euler angles must keep clear of 90
constexpr float LimbFriction = 1.5f;  // N m: lets a ragdoll come to rest
constexpr int FirstAngularAxis = 3;

Quat FrameOf(Vec3 x, Vec3 y) {
    return LookRotation(Cross(x, y), y);
}

void SetAxis(btGeneric6DofSpring2Constraint& constraint, int axis, AngleRange range, float friction) {
    const int index = FirstAngularAxis + axis;
    // Bullet measures these angles the other way round.
    constraint.setLimitReversed(index, range.Low * DegToRad, range.High * DegToRad);
    constraint.enableMotor(index, friction > 0 && range.Low != range.High);
    constraint.setMaxMotorForce(index, friction);
}

}  // namespace

Joint::Joint(Quat localFrame) : frame(localFrame) {}

Joint::~Joint() = default;

void Joint::Connect(Body& other) {
    const SceneObject& base = other.Object();
    connected = other;
    anchorOnConnected = base.InverseTransformPoint(Object().Position());
    frameOnConnected = Inverse(base.Rotation()) * Object().Rotation() * frame;
    state.reset();
}

void Joint::OnSwitchedOn() {
    Simulation::Get().Add(*this);
}

void Joint::OnSwitchedOff() {
    Simulation::Get().Remove(*this);
}

void Joint::PrefetchBodies() const {
    for (const Body* body : {own.Get(), connected.Get()}) {
        if (!body) continue;
        __builtin_prefetch(body);
        __builtin_prefetch(reinterpret_cast<const char*>(body) + 64);
    }
    __builtin_prefetch(state.get());
}

void Joint::PrefetchStates() const {
    // Its scale is read from the pose of the object it is connected to, which few others read in a step.
    if (connected) connected->Object().FetchPose();
    if (!state) return;
    for (const BodyState* body : {state->Base, state->Limb}) {
        __builtin_prefetch(&body->Center);
        __builtin_prefetch(&body->IsListed);
    }
    // Its frames are written again, and were last written by the solve, mostly on another thread.
    auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*state->Constraint);
    for (const btTransform* frame : {&constraint.getFrameOffsetA(), &constraint.getFrameOffsetB()}) {
        __builtin_prefetch(frame, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(frame) + 64, 1);
    }
}

JointState* Joint::Prepare() {
    if (!own) own = Object().Find<Body>();
    if (!own || !connected || !own->State().IsListed || !connected->State().IsListed) return nullptr;
    BodyState& base = connected->State();
    BodyState& limb = own->State();
    const btTransform onBase(ToBullet(frameOnConnected),
                             ToBullet(anchorOnConnected * connected->Object().Scale()) - base.Center);
    const btTransform onLimb(ToBullet(frame), -limb.Center);
    const bool isNew = !state || state->Limb != &limb;
    if (isNew) {
        state = std::make_unique<JointState>(
            &base, &limb,
            std::make_unique<btGeneric6DofSpring2Constraint>(base.Rigid, limb.Rigid, onBase, onLimb, RO_ZYX));
    }
    limb.JoinedTo = &base;

    auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*state->Constraint);
    constraint.getFrameOffsetA() = onBase;  // not setFrames, which works out angles that a sleeping joint never needs
    constraint.getFrameOffsetB() = onLimb;
    // Bullet works each limit out again when it is set, though a ragdoll's never change.
    if (const Limits wanted{aboutX, aboutY, aboutZ, Friction}; isNew || wanted != applied) {
        SetAxis(constraint, 0, aboutX, Friction);
        SetAxis(constraint, 1, aboutY, Friction);
        SetAxis(constraint, 2, aboutZ, Friction);
        applied = wanted;
    }
    return state.get();
}

RagdollJoint::RagdollJoint(Vec3 alongBone, Vec3 bendAxis, AngleRange bend, float swing, float twist)
    : Joint(FrameOf(bendAxis, alongBone)) {
    Friction = LimbFriction;
    aboutX = bend;
    aboutY = AngleRange::Around(std::min(twist, MostTwist));
    aboutZ = AngleRange::Around(swing);
}

Hinge::Hinge(Vec3 localAxis, AngleRange limits) : Joint(FromToRotation(Axis::Right, localAxis)) {
    aboutX = limits;
}

}  // namespace engine
