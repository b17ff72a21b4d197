#include <bit>
#include <chrono>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/Workers.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Joint {
    const char* Name;
    int Parent;  ///< index in `Skeleton`, or -1 for the figure itself
    Vec3 Offset;
};

// In the order of `HumanBone`, so that the names are also the avatar.
constexpr Joint Skeleton[HumanBoneCount] = {
    {"Hips", -1, {0, 1, 0}},
    {"Spine", 0, {0, 0.1f, 0}},
    {"Chest", 1, {0, 0.15f, 0}},
    {"UpperChest", 2, {0, 0.15f, 0}},
    {"Neck", 3, {0, 0.15f, 0}},
    {"Head", 4, {0, 0.1f, 0}},
    {"LeftShoulder", 3, {-0.1f, 0.1f, 0}},
    {"LeftUpperArm", 6, {-0.1f, 0, 0}},
    {"LeftLowerArm", 7, {-0.3f, 0, 0}},
    {"LeftHand", 8, {-0.25f, 0, 0}},
    {"RightShoulder", 3, {0.1f, 0.1f, 0}},
    {"RightUpperArm", 10, {0.1f, 0, 0}},
    {"RightLowerArm", 11, {0.3f, 0, 0}},
    {"RightHand", 12, {0.25f, 0, 0}},
    {"LeftUpperLeg", 0, {-0.1f, -0.05f, 0}},
    {"LeftLowerLeg", 14, {0, -0.45f, 0}},
    {"LeftFoot", 15, {0, -0.45f, 0}},
    {"LeftToes", 16, {0, -0.05f, 0.1f}},
    {"RightUpperLeg", 0, {0.1f, -0.05f, 0}},
    {"RightLowerLeg", 18, {0, -0.45f, 0}},
    {"RightFoot", 19, {0, -0.45f, 0}},
    {"RightToes", 20, {0, -0.05f, 0.1f}},
};

AnimationClip Stride(std::string name, float seconds, float swing) {
    const auto step = [&](float sign) {
        return Pose()
            .Turn("LeftUpperLeg", {sign * swing, 0, 0})
            .Turn("RightUpperLeg", {-sign * swing, 0, 0})
            .Turn("LeftUpperArm", {-sign * swing / 2, 0, 10})
            .Turn("RightUpperArm", {sign * swing / 2, 0, -10})
            .Place("Hips", {0, 1 - swing / 400, 0});
    };
    return AnimationClip(std::move(name), seconds).Key(0, step(1)).Key(seconds / 2, step(-1)).Looping();
}

/// Base layer: a walk that blends from standing to running, and a crouch faded in and out. Upper body, masked at the
/// spine: aiming or waving over whatever the legs do.
AnimatorController CrowdMachine() {
    StateMachine machine;
    machine.Floats({"Speed"});
    machine.Bools({"Down", "Aiming"});
    machine.Humanoid.emplace();
    for (int i = 0; i < HumanBoneCount; ++i) (*machine.Humanoid)[i] = Skeleton[i].Name;
    machine.AlwaysPosedWithin = 10;

    AnimatorLayer& legs = machine.Base();
    legs.Add("Move",
             Motion::Blend("Speed",
                           {{0, Stride("Stand", 2, 4)}, {1, Stride("Walk", 1.1f, 25)}, {2, Stride("Run", 0.7f, 45)}}))
        .To("Crouch")
        .When("Down")
        .Fade(0.3f);
    legs.Add("Crouch", AnimationClip("Crouch", 1)
                           .Key(0, Pose().Place("Hips", {0, 0.6f, 0}).Turn("LeftUpperLeg", {-80, 0, 0}))
                           .Key(0.5f, Pose().Place("Hips", {0, 0.55f, 0}).Turn("LeftUpperLeg", {-85, 0, 0}))
                           .Looping())
        .To("Move")
        .Unless("Down")
        .Fade(0.25f);

    AnimatorLayer& arms = machine.AddLayer("Spine");
    arms.Add("Free").To("Aim").When("Aiming").Fade(0.2f);
    arms.Add("Aim", AnimationClip("Aim", 1).Key(0, Pose().Turn("Chest", {0, 30, 0}).Turn("RightUpperArm", {-90, 0, 0})))
        .To("Free")
        .Unless("Aiming")
        .Fade(0.2f);
    arms.Add("Wave", AnimationClip("Wave", 0.6f)
                         .Key(0, Pose().Turn("LeftUpperArm", {0, 0, -120}))
                         .Key(0.3f, Pose().Turn("LeftUpperArm", {0, 30, -150}))
                         .Looping())
        .To("Free")
        .After(2);
    return Finish(std::move(machine));
}

