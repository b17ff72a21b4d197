// PlayerInteractionsManager: from the get-in button to the seat, and out again.

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "core/session/GameManager.h"
#include "core/util/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/WaterSensor.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/Controls.h"
#include "ui/feed/InGameLogManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/controllers/VehicleController.h"
#include "vehicles/wheels/SimpleWheelController.h"

#include "player/riding/CharacterPropsController.h"
#include "player/strikes/SuperKick.h"
#include "quests/GameEventManager.h"
#include "ui/map/MiniMap.h"
#include "vehicles/drivers/DummyDriver.h"
#include "world/sound/RadioManager.h"
namespace game {
namespace {

// At this speed or above (54 km/h), leaving a car that has an exit animation becomes a jump that
// ends as a ragdoll.
constexpr float DropFromSpeedCar = 15;  // m/s

// Seconds.
constexpr float JumpOutFromCarAnimationLenght = 1.05f;
// Used for leaving a copter that is off the ground.
constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
// Delay before the driver status is handled, for vehicles with a dummy driver where a ragdoll
// replaces the animation.
constexpr float GetInMotorcycleAnimationLength = 2;
// How long a car holds the hero in the tweaked pose; getting out is refused meanwhile.
constexpr float TweakTimeOut = 3;

// Compared with a squared length, so the hero has arrived at about 0.32 from the entry point.
constexpr float ArrivalDistanceSquared = 0.1f;
// The axis has height 1 when upright and 0 when flat; 0.2 is a lean of about 78 degrees.
constexpr float LyingUpShare = 0.2f;  // the height of a fallen motorbike's up axis

void RemoveRoll(SceneObject& object) {
    // Multiplying by (1, 1, 0) keeps the first two angles and zeroes the third.
    object.SetEulerAngles(object.EulerAngles() * Vec3(1, 1, 0));
}

void StandMotorbikeUp(DrivableVehicle& motorbike) {
    SceneObject& object = motorbike.Object();
    // A bike lying this low is first lifted by one unit, to leave room for turning it upright.
    if (object.Up().y <= LyingUpShare) object.Translate(Axis::Up);
    for (const auto& wheel : object.FindAllBelow<SimpleWheelController>()) wheel->ResetWheelCollider();
    // The heading stays the same; assigning it rebuilds the rotation from the heading, which takes
    // out the lean.
    object.SetForward(object.Forward());
    // Without the roll lock and the zeroed velocity the bike could tip over again before he
    // mounts.
    motorbike.MainRigidbody()->SetLocks(RotationLocks::Roll()).SetVelocity({});
}

void SwitchRadio(const DrivableVehicle& vehicle, bool on) {
    const Ref<RadioManager> radio = RadioManager::Instance();
    // Does nothing for a vehicle without a radio, so a radio already playing is left as it is.
    if (radio && vehicle.VehicleSpecificPrefab->HasRadio) on ? radio->EnableRadio() : radio->DisableRadio();
}

void Trace(std::string_view line) {
    if (GameManager::ShowDebugs) Log::Info("{}", line);
}

}  // namespace

// Getting in

void PlayerInteractionsManager::GetIntoVehicle() {
    // The null test has to come first, as IsAbleToInteractWithVehicle uses the vehicle without
    // one.
    if (!LastDrivableVehicle || !IsFreeToGetIn() || !IsAbleToInteractWithVehicle()) return;
    CharacterPropsController::Dismount();

    DrivableVehicle& vehicle = *LastDrivableVehicle;
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: break;
        case VehicleType::Motorbike: StandMotorbikeUp(vehicle); break;
        case VehicleType::Bicycle:
            RemoveRoll(vehicle.Object());
            vehicle.MainRigidbody()->SetLocks(RotationLocks::Roll());
            break;
        case VehicleType::Copter:
            // A copter standing in water is refused here, before any walk begins.
            if (vehicle.WaterSensor && vehicle.WaterSensor->InWater()) return;
            RemoveRoll(vehicle.Object());
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            Player()->rootModel->SetOn(!InteractionsAllowed());  // he vanishes only if he gets the seat
            // Tanks and mechs have no walk to an entry point: the hero takes the seat in this same
            // call.
            InteractionWithVehicle();
            return;
        default: return;
    }
    // For the other kinds this merely starts the walk. The seat is taken once
    // InteractionWithVehicle runs, which also removes the obstacle added here.
    Player()->MoveToCar = true;
    Player()->CarToMove = EntryPointOnHisSide();
    AddObstacle(vehicle);
}

