#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "vehicles/VehicleSpecific.h"

namespace game::content {

struct MechMeshes {
    MeshPtr Trunk;  ///< about the bone "Trunk"
    MeshPtr Head;   ///< about the child of that
    MeshPtr Thigh;  ///< along +z from the hip
    MeshPtr Shin;   ///< and from the knee
    MeshPtr Foot;   ///< about the ankle
};

/// A walker: a trunk with a head on it, and pairs of legs. Lengths are metres, with the mech standing.
struct MechModel {
    /// The right one of a pair; the left is its mirror image, half a cycle later.
    struct Leg {
        Vec3 Hip;  ///< from the trunk
        Vec3 Ankle;
        float Phase;
    };

    VehicleList Name;
    Color Livery;
    Bounds Hull;
    float Health;
    const char* CameraSet;

    float TrunkHeight;
    float Crouch;  ///< how far the trunk sinks when it is parked
    std::vector<Leg> Legs;
    float ThighLength;
    float ShinLength;
    Vec3 KneesPoint;

    float Speed;  ///< m/s
    float BackSpeed;
    float TurnRate;  ///< degrees a second
    float CycleSeconds;
    float StepHeight;

    Vec3 Neck;        ///< the head, from the trunk
    Vec3 BeamMuzzle;  ///< the right one, from the head; as is the next
    Vec3 PodMuzzle;

    bool IsSpider() const { return Name == VehicleList::Spider; }
    int LegCount() const { return 2 * static_cast<int>(Legs.size()); }
};

MechMeshes MakeMechMeshes(const MechModel& model);

/// The bones all lie side by side: "Trunk", and "Thigh", "Shin" and "Foot" with the number of their leg.
Pose ParkedPose(const MechModel& model);
/// It raises the name of each foot that it puts down.
AnimatorController MechAnimator(const MechModel& model);

}  // namespace game::content
