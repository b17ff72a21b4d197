/*
 * Runs the change between a robot and the car that carries him, as two routines. Transform picks
 * one by the current form, once the pause since the last try is over and there is room. Fold plays
 * the animation while a box grows to full size, then takes a car from the pool and makes the robot
 * its child. Unfold gives the car back first, plays the animation the other way and then stands
 * him up. Between the two, damage to the car comes off the robot's health. Init has to come before
 * either, and DeInit readies a pooled robot for another Init.
 */
#include "vehicles/robots/Transformer.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "camera/effects/CameraEffects.h"
#include "camera/effects/EffectManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "core/Layers.h"
#include "core/pool/PoolManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "npc/BaseNPC.h"
#include "npc/combat/SmartHumanoidController.h"
#include "player/aids/Guards.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"

namespace game {
namespace {

// m/s
constexpr float relativeSpeedForHitSmallDynamic = 7;
constexpr float relativeSpeedForStrongHit = 30;

// The ray starts 0.2 above the feet and is 4 long, so it looks for obstacles up to 4.2 m over
// them.
constexpr float Headroom = 4;
constexpr float HeadroomRayLift = 0.2f;

VehicleStatus& StatusOf(const SceneObject& car) {
    return *car.Find<DrivableVehicle>()->GetVehicleStatus();
}

}  // namespace

void Transformer::Init(TransformerForm form) {
    if (std::exchange(inited, true)) return;
    Trace("Заинициэйтился");
    robotModel->SetOn(true);
    currentForm = form;

    mainAnimator = Object().Find<Animator>();
    transformAnimator = transformationModel->Find<Animator>();
    mainController = Object().Find<AnimationController>();
    dontGoThroughThings = Object().Find<DontGoThroughThings>();
    baseNpc = Object().Find<BaseNPC>();
    owner = Object().Find<HitEntity>();
    rb = Object().Find<Body>();

    if (IsZero(trColSize)) {  // in a later life it has been shrunk already
        trColSize = transformationCollider->Size();
        trColCenter = transformationCollider->Center();
    }
    GrowCollider(0);
    transformationCollider->SetEnabled(false);
}

void Transformer::DeInit() {
    StopRoutines();
    // A routine stopped halfway never clears transformating itself, and Transform would refuse
    // every later call while it stayed true.
    transformating = inited = false;
    transformationCollider->SetEnabled(false);
    transformationModel->SetOn(false);
}

bool Transformer::IsInCarForm(const SceneObject& robot) {
    const Ref<Transformer> transformer = robot.Find<Transformer>();
    return transformer && transformer->currentForm == TransformerForm::Car;
}

void Transformer::OnFrame() {
    if (!isPlayer || !inited) return;
    if (InputManager::Instance()->GetInput(InputType::Action, false)) Transform();
    mainAnimator->ApplyRootMotion = !transformating;
}

void Transformer::OnPhysicsStep() {
    if (transformating && transformationCollider->IsEnabled()) {
        // 1.77 s into a change of 3.54 s the share is 0.5, so the box has half its full size.
        GrowCollider(Clamp01((Time::Now() - transformationStartTime) / timeToTransformation));
    }
}

// Centre and size shrink by the same share, so the box swells out of its object's origin and not
// out of its own middle.
void Transformer::GrowCollider(float share) {
    transformationCollider->SetSize(trColSize * share);
    transformationCollider->SetCenter(trColCenter * share);
}

void Transformer::Transform(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    if (transformating || Time::Now() - transformationTryTime < transformationTryCD) return;
    // Noted before the room is checked, so a try that fails for lack of space also costs the full
    // pause.
    transformationTryTime = Time::Now();
    if (currentForm == TransformerForm::Robot) {
        if (EnoughSpaceForCar()) StartRoutine(Fold());
    } else if (EnoughSpaceForRobot()) {
        StartRoutine(Unfold(existingCar, target));
    }
    // Either routine sets transformating before its first wait. If neither was started it is still
    // false, and the failure sound plays.
    PointSoundManager::Instance()->PlaySoundAtPoint(
        Object().Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() const {
    const SceneObject& box = transformationCollider->Object();
    // Measured with the stored full size, since the collider itself may be shrunk to nothing at
    // this moment. The query takes half extents, hence the division: a side of 4 at scale 1 is
    // passed as 2. Terrain is masked out, so the ground he stands on does not count as an
    // obstacle.
    return Physics::OverlapBox(box.Position() + trColCenter, trColSize * box.LocalScale() / 2.f, box.Rotation(),
                               SpaceCheckMask & ~MaskOf({Layer::Terrain}), Triggers::Ignore)
        .empty();
}

bool Transformer::EnoughSpaceForRobot() const {
    const Ref<SceneObject> carrier = Object().Parent();
    if (currentForm == TransformerForm::Robot || !carrier) return true;
    // Where LeaveCar would put him while the car stands level: EnterCar adds the offset to his
    // position, so here it is taken off the car's.
    const Vec3 feet = carrier->Position() - Object().TransformDirection(carOffset) + Axis::Up * HeadroomRayLift;
    // Hits on the car and on whatever hangs below it, himself included, do not count. With no hits
    // at all there is room.
    return std::ranges::all_of(Physics::RaycastAll(feet, Axis::Up, Headroom, SpaceCheckMask, Triggers::Ignore),
                               [&](const RaycastHit& hit) { return hit.Object->IsUnder(*carrier); });
}

// Robot to car

Routine Transformer::Fold() {
    transformating = true;
    if (isPlayer) {
        mainController->useIKLook = false;
        CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        EffectManager::Instance()->Create<SprintShake>()->Stop();
    }
    co_await Seconds(timeToTPose);

    // Taken after the wait for the pose, because the box's growth is timed by the animation alone.
    transformationStartTime = Time::Now();
    // The last fold left the box at or near full size, so it is shrunk before it is switched on.
    GrowCollider(0);
    transformationCollider->SetEnabled(true);
    StartAnimation(-animationDirection);
    co_await Seconds(timeToTransformation);

    StopAnimation();
    transformationCollider->SetEnabled(false);
    currentForm = TransformerForm::Car;
    EnterCar();
    transformating = false;
}

// Leaves him kinematic, with his model hidden and his own animator off. StopAnimation restores
// none of this; StandUp does, so after a fold he stays this way for as long as the car carries
// him.
void Transformer::StartAnimation(float speed) {
    mainAnimator->SetEnabled(false);
    rb->SetVelocity({});
    rb->SetKinematic(true);
    robotModel->SetOn(false);
    transformationModel->SetOn(true);
    transformAnimator->SetFloat("SpeedMultipler", speed);
    transformAnimator->SetBool("Transformating", true);
}

void Transformer::StopAnimation() {
    transformAnimator->SetBool("Transformating", false);
    transformationModel->SetOn(false);
}

void Transformer::EnterCar() {
    if (isPlayer) mainController->ExitAnimEnd();
    PoolManager& pool = PoolManager::Instance();
    DrivableVehicle& vehicle =
        *pool.GetFromPool(carPrefab, Object().Position() + Object().TransformDirection(carOffset), Object().Rotation());
    car = vehicle.Object();
    ShareHealthWithCar();
    vehicle.MainRigidbody()->SetVelocity(rb->Velocity());
    // From here on the car is his parent, which is how EnoughSpaceForRobot finds it.
    Object().SetParent(car);

    if (isPlayer) {
        PlayerInteractionsManager::Instance()->InstantEnterVehicle(vehicle, true);
        mainController->ExitAnimStart();
    } else if (const auto controller = baseNpc->CurrentController()) {
        controller->SetEnabled(false);
    }
}

/// The robot's health is the only one that counts: a hit on the car comes off it, and what is left decides whether the
/// car blows up.
void Transformer::ShareHealthWithCar() {
    VehicleStatus& status = StatusOf(*car);
    status.Health.Setup(owner->Health.Current, owner->Health.Max);
    status.Defence.Set(owner->Defence);
    status.Faction = owner->Faction;
    // With the robot at 80 of 100, a hit of 30 leaves him 50, and the car is set to 50 as well. If
    // he is immortal he keeps his 80, and the car is put back to 80.
    status.OnHitEvent.Add(this, [this, &status] {
        if (!owner->Immortal) owner->Health.Change(-status.LastDamage);
        status.Health.Set(owner->Health.Current);
    });
    // The pool hands the car out again, and a listener left on it would go on hurting this robot
    // for hits on somebody else's car. Clearing the reference also tells ResetToRobotForm that
    // there is nothing to leave.
    const auto forgetCar = [this, &status] {
        status.OnHitEvent.RemoveAll(this);
        car = {};
    };
    PoolManager::Instance().AddBeforeReturnEvent(car, {this, forgetCar});
}

// Car to robot

Routine Transformer::Unfold(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    transformating = true;
    if (existingCar) {
        // Does nothing if he is already set up; otherwise LeaveCar and StartAnimation would lack
        // the components that it looks up.
        Init(TransformerForm::Robot);
        car = existingCar;
    }
    if (isPlayer) {
        mainController->useIKLook = false;
    } else {
        // Keeps the NPC idle during the animation, until StandUp switches it on again.
        baseNpc->SetEnabled(false);
    }
    LeaveCar();
    StartAnimation(animationDirection);
    Trace("Начал проигрывать трансформацию");
    co_await Seconds(timeToTransformation);

    Trace("Закончил проигрывать трансформацию");
    StopAnimation();
    StandUp();
    if (!isPlayer && target) Attack(target);
    transformating = false;
}

void Transformer::ResetToRobotForm() {
    if (!car) return;  // it has blown up
    LeaveCar();
    StandUp();
}

void Transformer::LeaveCar() {
    if (isPlayer) {
        PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        if (interactions.inVehicle) interactions.InstantExitVehicle(true);
        // Or a hero who takes his place would be offered the car, which is in its pool by then.
        interactions.LastDrivableVehicle = {};
        interactions.outFromCar = false;
        mainController->ExitAnimStart();  // afterwards, since getting out gives him back his controls
    }
    // He must be detached before the car is returned below, or he would go into the pool along
    // with it.
    Object().SetParent({});
    // Only the turn about the vertical is kept, so a car that is tilted or on its roof still
    // leaves him upright.
    const Quat heading = Euler(0, Heading(car->Forward()), 0);
    Object().SetPose(car->Position() - heading * carOffset, heading);
    if (dontGoThroughThings) dontGoThroughThings->SetPrevPostion(Object().Position() + dontGoThroughThings->offset);
    currentForm = TransformerForm::Robot;
    PoolManager::Instance().ReturnToPool(std::exchange(car, {}));
}

void Transformer::StandUp() {
    robotModel->SetOn(true);
    mainAnimator->SetEnabled(true);
    rb->SetKinematic(false);
    if (isPlayer) {
        mainController->useIKLook = true;
        mainController->ExitAnimEnd();
        return;
    }
    baseNpc->SetEnabled(true);
    // EnterCar switched this off when he folded as an NPC.
    if (const auto controller = baseNpc->CurrentController()) controller->SetEnabled(true);
}

void Transformer::Attack(Ref<HitEntity> target) {
    const auto fighter = baseNpc->ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>();
    fighter->AddTarget(target);
    fighter->InitBackToDummyLogic();
}

void Transformer::OnContactBegin(const Contact& contact) {
    const float impact = std::abs(contact.ImpactSpeed());
    // An impact of 7 or less is silent. On a small object without a body, 20 gives the ordinary
    // sound, and 30 or more the strong one.
    if (impact <= relativeSpeedForHitSmallDynamic) return;
    const auto play = [&](TypeOfSound sound) { PointSoundManager::Instance()->PlaySoundAtPoint(contact.Point, sound); };
    const SceneObject& other = *contact.OtherObject;
    if (other.Layer() == Layer::Character) {
        play(TypeOfSound::CarHitHuman);
    } else if (other.Layer() == Layer::SmallDynamic && !other.Find<Body>()) {
        play(impact < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
    }
}

void Transformer::Trace(std::string_view line) const {
    if (DebugLog) Log::Info("{}", line);
}

}  // namespace game