bool PlayerInteractionsManager::IsFreeToGetIn() const {
    const AnimationController& motor = *animationController();
    // Refuses while a previous entry is unfinished, whether he is still being drawn to the entry
    // point or still held in the seated pose.
    return !motor.tweakStart && !inVehicle && !MovePlayerToVehicle && motor.AnimOnGround && Player()->IsActive() &&
           !*SuperKick::isInKickState;
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    // The caller must have made sure that there is a vehicle.
    return LastDrivableVehicle->IsAbleToEnter();
}

bool PlayerInteractionsManager::IsVehicleOfType(VehicleType type) const {
    // False when there is no vehicle, so callers need no null test of their own.
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == type;
}

Ref<SceneObject> PlayerInteractionsManager::EntryPointOnHisSide() const {
    const DrivableVehicle& vehicle = *LastDrivableVehicle;
    const LayerMask blocked = Player()->BlockedLayerMask;
    bool fromRight = false;
    if (IsVehicleOfType(VehicleType::Motorbike)) {
        // A motorbike is mounted from the side on which he stands. Cars and other kinds keep the
        // left.
        fromRight = !vehicle.PointOnTheLeft(Player()->Object().Position());
    } else if (IsVehicleOfType(VehicleType::Bicycle)) {
        // Mounted from the left, unless it leans with that side against a wall or a railing and the other is free.
        fromRight = vehicle.IsSideBlocked(true, blocked) && !vehicle.IsSideBlocked(false, blocked);
    }
    return vehicle.VehiclePoints.EnterFromPositions.at(fromRight ? EntryPoint::Right : EntryPoint::Left);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle& vehicle) {
    // Remembers just the vehicles that report an obstacle added, so that RemoveObstacles undoes no
    // more than was done.
    if (vehicle.AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    // The list is emptied before the loop, so a second call finds nothing to remove. Vehicles that
    // are gone by now are skipped.
    for (const Ref<DrivableVehicle>& vehicle : std::exchange(vehiclesWithObstacles, {})) {
        if (vehicle) vehicle->RemoveObstacle();
    }
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    // Asked again here, since things may have changed during the walk.
    if (!InteractionsAllowed()) return;
    RemoveObstacles();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    game::Player& hero = *Player();
    const Ref<DummyDriver> dummy = vehicle.DummyDriver;
    // True when a living driver has to be thrown out first. It selects the forced animation here
    // and, except on motorbikes, the forced entry point in OnFrame.
    forceEnter = dummy && dummy->HaveDriver() && !dummy->DriverDead;
    // From now on OnFrame draws the hero to the entry point.
    MovePlayerToVehicle = true;

    // Comes before the skeleton search and Animate, which both use the controller that driving
    // brings.
    vehicle.Drive(hero);
    skeletonOfCharacter = characterHips = hero.GetMetarig();
    skeletonInVehicle = FindSkeletonInVehicle();
    // Makes him move along with the vehicle while he is still getting in.
    hero.Object().SetParent(vehicle.Object());
    hero.GetInOutVehicle(true, forceEnter, vehicle);
    vehicle.controller->Animate(vehicle);
    hero.ProceedDriverStatus(vehicle, true,
                             dummy && IsReplaceOnRagdollAfterAnimation() ? GetInMotorcycleAnimationLength : 0);
    if (dummy) dummy->InitOutOfVehicle(forceEnter, hero, IsReplaceOnRagdollAfterAnimation());
    FinishEntry();
}

// Seats the hero without a walk or the checks of GetIntoVehicle. A transformer becomes the vehicle
// himself, so he is not parented to it, takes no seat skeleton and is not drawn to an entry point.
void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    Trace("here it is");
    game::Player& hero = *Player();
    LastDrivableVehicle = vehicle;
    // No driver is thrown out on this path, and a value left from an earlier entry would send
    // OnFrame to the forced entry point.
    forceEnter = false;
    skeletonOfCharacter = characterHips = hero.GetMetarig();
    if (!isTransformer) {
        vehicle.Drive(hero);  // first, since the seat's skeleton comes with the controller
        skeletonInVehicle = FindSkeletonInVehicle();
        hero.Object().SetParent(vehicle.Object());
        MovePlayerToVehicle = true;
    }
    hero.GetInOutVehicle(true, false, vehicle);
    vehicle.Drive(hero);
    hero.ProceedDriverStatus(vehicle, true);
    FinishEntry();
}

