/*
 * Builds the animator that poses the shop's dummy. StanceOf maps each preview pose to a stance,
 * and Build turns each stance into a looping state that is entered when the integer AnimationType
 * equals the pose's number. Choosing a pose therefore means setting that one integer.
 * DummyAnimator builds the controller on its first call and hands out copies of it afterwards.
 */
#include "content/catalogue/RoomModel.h"
#include "content/figures/clips/BodyClips.h"
#include "core/util/EnumNames.h"
#include "engine/animation/StateMachine.h"
#include "shop/preview/PreviewVariables.h"

namespace game::content::Room {
namespace {

/// Weapons are held across the body, so that the camera sees their side.
Stance StanceOf(PreviewAnimType pose) {
    using enum PreviewAnimType;
    // The stances below start from this one or from akimbo. Both are const, so a chained call
    // yields a new stance and leaves the base as it was for the other cases.
    const Stance apart = Stance().Hips({0, -0.02f, 0}).Feet({0.2f, 0.09f, 0}, 0, 14);
    const Stance akimbo = apart.Chest({-4, 0, 0}).Hands({0.24f, 1.06f, 0.05f}, 1.3f);
    // Replaces just the right hand and its grip; legs, chest and left hand stay as in akimbo.
    const auto holding = [&](Vec3 wrist, Vec3 angles) {
        return akimbo.RightHand(wrist, 0.7f).Grip(BodySide::Right, angles);
    };
    // There is no default, so compilers that check switches over enums can point out a new pose
    // without a case. A value without a case ends in the plain stance below.
    switch (pose) {
        case None:
        case Idle: return Clips::Standing(Bearing::Heroic);
        case Body: return akimbo;
        case Rifle:
        case Shotgun: return holding({0.2f, 1.18f, 0.24f}, {-14, -70, 0});
        case Minigun: return holding({0.26f, 1.06f, 0.22f}, {-4, -62, 0});
        case RPG: return holding({0.16f, 1.16f, 0.3f}, {-18, -76, 0});
        case Pistol: return holding({0.44f, 1.42f, 0.26f}, {-35, 62, 0});
        case Knife: return holding({0.34f, 1.26f, 0.3f}, {-14, -70, 0});
        case Melee: return holding({0.36f, 1.14f, 0.28f}, {-16, -75, 0});
        case BaseBoll:
        case AXE: return holding({0.28f, 1.06f, 0.27f}, {52, -82, 0});
        case Braslet: return apart.Hands({0.15f, 1.42f, 0.27f}, 0.4f);
        case Hands: return apart.Hands({0.26f, 1.46f, 0.25f}, 0.3f);
        case Legs: return akimbo.LeftFoot({-0.22f, 0.09f, 0.1f}, 0, -40).RightFoot({0.2f, 0.09f, -0.05f}, 0, 45);
        case ShowMeThatShit: return apart.Hands({0.45f, 1.72f, 0.05f}, 1.4f);
        case IronFly:
            return Stance()
                .Head({-14, 0, 0})
                .RightHand({0.26f, 1.98f, 0.12f})
                .LeftHand({-0.34f, 0.95f, -0.08f})
                .LeftFoot({-0.1f, 0.42f, -0.06f}, 55)
                .RightFoot({0.08f, 0.1f, -0.04f}, 55)
                .Turned({8, 0, 0}, {0, 0.2f, 0});
        case ShootRope:
            return apart.Chest({-6, 14, 0})
                .Head({-20, 40, 0})
                .RightHand({0.62f, 1.78f, 0.3f})
                .LeftHand({-0.45f, 1.08f, -0.05f}, 1);
        case SuperLanding:
            return Stance()
                .Hips({0, -0.52f, -0.08f}, {38, -12, 0})
                .Chest({24, -14, 0})
                .LeftFoot({-0.26f, 0.09f, 0.2f}, 0, -20)
                .RightFoot({0.18f, 0.18f, -0.45f}, 65, 8)
                .RightHand({0.14f, 0.1f, 0.42f})
                .LeftHand({-0.65f, 0.85f, -0.05f});
        case ClimbWalls:
            return Stance()
                .Head({-25, 0, 0})
                .RightHand({0.3f, 1.9f, 0.25f}, 1)
                .LeftHand({-0.36f, 1.5f, 0.3f}, 1)
                .LeftFoot({-0.24f, 0.55f, 0.25f}, 0, -35)
                .Turned({0, 40, 0});
        case SuperKick:
            return Stance()
                .Hips({0, -0.03f, 0}, {-22, 0, 0})
                .Chest({6, 0, 0})
                .LeftFoot({-0.08f, 0.09f, -0.05f}, 0, -30)
                .RightFoot({0.1f, 1.15f, 0.82f}, -70)
                .RightHand({0.4f, 1.1f, -0.3f})
                .LeftHand({-0.15f, 1.4f, 0.15f})
                .Turned({0, 75, 0});
    }
    return {};
}

AnimatorController Build() {
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    machine.Ints({"AnimationType"});
    for (const PreviewAnimType pose : EnumValues<PreviewAnimType>()) {
        // None gets no state, and so no transition answers to its number.
        if (pose == PreviewAnimType::None) continue;
        const Stance stance = StanceOf(pose);
        const std::string name = EnumName(pose);
        // The second key is the same stance 0.012 lower and tilted by 2 degrees, so the dummy
        // sways a little and does not freeze.
        machine.Base().Add(name, Loop(name, 3.2f, {{0, stance}, {0.5f, stance.Nudged({0, -0.012f, 0}, {2, 0, 0})}}));
        // Compares with the enum's numeric value, so whoever sets AnimationType must pass that
        // same number. The transition starts from any state, which lets poses follow each other in
        // any order.
        machine.Base().AnyTo(name).WhenIs("AnimationType", static_cast<int>(pose)).Fade(0.25f);
    }
    return Finish(std::move(machine));
}

}  // namespace

AnimatorController DummyAnimator() {
    // A local static is initialised once, even if several threads make the first call together.
    static const AnimatorController animator = Build();
    return animator;
}

}  // namespace game::content::Room
