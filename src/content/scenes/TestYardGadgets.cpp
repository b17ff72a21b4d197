// The small general-purpose components that the city has no need of, each shown at its job.

#include "content/Palette.h"
#include "content/scenes/TestYard.h"
#include "core/objects/ObjectHelpers.h"
#include "core/util/LazyLoad.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "weapons/projectiles/Movers.h"

namespace game::content::TestYard {
namespace {

SceneObject& AddBall(SceneObject& parent, std::string name, Vec3 place, float radius, Color color) {
    SceneObject& ball = parent.AddChild(std::move(name), place);
    AddMesh(ball, MeshBuilder().Smooth().Ellipsoid({}, Vec3(radius)).Build(), {Materials::Lit(color)});
    return ball;
}

/// A white ball drifts through a red one, and comes out red.
void AddDyeWorks(SceneObject& gadgets) {
    SceneObject& dye = AddBall(gadgets, "Dye", {12, 1, 8}, 0.8f, Palette::Red);
    dye.Tag = "explosion";
    dye.Add<SphereCollider>(0.8f).SetTrigger();
    dye.Add<ActivateOnTriggerStayHack>();

    SceneObject& ball = AddBall(gadgets, "Dyed ball", {12, 1, 5}, 0.4f, Color::White);
    ball.Add<Body>().SetKinematic();
    ball.Add<SphereCollider>(0.4f);
    ball.Add<ChangeColor>().Speed = 1;
    ball.Add<DestroyObject>().time = 12;  // before it drifts out to sea
}

/// Its arm follows the target.
void AddSignpost(SceneObject& gadgets, SceneObject& target) {
    constexpr float Height = 2.5f, BoneLength = 0.8f;
    SceneObject& post = gadgets.AddChild("Signpost", {-7, 0, -2});
    AddMesh(post, MeshBuilder().Paint(Palette::Iron).Cylinder({}, {0, Height, 0}, 0.08f, 0.08f, 6).Build());
    const MeshPtr bone =
        MeshBuilder().Paint(Palette::Yellow).Box({BoneLength / 2, 0, 0}, {BoneLength, 0.12f, 0.12f}).Build();
    SceneObject& upperArm = AddMesh(post.AddChild("Upper arm", {0, Height, 0}), bone).Object();
    RealFixedJoint& joint = upperArm.Add<RealFixedJoint>();
    joint.RooTransform = post;
    joint.Forearm = AddMesh(upperArm.AddChild("Forearm", {BoneLength, 0, 0}), bone).Object();
    joint.Hand = joint.Forearm->AddChild("Hand", {BoneLength, 0, 0});
    joint.Target = target;
    joint.OfsetRotation = joint.ForearmOfsetRotation = joint.HandOfsetRotation = {};
    joint.Transition = 1;
}

/// A loose body that stays near the car with no joint.
void AddBalloon(SceneObject& car) {
    SceneObject& balloon = AddBall(car, "Balloon", {0, 2.2f, -1}, 0.3f, Palette::Pink);
    balloon.Add<Body>().SetUseGravity(false);
    balloon.Add<RigidBodySlowDown>().MainRigidbody = car.Find<Body>();
}

/// A red light, then a green one in its place, with which a bullet leaves; some seconds later both are gone.
void AddStartingGun(SceneObject& gadgets) {
    SceneObject& gun = gadgets.AddChild("Starting gun", {-12, 2, 0}, Euler(0, 90, 0));
    SceneObject& red = AddBall(gun, "Red light", {}, 0.3f, Palette::Red);
    SceneObject& green = AddBall(gun, "Green light", {}, 0.3f, Palette::Green);
    green.Add<ObjecOnOff>().OnEnableObjsOff = {red};
    green.Add<ObjectGetFalseWithTime>().disabledTime = 3;
    green.SetOn(false);
    AddBall(green, "Bullet", {}, 0.12f, Palette::Yellow).Add<DummyBulletMove>();
    LazyLoad& countdown = gun.Add<LazyLoad>();
    countdown.GO = green;
    countdown.TimeDelay = 2;
}

}  // namespace

void AddGadgets(SceneObject& car) {
    SceneObject& gadgets = SceneObject::Create("Gadgets");
    AddDyeWorks(gadgets);
    AddSignpost(gadgets, car);
    AddBalloon(car);
    AddStartingGun(gadgets);
}

}  // namespace game::content::TestYard