Ref<SceneObject> PlayerInteractionsManager::FindSkeletonInVehicle() const {
    // The vehicle's own rider skeleton wins; next comes the one in the controller's specific part.
    // The result is null if neither exists, which SeatAtOnce allows for.
    if (const Ref<SceneObject> own = LastDrivableVehicle->RiderSkeleton()) return own;
    const Ref<VehicleSpecific> specific = LastDrivableVehicle->controller->VehicleSpecific;
    return specific && specific->PlayerSkeleton() ? specific->PlayerSkeleton()->FindChild("metarig") : nullptr;
}

// Common end of both ways in. LastDrivableVehicle must be set, and inVehicle is raised before the
// quest arrow is refreshed, so that the refresh sees him as seated.
void PlayerInteractionsManager::FinishEntry() {
    const DrivableVehicle& vehicle = *LastDrivableVehicle;
    SwitchRadio(vehicle, true);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::SitInCar,
                                                    EnumName(vehicle.VehicleSpecificPrefab->Name));
    if (const Ref<MiniMap> map = MiniMap::Instance()) map->SetTarget(LastDrivableVehicle->Object());
    inVehicle = true;
    if (const auto quests = GameEventManager::Instance()) quests->RefreshQwestArrow();
}

void PlayerInteractionsManager::OnFrame() {
    // If the vehicle disappears during the approach, the approach ends here, before anything below
    // uses it.
    if (!LastDrivableVehicle) MovePlayerToVehicle = false;
    if (!MovePlayerToVehicle) return;

    // A motorbike is mounted from his own side even when its driver is thrown off.
    const bool isForced = forceEnter && !IsVehicleOfType(VehicleType::Motorbike);
    const SceneObject& target = isForced
                                    ? *LastDrivableVehicle->VehiclePoints.EnterFromPositions.at(EntryPoint::ForcedEntry)
                                    : *EntryPointOnHisSide();
    SceneObject& hero = Player()->Object();
    // Each frame covers a share of the remaining distance, so the hero slows down as he nears the
    // point and needs the threshold below to finish.
    hero.SetPose(Lerp(hero.Position(), target.Position(), Time::Delta() * MovePlayerToVehicleSpeed),
                 Slerp(hero.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    // A gap of 0.4 gives 0.16 and the approach goes on; a gap of 0.3 gives 0.09, and he is set
    // exactly on the point.
    if (LengthSquared(hero.Position() - target.Position()) >= ArrivalDistanceSquared) return;
    MovePlayerToVehicle = false;
    hero.SetPose(target.Position(), target.Rotation());
    Player()->StopWalkingToCar();
}

// Ends the tweak phase that keeps IsPossibleGetOut false. For a car it lasts until the timer has
// passed TweakTimeOut; for a motorbike it is cleared at once. Other kinds are left untouched here.
void PlayerInteractionsManager::OnLateFrame() {
    if (!LastDrivableVehicle) return;
    AnimationController& motor = *animationController();
    if (motor.tweakStart && IsVehicleOfType(VehicleType::Car)) {
        motor.MainAnimator->SetEnabled(false);  // the seated pose stays as the clip left it
        // Frame times add up while the sum is at most 3; the first frame that finds it larger
        // falls through to the reset.
        if (tweakTimer <= TweakTimeOut) {
            tweakTimer += Time::Delta();
            return;
        }
    } else if (!IsVehicleOfType(VehicleType::Motorbike)) {
        return;
    }
    motor.tweakStart = false;
    // Zeroed so that the next car entry gets its full time.
    tweakTimer = 0;
}

// Getting out

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    // A hero on a motorbike may get off even during the tweak phase; elsewhere he has to wait
    // until it is over.
    return LastDrivableVehicle && inVehicle && !MovePlayerToVehicle &&
           (!animationController()->tweakStart || IsVehicleOfType(VehicleType::Motorbike));
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    game::Player& hero = *Player();
    // Gives him back his skeleton and visible model before any exit animation plays on them.
    RestoreFigure();
    // Deep water overrides the vehicle's kind: there is no jump or car exit, and the last
    // argument, which carries the ragdoll or crash choice elsewhere, is fixed to true.
    if (vehicle.DeepInWater) {
        hero.GetInOutVehicle(false, false, vehicle, true);
        hero.ResetRotation();
    } else {
        LeaveByKind(isRaggdol);
    }
    hero.collider->SetEnabled(true);

    CameraManager& camera = *CameraManager::Instance();
    // The reset comes first, so that the "Default" configuration goes to the mode that remains in
    // use.
    camera.ResetCameraMode();
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");
    // For a ragdoll exit the camera target is left as it is and not moved to the hero's object.
    if (!isRaggdol) camera.SetCameraTarget(hero.Object());
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    FinishExit();
    // The get-in button is offered again only if the vehicle can still be entered.
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    VehicleTrigerOnPoint(false);
}

// The ragdoll choice matters for motorbikes alone; a car decides by its own speed and state.
void PlayerInteractionsManager::LeaveByKind(bool isRagdoll) {
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    game::Player& hero = *Player();
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: return LeaveCar();
        case VehicleType::Motorbike:
            Trace("Motor Bike Out");
            hero.ResetRotation();
            vehicle.StopVehicle();
            return hero.GetInOutVehicle(false, false, vehicle, isRagdoll);
        case VehicleType::Copter:
            // On the ground he steps out normally; in the air he jumps, and the jump is told that
            // it starts in mid-air.
            if (vehicle.OnGround) return hero.GetInOutVehicle(false, false, vehicle);
            return hero.JumpOutFromVehicle(
                {.Seconds = JumpOutFromHelicopterAnimationLenght, .InAir = true, .TurnsRound = true}, vehicle);
        case VehicleType::Bicycle:
        case VehicleType::Tank:
        case VehicleType::Mech: return hero.GetInOutVehicle(false, false, vehicle);
        default: return;
    }
}