/// Looks at a point and reaches for it. Now and then it also makes another figure wave and changes its speed, in the
/// middle of posing them all.
struct Looker : Component {
    Animator* Own = nullptr;
    Animator* Other = nullptr;
    Vec3 Point;
    int Turn = 0;

    void OnAnimatorIK() override {
        Own->Ik().SetLookAtPosition(Point);
        Own->Ik().SetLookAtWeight(1, 0.3f);
        Own->Ik().SetPosition(IkGoal::RightHand, Point, 0.5f);
        if (!Other) return;
        ++Turn;
        if (Turn % 3 == 0) Other->Play("Wave", 0, 1);
        if (Turn % 5 == 0) Other->Speed = Other->Speed == 1 ? 1.25f : 1;
    }
};

/// Changes the crowd in the frame's callbacks, while the workers may be blending the poses: a machine swapped in half
/// way, over which they fade from their last pose, figures sent back to their first state, and crouches.
struct Director : Component {
    std::vector<Animator*> Crowd;
    AnimatorController Another = CrowdMachine();
    int Frame = 0;

    void OnFrame() override {
        ++Frame;
        if (Frame == 60) {
            for (size_t i = 1; i < Crowd.size(); i += 3) Crowd[i]->SetController(Another);
        }
        Animator& one = *Crowd[Frame * 7 % Crowd.size()];
        if (Frame % 20 == 0) {
            one.Object().SetOn(false);
            one.Object().SetOn(true);
        }
        if (Frame % 4 == 0) one.Play("Crouch", 0.1f);
        // Long enough for the workers to have blended the others before they are posed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

class CrowdPosing : public testing::ThreadsTest {
protected:
    /// The bits of every bone's local position and rotation, frame by frame.
    using Trace = std::vector<std::vector<std::uint32_t>>;

    Trace Play(int threads) {
        Workers::SetThreads(threads);
        SceneObject& eye = SceneObject::Create("Camera");
        eye.Tag = "MainCamera";
        eye.Add<Camera>();

        const AnimatorController machine = CrowdMachine();
        constexpr int Count = 24;
        std::vector<Animator*> crowd;
        std::vector<Looker*> lookers;
        std::vector<SceneObject*> bones;
        for (int i = 0; i < Count; ++i) {
            // Near and far, some out of sight, so that not all are posed in every frame.
            SceneObject& figure = SceneObject::Create("Figure", {(i % 5 - 2) * 3.f, 0, 4 + i * 3.5f},
                                                      Euler(0, i % 3 == 0 ? 180 : i * 15.f, 0));
            std::vector<SceneObject*> own;
            for (const Joint& joint : Skeleton) {
                SceneObject& above = joint.Parent < 0 ? figure : *own[joint.Parent];
                own.push_back(&above.AddChild(joint.Name));
                own.back()->SetLocalPosition(joint.Offset);
            }
            bones.insert(bones.end(), own.begin(), own.end());
            Animator& animator = figure.Add<Animator>(machine);
            // Those on the frame's clock are ticked among the others while they are posed.
            animator.Clock = i % 4 == 3 ? AnimatorClock::Frame : AnimatorClock::PhysicsStep;
            crowd.push_back(&animator);
            lookers.push_back(&figure.Add<Looker>());
            lookers.back()->Own = &animator;
            lookers.back()->Point = figure.Position() + Vec3(i % 2 ? 2.f : -2.f, 1.5f, 1);
        }
        // The next in turn, and one from the far end, which the workers may be blending just then.
        for (int i = 0; i + 1 < Count; i += 2) lookers[i]->Other = crowd[i + 1];
        for (int i = 1; i < Count / 2; i += 2) lookers[i]->Other = crowd[Count - 1 - i];

        SceneObject::Create("Director").Add<Director>().Crowd = crowd;

        Trace trace;
        for (int frame = 0; frame < 150; ++frame) {
            for (int i = 0; i < Count; ++i) {
                crowd[i]->SetFloat("Speed", static_cast<float>((frame + 7 * i) % 90) / 30, 0.2f, 1 / 60.f);
                crowd[i]->SetBool("Down", (frame / 40 + i) % 3 == 0);
                crowd[i]->SetBool("Aiming", (frame / 25 + i) % 2 == 0);
            }
            Frames(1);
            std::vector<std::uint32_t>& poses = trace.emplace_back();
            for (const SceneObject* bone : bones) {
                const Vec3 position = bone->LocalPosition();
                const Quat rotation = bone->LocalRotation();
                for (const float value :
                     {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
                    poses.push_back(std::bit_cast<std::uint32_t>(value));
                }
            }
        }
        return trace;
    }
};

TEST_F(CrowdPosing, ACrowdIsPosedTheSameOnOneThreadAsOnSeveral) {
    const Trace alone = Play(1);
    Restart();
    const Trace shared = Play(Workers::MostThreads);

    ASSERT_EQ(alone.size(), shared.size());
    EXPECT_NE(alone[40], alone[80]) << "the crowd moves";
    const auto [first, _] = std::ranges::mismatch(alone, shared);
    EXPECT_TRUE(first == alone.end()) << "the poses part in frame " << first - alone.begin();
}

/// The look of a figure that enters a solo state in its own `OnAnimatorIK` gives way at once, although its pose was
/// blended before.
TEST_F(CrowdPosing, ALookGivesWayToASoloStateEnteredJustBeforeIt) {
    struct Swimmer : Component {
        Animator* Own = nullptr;
        bool DivesNow = false;

        void OnAnimatorIK() override {
            Own->Ik().SetLookAtPosition(Object().Position() + Vec3(2, 1.5f, 1));
            Own->Ik().SetLookAtWeight(1, 0.3f);
            if (std::exchange(DivesNow, false)) Own->Play("Swim");
        }
    };
    StateMachine machine;
    machine.Humanoid.emplace();
    for (int i = 0; i < HumanBoneCount; ++i) (*machine.Humanoid)[i] = Skeleton[i].Name;
    const AnimationClip stand = Stride("Stand", 2, 4);
    machine.Base().Add("Stand", stand);
    machine.Base().Add("Swim", stand).Solo();
    const AnimatorController finished = Finish(std::move(machine));

    for (const bool dives : {false, true}) {
        SceneObject& figure = SceneObject::Create("Figure");
        std::vector<SceneObject*> bones;
        for (const Joint& joint : Skeleton) {
            bones.push_back(&(joint.Parent < 0 ? figure : *bones[joint.Parent]).AddChild(joint.Name, joint.Offset));
        }
        Swimmer& swimmer = figure.Add<Swimmer>();
        swimmer.Own = &figure.Add<Animator>(finished);
        swimmer.DivesNow = dives;
        Frames(1);
        const Quat head = bones[static_cast<int>(HumanBone::Head)]->LocalRotation();
        EXPECT_EQ(head == Quat(), dives) << (dives ? "a swimmer does not look about" : "a stander turns his head");
        figure.Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace engine
