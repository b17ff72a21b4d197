/*
 * Plays character animation, inverse kinematics and ragdolls on a built figure and checks the
 * resulting bone positions, speeds and animator states. The tests share a fixture holding one
 * model, its figure and an animator that starts with the hero controller. A typical test sets
 * animator parameters, lets frames or seconds run, and then reads bones or the current state, so a
 * check means nothing until time has been advanced. The ragdoll test instead creates figures of
 * its own and leaves them to physics.
 */
#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/animators/Animators.h"
#include "content/figures/clips/MeleeClips.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace game::content {
namespace {

using enum HumanBone;
using testing::Near;

struct IkScript : Component {
    std::function<void()> Run;
    // Run is called unchecked, and an empty std::function throws, so it has to be assigned before
    // the first frame runs. The tests' lambdas capture locals by reference, so frames that reach
    // this hook must run while the test body is still active.
    void OnAnimatorIK() override { Run(); }
};

class Figures : public testing::EngineTest {
protected:
    Figures() { animator.ApplyRootMotion = true; }

    Vec3 At(HumanBone bone) const { return figure.Bones[bone]->Position(); }
    bool IsIn(AnimatorId state, int layer = 0) const { return animator.CurrentState(layer).IsName(state); }

    /// The slowest that the left toe goes over the ground in a stride and a half, as a share of the body's speed.
    float FootSlip() {
        // Stays infinite if the toe never comes near the ground, so a figure whose foot never
        // lands fails the callers' upper limit instead of passing.
        float slowest = Infinity;
        for (int frame = 0; frame < 100; ++frame) {
            const Vec3 before = At(LeftToes);
            Frames(1);
            // Multiplying by 60 turns one frame's travel into a speed per second. At a walk of
            // 1.55, the callers' limit of 0.05 allows about 0.078 per second, or 1.3 mm per frame.
            if (At(LeftToes).y < 0.06f) slowest = std::min(slowest, Length(Flat(At(LeftToes) - before)) * 60);
        }
        return slowest / Length(animator.Velocity());
    }

    // Members are initialised in this order: the figure and the animator are both built on the
    // model, so it must be declared first.
    SceneObject& model = SceneObject::Create("Model");
    Figure figure = AddFigure(model, Looks::Hero());
    Animator& animator = model.Add<Animator>(HeroAnimator());
};

TEST_F(Figures, TheSkeletonAnswersToBothKindsOfPath) {
    EXPECT_EQ(model.FindChild("metarig/hips"), figure.Bones[Hips]);
    EXPECT_EQ(model.FindChild(
                  "metarig/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:LeftShoulder/"
                  "mixamorig:LeftArm/mixamorig:LeftForeArm/mixamorig:LeftHand/LeftWeaponsPlaceholder"),
              figure.LeftGrip);
    // This is "hips" short of its first letter, so a lookup that accepts any matching tail of a
    // bone name fails here.
    EXPECT_FALSE(model.FindChild("metarig/ips"));
}

TEST_F(Figures, FeetKeepPaceWithTheRootInEveryGait) {
    struct Row {
        const char* Mode;
        Vec2 Stick;
        Vec3 Velocity;
    };
    for (const Row& row : {Row{"", {0, 0.4f}, {0, 0, 1.55f}}, Row{"", {0, 0.8f}, {0, 0, 5.2f}},
                           Row{"", {0, 1}, {0, 0, 8.2f}}, Row{"Crouch", {0, 0.8f}, {0, 0, 1.7f}},
                           Row{"Strafe", {-0.8f, 0}, {-3, 0, 0}}, Row{"Strafe", {0, -0.8f}, {0, 0, -3}}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.Mode, row.Stick.x, row.Stick.y));
        // The rows share one animator and nothing in the loop switches a mode off again, so only
        // this call separates a row from the one before.
        animator.Rebind();
        animator.SetBool(row.Mode, true);
        animator.SetFloat("StrafeDir", row.Stick.x);
        animator.SetFloat("Forward", row.Stick.y);
        Wait(1.5f);
        EXPECT_TRUE(Near(animator.Velocity(), row.Velocity, 0.02f));
        EXPECT_LT(FootSlip(), 0.05f);
    }
}