void PlayerInteractionsManager::LeaveCar() {
    DrivableVehicle& car = *LastDrivableVehicle;
    game::Player& hero = *Player();
    // At 16 m/s he jumps if the car has an exit animation; without one, or at 10 m/s, he goes on
    // to the ordinary exit below. A dead hero who jumps is not allowed to wake up.
    if (car.MainRigidbody()->Speed() >= DropFromSpeedCar && car.HasExitAnimation()) {
        hero.JumpOutFromVehicle({.Seconds = JumpOutFromCarAnimationLenght, .AsRagdoll = true, .CanWakeUp = !hero.Dead},
                                car);
        return;
    }
    // Having no controller counts as a crash, as does a controller that does not permit the exit.
    const bool crash = !car.controller || !car.controller->EnabledToExit();
    if (car.controller) car.controller->StopVehicle(true);
    hero.GetInOutVehicle(false, false, car, crash);
    hero.ResetRotation();
}

// Takes the hero out in the middle of an entry as well, since IsPossibleGetOut is not asked. The
// flag has no effect. Either a vehicle above him in the hierarchy or LastDrivableVehicle must
// exist.
Ref<DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool) {
    game::Player& hero = *Player();
    // The vehicle to which he is actually attached takes precedence over the remembered one.
    if (const auto carrier = hero.Object().FindAbove<DrivableVehicle>()) LastDrivableVehicle = carrier;
    const Ref<DrivableVehicle> vehicle = LastDrivableVehicle;
    if (vehicle->controller) vehicle->controller->StopVehicle(true);
    // A walk to a car or a seated pose still under way would otherwise pull him back towards the seat.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    RestoreFigure();
    // Detached before the exit is handled, so he no longer moves with the vehicle.
    hero.Object().SetParent({});
    hero.GetInOutVehicle(false, false, vehicle, false);
    hero.ResetRotation();

    CameraManager& camera = *CameraManager::Instance();
    camera.ResetCameraMode();
    camera.SetCameraTarget(hero.Object());
    Controls::SetControlsByType(ControlsType::Character);
    FinishExit();
    return vehicle;
}

// Common end of both ways out, mirroring FinishEntry. LastDrivableVehicle must still be set, and
// the flags drop before the quest arrow is refreshed, so that it sees him on foot.
void PlayerInteractionsManager::FinishExit() {
    SwitchRadio(*LastDrivableVehicle, false);
    if (const Ref<MiniMap> map = MiniMap::Instance()) map->ResetTarget();
    LastDrivableVehicle->GetOut();
    Player()->ProceedDriverStatus(LastDrivableVehicle, false);
    outFromCar = true;
    inVehicle = sitInVehicle = false;
    if (const auto quests = GameEventManager::Instance()) quests->RefreshQwestArrow();
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    game::Player& hero = *Player();
    PlayerDieManager& death = *PlayerDieManager::Instance();
    // Raised before OnPlayerDie, so that the death handling can tell where he died.
    death.dieInCar = true;
    death.OnPlayerDie();
    // GetOutFromVehicle does nothing while this is set, which would leave a hero who dies during
    // the approach in his seat.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();

    if (hero.IsTransformer) {
        // A transformer is himself the vehicle, so he leaves at once and there is no corpse to
        // drop from a seat.
        InstantExitVehicle(false);
    } else {
        GetOutFromVehicle(false);
        DropCorpse();
    }
    CameraManager::Instance()->SetMode(Modes::Type::Dead);  // last, since getting out resets the mode
}

