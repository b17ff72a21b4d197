#pragma once

#include <functional>

#include "content/figures/Look.h"
#include "content/figures/Skeleton.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {

/// Models the parts of one figure, in the skeleton's rest pose. Bone indices are `HumanBone` values.
class Tailor {
public:
    Tailor(MeshBuilder& mesh, const Look& look) : mesh(mesh), look(look) {}

    void Head();
    void Face();
    void Body();
    void Arms();
    void Forearms();
    void Hands();
    void Thighs();
    void Shins();
    void Feet();
    void OuterBody();
    void OuterFeet();

private:
    /// A level, eight-sided section, by its half sizes.
    struct Ring {
        float Y;
        float Width;
        float Depth;
        float Z = 0;
        float Tilt = 0;  ///< rise per metre forward

        Ring Grown(float by) const { return {Y, Width + by, Depth + by, Z, Tilt}; }
    };
    using Profile = std::vector<Ring>;

    /// A run across the trunk at one height, from one x to another.
    struct Span {
        float Y;
        float From;
        float To;
    };
    enum class Facing { Front, Back };

    static Ring RingAt(const Profile& profile, float y);
    /// The part of a profile between two heights, `grown` thicker.
    static Profile Slice(const Profile& profile, float bottom, float top, float grown = 0);

    MeshBuilder& Paint(Color color);
    void Column(const Profile& profile, float x = 0, bool closed = true, float roundness = 0.5f);
    int IndexOf(HumanBone bone) const;
    void Follow(HumanBone bone);
    /// From here on shapes follow `upper` above a joint at `y` and `lower` below it, blending over `reach` either way.
    void Hinge(HumanBone upper, HumanBone lower, float y, float reach);
    /// Runs `add` for the right side, then mirrored; meanwhile right bones stand for their side's own.
    void BothSides(const std::function<void()>& add);
    void OnHead(const std::function<void()>& add);
    /// Cloth lying on the trunk, `lift` m proud of it.
    void Patch(Span bottom, Span top, float lift = 0.004f, Facing facing = Facing::Front);

    float ArmX() const;
    Profile Trunk() const;
    Profile Pelvis() const;
    Profile UpperArm() const;
    Profile Forearm() const;
    Profile Thigh() const;
    Profile Shin() const;
    void FollowTrunk();

    void Hair();
    void HairCap(float volume);
    void Hat();
    void Crown(float brimY, float height, float topScale);
    void Peak(float direction);
    void Eyes();
    void Spectacles();
    void FacialHair();
    void MachineHead();
    void Collar();
    void Chevrons(Facing facing);
    void Scarf();
    void BeltGear();
    void ChestGear();
    void BackGear();

    MeshBuilder& mesh;
    const Look& look;
    bool onLeft = false;
};

}  // namespace game::content