TEST_F(Figures, ShortPeopleTakeShorterSteps) {
    animator.SetController(QuietAnimator(Bearing::Plain));
    figure.Bones.Metarig->SetLocalScale(Vec3(0.8f));
    animator.SetBool("Walk", true);
    Wait(1);
    // Speed has to shrink with the skeleton: the walk's 1.55 at a scale of 0.8 gives 1.24.
    EXPECT_NEAR(animator.Velocity().z, 1.55f * 0.8f, 0.01f);
    EXPECT_LT(FootSlip(), 0.05f);
}

TEST_F(Figures, TheHeroComesBackToGroundedFromAirWaterAndDeath) {
    struct Row {
        const char *Parameter, *Undo, *State;
        bool Value;
    };
    for (const Row& row : {Row{"OnGround", "OnGround", "Airborne", false}, Row{"IsOnWater", "IsOnWater", "Swim", true},
                           Row{"Die", "Reset", "Dead", true}}) {
        animator.SetFloat("Jump", -7);
        animator.SetBool(row.Parameter, row.Value);
        Wait(0.5f);
        EXPECT_TRUE(IsIn(row.State)) << row.State;
        // Flips whatever the undo parameter holds. OnGround was just set to false and becomes
        // true, and IsOnWater goes from true to false. For death a different parameter is flipped,
        // and Die itself is left set.
        animator.SetBool(row.Undo, !animator.GetBool(row.Undo));
        Wait(0.3f);
        EXPECT_TRUE(IsIn("Grounded")) << row.State;
    }
}

TEST_F(Figures, EveryBlowIsPlayedOutAndLandsInFront) {
    for (const AnimatorController& controller : {HeroAnimator(), FighterAnimator(Bearing::Plain)}) {
        animator.SetController(controller);
        for (const Clips::MeleeMove& move : Clips::MeleeMoves()) {
            SCOPED_TRACE(move.Clip.Name);
            animator.SetBool("DoMelee", true);
            animator.SetInteger("Melee", static_cast<int>(move.State));
            Frames(1);
            // Changing the move and clearing the request after one frame shows that a blow, once
            // begun, plays on without following its parameters.
            animator.SetInteger("Melee", static_cast<int>(MeleeAttackState::PunchLeft1));
            animator.SetBool("DoMelee", false);
            float nearest = Infinity;
            // If the state was never entered, the loop body is skipped and nearest stays infinite,
            // which fails the reach check. A blow still playing after 100 frames fails the
            // Grounded check.
            for (int frame = 0; frame < 100 && IsIn(move.Clip.Name); ++frame) {
                Frames(1);
                nearest = std::min(nearest, Length(Flat(At(move.Striker)) - Vec3(0, 0, 1.1f)));
            }
            EXPECT_LT(nearest, 0.35f);
            EXPECT_TRUE(IsIn("Grounded"));
        }
    }
}

TEST_F(Figures, AGunStaysOnTheLookPointWhileStrafing) {
    const Vec3 direction = Euler(-25, 20, 0) * Axis::Forward;
    model.Add<IkScript>().Run = [&] {
        // The target is recomputed on each call because strafing moves the model. At 200 units
        // away, a grip 1.5 units off the model's origin changes the angle by only about 0.4
        // degrees, well inside the limit of 3.
        animator.Ik().SetLookAtPosition(model.Position() + direction * 200.f);
        animator.Ik().SetLookAtWeight(1, 1);
    };
    animator.SetBool("Strafe", true);
    animator.SetFloat("StrafeDir", 0.8f);
    // Counts through the enum's integer values up to Minigun, so a weapon type added after it
    // would not be tested.
    for (int gun = 0; gun <= static_cast<int>(RangedWeaponType::Minigun); ++gun) {
        animator.SetInteger("RangedWeaponType", gun);
        Wait(0.7f);
        EXPECT_LT(Angle(figure.RightGrip->Forward(), direction), 3) << gun;
    }

    animator.SetBool("RangedWeaponShoot", true);
    Frames(1);
    EXPECT_TRUE(IsIn("Shoot", 1));
}