// Runs after the exit, yet still needs LastDrivableVehicle to choose the fall. From a car he drops
// through the jump, taking 1.05 s with an exit animation and no time without; from two-wheelers
// and copters he is detached and replaced by a ragdoll. Tanks and mechs get neither.
void PlayerInteractionsManager::DropCorpse() {
    game::Player& hero = *Player();
    if (IsVehicleOfType(VehicleType::Car)) {
        const float seconds = LastDrivableVehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0;
        hero.JumpOutFromVehicle({.Seconds = seconds, .AsRagdoll = true, .CanWakeUp = false}, LastDrivableVehicle);
    } else if (IsVehicleOfType(VehicleType::Motorbike) || IsVehicleOfType(VehicleType::Bicycle) ||
               IsVehicleOfType(VehicleType::Copter)) {
        hero.Object().SetParent({});
        hero.ReplaceOnRagdoll(false);
    }
}

// The skeleton

void PlayerInteractionsManager::RestoreFigure() {
    // Done for transformers too; the model and skeleton steps below are not for them.
    ResetCharacterHipsPlace();
    if (Player()->IsTransformer) return;
    // Undoes the hiding done when he took a seat in a tank or mech.
    Player()->rootModel->SetOn(true);
    // Skipped if the skeleton already hangs under his model, which saves a needless rebind.
    if (skeletonOfCharacter && skeletonOfCharacter->Parent() != Player()->rootModel) SwitchSkeletons(false, true);
}

// Moves the hero's skeleton between his own model and the vehicle's seat. Switching on requires
// both skeletons, as neither is tested for null.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (on) {
        const Ref<SceneObject> seat = skeletonInVehicle->Parent();
        skeletonOfCharacter->SetParent(seat);
        // Both are named "metarig", and an animator binds to the first.
        skeletonInVehicle->SetSiblingIndex(seat->ChildCount());
        if (isAnimatorRebind) seat->FindAbove<Animator>()->Rebind();
    } else {
        skeletonOfCharacter->SetParent(Player()->rootModel);
        if (isAnimatorRebind) animationController()->MainAnimator->Rebind();
        // Clears the offset left over from the seat, so the skeleton lines up with the model
        // again.
        skeletonOfCharacter->SetLocalPose({}, {});
    }
}

void PlayerInteractionsManager::SeatAtOnce() {
    if (!skeletonInVehicle) return;
    const Ref<SceneObject> hips = Player()->GetHips();
    const Ref<SceneObject> seated = skeletonInVehicle->FindChild(hips->Name);
    // A share of 1 copies the seated rotations outright, with no blending.
    TweakingSkeleton(*hips, *seated, 1);
    // The tweak above turns bones but does not move them, so the hips have to be placed
    // separately.
    hips->SetPosition(seated->Position());
}

void PlayerInteractionsManager::TweakingSkeleton(SceneObject& character, const SceneObject& sample, float tic) {
    // A share of 0.5 turns the bone halfway to the sample. Parents are turned before their
    // children, since turning a parent afterwards would carry the finished children with it.
    character.SetRotation(tic < 1 ? Slerp(character.Rotation(), sample.Rotation(), tic) : sample.Rotation());
    for (SceneObject* bone : character.Children()) {
        // Bones are paired by name. One without a twin is skipped along with everything below it,
        // so extra bones keep their local pose.
        if (const Ref<SceneObject> twin = sample.FindChild(bone->Name)) TweakingSkeleton(*bone, *twin, tic);
    }
    // Two-wheelers do not count as sitting inside; FinishExit clears the flag again.
    if (!IsVehicleOfType(VehicleType::Bicycle) && !IsVehicleOfType(VehicleType::Motorbike)) sitInVehicle = true;
}

void PlayerInteractionsManager::StopTweakingSkeleton() {
    animationController()->StopTweak();
}

}  // namespace game