TEST_F(Figures, HandsAndFeetReachTheirGoalsOrStretchTowardsThem) {
    const Vec3 handle(-0.1f, 1.3f, 0.35f), pedal(0.2f, 0.4f, 0.3f), farOff(9, 1.46f, 0);
    model.Add<IkScript>().Run = [&] {
        animator.Ik().SetPosition(IkGoal::LeftHand, handle);
        animator.Ik().SetRotation(IkGoal::LeftHand, Euler(0, 30, 0));
        animator.Ik().SetHint(IkHint::LeftElbow, {-2, 1.4f, 0});
        animator.Ik().SetPosition(IkGoal::RightFoot, pedal);
        // This goal is out of reach, so the arm should end up straight: the last check expects
        // 0.55 between upper arm and hand.
        animator.Ik().SetPosition(IkGoal::RightHand, farOff);
    };
    Frames(2);
    EXPECT_TRUE(Near(At(LeftHand), handle, 2e-3f));
    EXPECT_LT(Angle(figure.Bones[LeftHand]->Rotation(), Euler(0, 30, 0)), 0.1f);
    EXPECT_LT(At(LeftLowerArm).x, -0.3f);
    EXPECT_TRUE(Near(At(RightFoot), pedal, 2e-3f));
    EXPECT_GT(At(RightLowerLeg).z, 0.3f) << "knees bend forward";
    EXPECT_NEAR(Distance(At(RightUpperArm), At(RightHand)), 0.55f, 2e-3f);
}

TEST_F(Figures, GettingUpStartsOnTheRightSideAndCanStartAgain) {
    animator.SetController(WakeUpAnimator());
    // The repeated first entry checks that the same state can be entered a second time.
    for (const std::string_view side : {"GetUpFromBack", "GetUpFromBack", "GetUpFromChest"}) {
        animator.SetBool(side, true);
        Frames(1);
        // Lying on the back points the hips' forward axis up, and lying on the chest points it
        // down; the sign makes both positive. A value above 0.9 means within about 26 degrees of
        // vertical.
        EXPECT_GT(figure.Bones[Hips]->Forward().y * (side == "GetUpFromBack" ? 1 : -1), 0.9f);
        animator.SetBool(side, false);
        Wait(GetUpSeconds);
        EXPECT_NEAR(At(Head).y, Skeleton::Rest(Head).y, 0.03f);
    }
}

TEST_F(Figures, AThrownRagdollHoldsTogetherAndLiesStillEnoughToGetUp) {
    SceneObject::Create("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(200, 1, 200));
    int lane = 0;
    for (const Vec3 push : {Vec3(0, 0, 0.5f), Vec3(0, 2, -5), Vec3(9, 6, 0), Vec3(0, 8, 20)}) {
        // The increment happens here, so the first doll stands at x = 0 but takes citizen 1, and
        // the last stands at -30 with citizen 4.
        SceneObject& doll = SceneObject::Create("Ragdoll", {-10.f * lane++, 0.05f, 0});
        const Skeleton::Bones bones = AddFigure(doll, Looks::Citizens()[lane]).Bones;
        const auto parts = MakeRagdoll(bones, Layer::Default);
        // Measured before the push, so that a joint pulled apart by the throw shows up as a
        // changed distance at the end.
        const float shin = Distance(bones[LeftLowerLeg]->Position(), bones[LeftUpperLeg]->Position());
        for (const auto& part : parts) part->Find<Body>()->AddForce(push, ForceMode::VelocityChange);
        Wait(7);
        for (const auto& part : parts) {
            EXPECT_LT(part->Find<Body>()->Speed(), 0.1f) << lane << part->Name;
            EXPECT_THAT(part->Position().y, testing::AllOf(testing::Gt(-0.03f), testing::Lt(0.6f)))
                << lane << part->Name;
        }
        EXPECT_NEAR(Distance(bones[LeftLowerLeg]->Position(), bones[LeftUpperLeg]->Position()), shin, 0.02f);
    }
}

}  // namespace
}  // namespace game::content
